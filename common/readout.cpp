// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/readout.h"
#include "platform/gates.h"
#include "platform/part.h"
#include "platform/shape.h"
#include "platform/statictext.h"
#include <QGraphicsScene>
#include <algorithm>

namespace {

const GateSymbol &symbolOf(const Part *gate) { return gateSymbol(gate->links<GateLinks>()->gate); }

QString gateKindName(const Part *gate)
{
    switch (symbolOf(gate).function) {
    case GateFunction::Or: return QStringLiteral("OR gate");
    case GateFunction::And: return QStringLiteral("AND gate");
    case GateFunction::Not: return QStringLiteral("Inverter");
    }
    return QStringLiteral("Gate");
}

} // namespace

void Readout::setGates(GateTable gates)
{
    m_gates = std::move(gates);
    m_names.clear();
}

QString Readout::shown(const QString &signal)
{
    QString s = signal;
    for (QChar &c : s)
        if (c >= u'0' && c <= u'9')
            c = QChar(0x2080 + (c.unicode() - u'0'));
    return s;
}

bool Readout::isOn(const Part *p) const
{
    if (m_covering && p->is(PartKind::Led))
        if (const std::optional<bool> on = m_covering->ledOn(p))
            return *on;
    if (p->is(PartKind::Led))
        return static_cast<const Shape *>(p)->brushStyle() == Qt::SolidPattern;
    if (p->is(PartKind::ClickTarget)) {
        const TargetLinks *links = p->links<TargetLinks>();
        return links && links->blade && links->blade->y() > links->blade->designedTop();
    }
    return false;
}

QString Readout::signalOf(const Part *p)
{
    if (const LedLinks *links = p->links<LedLinks>(); links && links->lineName)
        return shown(netlist::plainName(links->lineName->caption()));
    // A switch is named after its line, as the line's name text shows it.
    if (const TargetLinks *links = p->links<TargetLinks>(); links && links->lineName)
        return links->lineName->text().trimmed();
    return {};
}

const GateSignals *Readout::gateEntry(const QString &gate) const
{
    for (const GateSignals &g : m_gates)
        if (gate == QLatin1String(g.gate))
            return &g;
    return nullptr;
}

QString Readout::gateFunction(const Part *gate) const
{
    const GateSignals *entry = gateEntry(gate->objectName());
    if (!entry || !m_netlist)
        return {};
    QStringList names;
    for (const char *input : entry->inputs)
        names << shown(QString::fromUtf8(input));
    const QString output = shown(QString::fromUtf8(entry->output));
    const GateFunction function = symbolOf(gate).function;
    const QString op = function == GateFunction::Or ? QStringLiteral(" + ") : QStringLiteral(" \u2022 ");
    // While an exercise hides the outputs, a gate says what it computes, not what it gives.
    if (m_covering && m_covering->valuesHidden())
        return function == GateFunction::Not ? QStringLiteral("%1 = NOT %2").arg(output, names.value(0))
                                             : QStringLiteral("%1 = %2").arg(output, names.join(op));
    const netlist::Netlist &n = m_netlist();
    if (m_names.empty())
        m_names = netlist::netNames(n, m_gates);
    const netlist::Levels levels = netlist::evaluate(n, netlist::shownInputs(n));
    auto levelOf = [&](int net) { return net >= 0 ? QString::number(levels.ofNet(net)) : QStringLiteral("?"); };
    QStringList values;
    const std::vector<int> nets = netlist::writtenInputNets(*entry, m_names);
    for (int net : nets)
        values << levelOf(net);
    const int node = netlist::gateOutputNode(n, gate->objectName());
    const QString result =
        node >= 0 && !std::count(nets.begin(), nets.end(), -1) ? levelOf(n.net[size_t(node)]) : QStringLiteral("?");
    if (function == GateFunction::Not)
        return QStringLiteral("%1 = NOT %2 = NOT %3 = %4").arg(output, names.value(0), values.value(0), result);
    return QStringLiteral("%1 = %2 = %3 = %4").arg(output, names.join(op), values.join(op), result);
}

QString Readout::name(const Part *p) const
{
    const QString note = m_note ? m_note(p) : QString();
    const QString noted = note.isEmpty() ? QString() : QStringLiteral(", ") + note;
    if (p->is(PartKind::ClickTarget))
        return QStringLiteral("Switch %1, %2")
                   .arg(signalOf(p), isOn(p) ? QStringLiteral("closed") : QStringLiteral("open"))
               + noted;
    if (p->is(PartKind::Led)) {
        if (m_covering)
            if (const std::optional<QString> state = m_covering->ledState(p))
                return QStringLiteral("LED %1, %2").arg(signalOf(p), *state);
        return QStringLiteral("LED %1, %2").arg(signalOf(p), isOn(p) ? QStringLiteral("lit") : QStringLiteral("dark"))
               + noted;
    }
    if (p->is(PartKind::Gate)) {
        const QString function = gateFunction(p);
        return function.isEmpty() ? gateKindName(p) : gateKindName(p) + QStringLiteral(", ") + function;
    }
    return p->accessibleText();
}

QString Readout::toolTip(const Part *p) const
{
    // A hidden LED has no level to tell.
    if (m_covering && p->is(PartKind::Led) && m_covering->hides(p))
        return name(p);
    if (p->is(PartKind::ClickTarget) || p->is(PartKind::Led))
        return QStringLiteral("%1: %2 = %3").arg(name(p), signalOf(p), QString::number(int(isOn(p))));
    if (p->is(PartKind::Gate)) {
        const QString function = gateFunction(p);
        return function.isEmpty() ? gateKindName(p) : function;
    }
    return {};
}
