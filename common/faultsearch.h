// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The faults the fault hunt can put into a window's circuit; faultclasses.h groups them into
// the answers a student can tell apart, which the fault numbers count.
#include "common/layer.h"
#include "common/netlist.h"
#include <QString>
#include <vector>

// The faults a window's circuit can have: every net but the rail stuck at 0 and at 1, kept where
// some input pattern makes a truth-table output differ from the sound circuit; sorted by net
// name, then level. `names` are the nets' names, `outputs` the nets the truth table shows.
std::vector<netlist::Stuck> faultCandidates(const netlist::Netlist &netlist, const std::vector<QString> &names,
                                            const std::vector<int> &outputs);
