// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gates.h"

namespace {
// Converts kGatePins once, at the first call, in the table's order, so a GateKind used as an index
// finds its own entry. The vector never changes afterwards, so the references and pointers handed
// out below stay valid.
const std::vector<GateSymbol> &symbols()
{
    static const std::vector<GateSymbol> all = [] {
        std::vector<GateSymbol> s;
        for (const GatePins &g : kGatePins) {
            std::vector<QPointF> inputs;
            // The array has four places for every gate; only the first inputCount hold pins, two
            // for "or2".
            for (std::size_t i = 0; i < g.inputCount; ++i)
                inputs.emplace_back(g.inputs[i].x, g.inputs[i].y);
            s.push_back({g.kind, g.name, g.function, QSize(g.width, g.height), std::move(inputs),
                         QPointF(g.output.x, g.output.y)});
        }
        return s;
    }();
    return all;
}
} // namespace

const GateSymbol &gateSymbol(GateKind kind) { return symbols()[size_t(kind)]; }

const GateSymbol *gateSymbolByName(const QString &name)
{
    for (const GateSymbol &s : symbols())
        if (name == QLatin1String(s.name))
            return &s;
    return nullptr;
}

QString gateResource(GateKind kind)
{
    return QStringLiteral(":/gates/%1.svg").arg(QLatin1String(gateSymbol(kind).name));
}
