// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the exercises offer a student besides the verdict: inputs chosen at random from the truth
// table's rows, the inputs written as the window writes them, and where a fault first shows.
#include "common/layer.h"
#include "common/netlist.h"
#include <QString>
#include <optional>
#include <vector>

class QRandomGenerator;

namespace hints {

// Input levels for "New inputs": one of the truth table's rows at random, each "X" and each line
// the table has no column for (a data line) set at random, other than `current` where there is
// another.
netlist::InputLevels randomInputs(const netlist::Netlist &netlist, const netlist::TruthTable &table,
                                  const netlist::InputLevels &current, QRandomGenerator &random);

// The inputs in their order, named and then their levels: "EA₁A₀ = 101".
QString inputsText(const netlist::Netlist &netlist, const netlist::InputLevels &levels);

// Where a fault shows: the input levels nearest `current` (fewest inputs changed, the lowest
// input first) at which an LED `outputs` names (into the drawing's LEDs) differs from the sound
// circuit, and that LED. None where no input shows it.
struct FaultShows
{
    netlist::InputLevels inputs;
    int led = -1;
};
std::optional<FaultShows> whereFaultShows(const netlist::Netlist &netlist, netlist::Stuck fault,
                                          const std::vector<int> &outputs, const netlist::InputLevels &current);

} // namespace hints
