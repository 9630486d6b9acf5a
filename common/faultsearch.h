// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The faults the fault hunt can put into a window's circuit, and which one a fault number picks.
#include "common/layer.h"
#include "common/netlist.h"
#include <QString>
#include <vector>

// The faults a window's circuit can have: every net but the rail stuck at 0 and at 1, kept where
// some input pattern makes a truth-table output differ from the sound circuit; sorted by net
// name, then level. `names` are the nets' names, `outputs` the nets the truth table shows.
std::vector<netlist::Stuck> faultCandidates(const netlist::Netlist &netlist, const std::vector<QString> &names,
                                            const std::vector<int> &outputs);
// Which candidate fault number `number` picks among `count`: the same on every machine.
int faultIndex(int number, int count);

inline constexpr int kFirstFault = 1, kLastFault = 999;
