// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The schematic checker: connects the circuit a window draws (the kit's netlist), evaluates it
// for every input combination while really driving the window, and checks the drawn truth
// table. Every finding is one readable fault string.
#include "common/netlist.h"
#include <map>
#include <vector>

namespace netlist {

// One input combination and what the window showed for it.
struct Observation
{
    std::map<QString, bool> inputs;  // by line name
    std::map<QString, bool> outputs; // every LED that is not an input source, by line name
};

struct Report
{
    QStringList faults;
    std::vector<Observation> observations;
};

// The whole check of one window: the drawing faults, then every input combination driven through
// the window's own click targets and data LEDs, each LED's drawn level compared with the level
// the window shows. The window is shown (and reset by its own activation) while it runs.
Report checkWindow(QWidget *window);

// The truth table as drawn, checked against what the window computed.
QStringList checkTruthTable(const Drawing &drawing, const std::vector<Observation> &observations);

} // namespace netlist
