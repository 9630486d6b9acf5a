#include "platform/gates.h"

namespace {
const std::vector<GateSymbol> &symbols()
{
    static const std::vector<GateSymbol> all = {
        {GateKind::Or2, "or2", GateFunction::Or, {120, 80}, {{0, 17}, {0, 62}}, {120, 40}},
        {GateKind::And2, "and2", GateFunction::And, {120, 80}, {{0, 17}, {0, 62}}, {120, 40}},
        {GateKind::And3, "and3", GateFunction::And, {120, 100}, {{0, 21.5}, {0, 50.5}, {0, 80.5}}, {120, 50.5}},
        {GateKind::Or4, "or4", GateFunction::Or, {120, 100}, {{0, 20.5}, {0, 40.5}, {0, 59.5}, {0, 80.5}}, {120, 49.5}},
        {GateKind::InverterDown, "inverter_down", GateFunction::Not, {45, 55}, {{22.5, 0}}, {22.5, 55}},
        {GateKind::InverterRight, "inverter_right", GateFunction::Not, {80, 65}, {{0, 32.5}}, {80, 32.5}},
    };
    return all;
}
} // namespace

const GateSymbol &gateSymbol(GateKind kind)
{
    return symbols()[size_t(kind)];
}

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
