// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/conewires.h"
#include "platform/gates.h"
#include <algorithm>
#include <deque>

namespace netlist {

namespace {

// How far from a bar's end a meeting may lie and still be at that end: past a junction dot's
// radius and a pin's reach.
constexpr double kEndSlack = 8.0;

QRectF grown(const QRectF &r, double by) { return r.adjusted(-by, -by, by, by); }

// Where a node is drawn: a wire's bar, a disc, or a small square around a pin.
QRectF placeOf(const Netlist &n, int node)
{
    const Node &at = n.nodes[size_t(node)];
    const Drawing &d = n.drawing;
    switch (at.kind) {
    case Node::Wire: return d.wires[size_t(at.index)].rect;
    case Node::Contact: return d.contacts[size_t(at.index)].rect;
    case Node::Led: return d.leds[size_t(at.index)].disc.rect;
    case Node::GateInput:
    case Node::GateOutput: {
        const Gate &g = n.gates[size_t(at.index)];
        const Drawing::Gate &dg = d.gates[size_t(g.drawing)];
        if (!dg.symbol)
            return {};
        const QPointF p =
            dg.rect.topLeft() + (at.kind == Node::GateOutput ? dg.symbol->output : dg.symbol->inputs[size_t(at.pin)]);
        return {p, QSizeF(0, 0)};
    }
    }
    return {};
}

} // namespace

std::vector<QRectF> coneWires(const Netlist &n, const Cone &cone, int tracedLed)
{
    const int railNet = n.rail >= 0 ? n.net[size_t(n.rail)] : -1;
    const int tracedNet = tracedLed >= 0 ? n.net[size_t(n.ledNodes[size_t(tracedLed)])] : -1;
    std::vector<QRectF> kept(n.drawing.wires.size());
    std::vector<int> nets = cone.nets;
    if (railNet >= 0 && std::find(nets.begin(), nets.end(), railNet) == nets.end())
        nets.push_back(railNet);

    std::vector<bool> sink(n.nodes.size(), false), source(n.nodes.size(), false);
    for (int g : cone.gates)
        for (int pin : n.gates[size_t(g)].inputs)
            sink[size_t(pin)] = true;
    for (int i : cone.inputs)
        if (const Input &in = n.inputs[size_t(i)]; in.sw >= 0)
            sink[size_t(n.switches[size_t(in.sw)].left)] = true;
    for (const Gate &g : n.gates)
        if (g.output >= 0)
            source[size_t(g.output)] = true;
    for (const Input &in : n.inputs)
        source[size_t(in.node)] = true;
    if (n.rail >= 0)
        source[size_t(n.rail)] = true;

    // Nodes of one net meet where they are drawn touching: bars within a bar's half width, a pin
    // within reach of a bar's end, a disc on its bar.
    auto meeting = [&](int a, int b) { return grown(placeOf(n, a), 2.0).intersected(grown(placeOf(n, b), 2.0)); };
    std::vector<int> parent(n.nodes.size(), -2); // -2: not reached; -1: a source
    std::vector<bool> onPath(n.nodes.size(), false);
    for (int net : nets) {
        std::vector<int> nodes;
        for (size_t i = 0; i < n.nodes.size(); ++i)
            if (n.net[i] == net)
                nodes.push_back(int(i));
        if (net == tracedNet) {
            for (int i : nodes)
                if (n.nodes[size_t(i)].kind == Node::Wire)
                    kept[size_t(n.nodes[size_t(i)].index)] = n.drawing.wires[size_t(n.nodes[size_t(i)].index)].rect;
            continue;
        }
        std::deque<int> todo;
        for (int i : nodes)
            if (source[size_t(i)]) {
                parent[size_t(i)] = -1;
                todo.push_back(i);
            }
        while (!todo.empty()) {
            const int at = todo.front();
            todo.pop_front();
            for (int next : nodes)
                if (parent[size_t(next)] == -2 && !meeting(at, next).isEmpty()) {
                    parent[size_t(next)] = at;
                    todo.push_back(next);
                }
        }
        for (int i : nodes)
            if (sink[size_t(i)] && parent[size_t(i)] != -2)
                for (int at = i; at >= 0 && !onPath[size_t(at)]; at = parent[size_t(at)])
                    onPath[size_t(at)] = true;
        // Each bar on a path, from the first to the last place a path meets it.
        for (int i : nodes) {
            const Node &node = n.nodes[size_t(i)];
            if (node.kind != Node::Wire || !onPath[size_t(i)])
                continue;
            if (i == n.rail) { // fed from its end at "+Vs"
                kept[size_t(node.index)] = n.drawing.wires[size_t(node.index)].rect;
                continue;
            }
            const Bar &bar = n.drawing.wires[size_t(node.index)];
            double lo = 1e9, hi = -1e9;
            auto meet = [&](int other) {
                const QPointF c = meeting(i, other).center();
                lo = std::min(lo, bar.horizontal ? c.x() : c.y());
                hi = std::max(hi, bar.horizontal ? c.x() : c.y());
            };
            if (parent[size_t(i)] >= 0)
                meet(parent[size_t(i)]);
            for (int other : nodes)
                if (parent[size_t(other)] == i && onPath[size_t(other)])
                    meet(other);
            // A meeting near an end is at that end: only a real run past the last meeting is cut.
            const double start = bar.horizontal ? bar.rect.left() : bar.rect.top();
            const double end = bar.horizontal ? bar.rect.right() : bar.rect.bottom();
            lo = lo - start < kEndSlack ? start : lo - 1.5;
            hi = end - hi < kEndSlack ? end : hi + 1.5;
            QRectF part = bar.rect;
            if (bar.horizontal)
                part.setCoords(lo, bar.rect.top(), hi, bar.rect.bottom());
            else
                part.setCoords(bar.rect.left(), lo, bar.rect.right(), hi);
            kept[size_t(node.index)] = part;
        }
    }
    return kept;
}

} // namespace netlist
