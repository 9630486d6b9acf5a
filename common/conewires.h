// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which drawn wires of a cone carry its signal: of each net the cone holds, only the wires on a
// path from what drives the net to a pin of the cone's gates (or to the traced LED). A branch
// of an input line that feeds only gates outside the cone carries nothing the output needs.
#include "common/layer.h"
#include "common/netlist.h"
#include <QRectF>
#include <vector>

namespace netlist {

// Per drawing wire, the part of its bar on such a path: the whole bar, the stretch between the
// first and the last place a path meets it (a bar may run on past its last branch), or an empty
// rectangle. The rail counts as a net of the cone, feeding the switches of the cone's inputs;
// the traced output's own line is kept whole.
std::vector<QRectF> coneWires(const Netlist &netlist, const Cone &cone, int tracedLed);

} // namespace netlist
