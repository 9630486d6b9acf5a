// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small circuit windows for the schematic checker's own tests, each drawn by the same
// conventions as the real ones and each able to compute something other than it draws.
#include "common/circuitwindow.h"
#include <array>

// Two switched lines B and A into one OR gate, output Q, with its truth table. It can be told
// to compute AND instead.
class OrWindow : public CircuitWindow
{
    Q_OBJECT
public:
    explicit OrWindow(bool computesAnd = false);

protected:
    void formActivate() override;

private:
    void click(int p);

    bool m_and;
    std::array<bool, 2> Inputs{};
    std::array<TSwitch, 2> Switches{};
    std::array<TLed, 2> InputLeds{};
    TLed OutputLed;
};

// A switched line S through an inverter and a data LED D clicked directly, into an AND gate:
// Q = D • Ŝ, with a truth table whose Q cell names D. It can be told to forget the inversion.
class GatedWindow : public CircuitWindow
{
    Q_OBJECT
public:
    explicit GatedWindow(bool forgetsInversion = false);

protected:
    void formActivate() override;

private:
    void recompute();

    bool m_forgets;
    std::array<bool, 1> Inputs{};
    std::array<TSwitch, 1> Switches{};
    std::array<TLed, 1> InputLeds{};
    TLed DataLed, OutputLed;
};
