// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a test needs to know of each circuit window to drive it and to check it from outside:
// its click targets and LEDs, its settings, its opening pattern, and what its outputs must be
// for given input levels, computed with the window's own logic procedure. Each window's entry is
// read from its declaration (its drawing, its menu, its truth table and its row of the circuit
// table: see support/windowdrive.h).
#include "platform/colors.h"
#include <QString>
#include <functional>
#include <map>
#include <vector>

class QWidget;

struct ModelInput
{
    QString led;            // the input's LED, lit exactly when the line is High
    QString target;         // the switch's click target (imSwitch3); empty for a line without a switch
    bool ledClicks = false; // the LED itself toggles the line when pressed (a data LED)
};

struct ModelSetting
{
    QString item;                              // the Settings menu item
    std::function<bool(const QWidget *)> flag; // the window's mirror of its check mark
};

struct CircuitModel
{
    QString className;
    std::vector<ModelInput> inputs;  // in the truth table's order, as the window's simulation reads them
    std::vector<QString> outputLeds; // the gates' own LEDs from the top, then the table's output columns
    std::vector<ModelSetting> settings;
    QString exclusiveSetting;     // the item that opens every other switch first; may be empty
    QString noWarningsSetting;    // the item that silences the encoder warnings; may be empty
    bool encoderWarnings = false; // a switch click warns unless exactly one input is High
    std::vector<bool> opening;    // the input levels after each showing; outputs all Low

    std::function<std::vector<bool>(const QWidget *)> readInputs;  // the levels the window's records hold
    std::function<std::vector<bool>(const QWidget *)> readOutputs; // the output LEDs as they are lit
    // The levels the window's drawing gives the output LEDs' lines for its present inputs.
    std::function<std::vector<bool>(const QWidget *)> drawnOutputs;
    // The outputs the circuit's logic procedure gives for these input levels.
    std::function<std::vector<bool>(const std::vector<bool> &)> logic;
    // The colour every recoloured LED must show, by LED name, for these input levels and the
    // settings chosen (by item); empty for a window whose colours never change.
    std::function<std::map<QString, TColor>(const std::vector<bool> &, const std::map<QString, bool> &)> colors;
};

// Every circuit window's model.
const std::vector<CircuitModel> &circuitModels();

// The model of this window, or nullptr for a window that is no row of the circuit table.
const CircuitModel *modelFor(const QWidget *window);
