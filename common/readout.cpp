// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/readout.h"
#include "platform/gates.h"
#include "platform/part.h"
#include "platform/shape.h"
#include "platform/statictext.h"
#include <QGraphicsScene>
#include <algorithm>

namespace {

// Puts the parts of a circuit drawing into words. A switch's or LED's state comes from the drawn
// blade or brush unless a covering answers for the LED first, while a gate's phrase joins the
// signal names of the gate table with levels asked of the simulation source at each reading.
// name() and toolTip() are the ways in; both rest on isOn(), signalOf() and gateFunction(), so a
// change in one of these shows in both.
const GateSymbol &symbolOf(const Part *gate) { return gateSymbol(gate->links<GateLinks>()->gate); }

QString gateKindName(const Part *gate)
{
    switch (symbolOf(gate).function) {
    case GateFunction::Or: return Readout::tr("OR gate");
    case GateFunction::And: return Readout::tr("AND gate");
    case GateFunction::Not: return Readout::tr("Inverter");
    }
    return Readout::tr("Gate");
}

} // namespace

void Readout::setGates(GateTable gates) { m_gates = std::move(gates); }

// The subscript digits lie in a row from U+2080, so '3' becomes U+2083 and "Y10" becomes "Y₁₀".
// Text already in subscripts passes unchanged, so a second pass does no harm.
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
    // The covering is asked before the brush is looked at; nullopt from it falls through to the
    // LED as drawn.
    if (m_covering && p->is(PartKind::Led))
        if (const std::optional<bool> on = m_covering->ledOn(p))
            return *on;
    if (p->is(PartKind::Led))
        return static_cast<const Shape *>(p)->brushStyle() == Qt::SolidPattern;
    if (p->is(PartKind::ClickTarget)) {
        const TargetLinks *links = p->links<TargetLinks>();
        // Scene y grows downwards, so a larger y is a lowered blade. A blade exactly at its
        // designed top is open, and so is a target without links or blade.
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

// Finds the entry by the gate's object name. The pointer leads into m_gates, so it must not be
// kept across setGates().
const GateSignals *Readout::gateEntry(const QString &gate) const
{
    for (const GateSignals &g : m_gates)
        if (gate == QLatin1String(g.gate))
            return &g;
    return nullptr;
}

// Builds the whole equation, for an AND gate with inputs 1 and 0 one that ends in "= 1 • 0 = 0".
// It is empty when the gate has no entry or no simulation is set, and the callers then fall back
// on the gate's kind.
QString Readout::gateFunction(const Part *gate) const
{
    const GateSignals *entry = gateEntry(gate->objectName());
    if (!entry || !m_simulation)
        return {};
    QStringList names;
    for (const char *input : entry->inputs)
        names << shown(QString::fromUtf8(input));
    const QString output = shown(QString::fromUtf8(entry->output));
    const GateFunction function = symbolOf(gate).function;
    const QString op = function == GateFunction::Or ? QStringLiteral(" + ") : QStringLiteral(" \u2022 ");
    // While an exercise hides the outputs, a gate says what it computes, not what it gives.
    if (m_covering && m_covering->valuesHidden())
        return function == GateFunction::Not ? tr("%1 = NOT %2").arg(output, names.value(0))
                                             : tr("%1 = %2").arg(output, names.join(op));
    // Asked for only after the return for hidden values, so a covered gate is read without the
    // simulation.
    const Simulation &sim = m_simulation();
    const netlist::Netlist &n = sim.netlist();
    const netlist::Levels &levels = sim.levels();
    auto levelOf = [&](int net) { return net >= 0 ? QString::number(levels.ofNet(net)) : QStringLiteral("?"); };
    QStringList values;
    // The nets must come in the order of entry->inputs, since names and values are joined
    // separately and read side by side.
    const std::vector<int> nets = netlist::writtenInputNets(*entry, sim.netNames());
    for (int net : nets)
        values << levelOf(net);
    const int node = netlist::gateOutputNode(n, gate->objectName());
    // One unknown input makes the result unknown too, even if the output's net has a level: "1 + ?
    // = ?".
    const QString result =
        node >= 0 && !std::count(nets.begin(), nets.end(), -1) ? levelOf(n.net[size_t(node)]) : QStringLiteral("?");
    if (function == GateFunction::Not)
        return tr("%1 = NOT %2 = NOT %3 = %4").arg(output, names.value(0), values.value(0), result);
    return QStringLiteral("%1 = %2 = %3 = %4").arg(output, names.join(op), values.join(op), result);
}

QString Readout::name(const Part *p) const
{
    // What a trace says of the part follows its state: "Switch Y₃, closed, would change A₁".
    const QString note = m_note ? m_note(p) : QString();
    // Only switches and LEDs as drawn go through this; a covered LED's phrase returns before it
    // and carries no note.
    auto noted = [&note](const QString &text) { return note.isEmpty() ? text : tr("%1, %2").arg(text, note); };
    if (p->is(PartKind::ClickTarget))
        return noted((isOn(p) ? tr("Switch %1, closed") : tr("Switch %1, open")).arg(signalOf(p)));
    if (p->is(PartKind::Led)) {
        if (m_covering)
            if (const std::optional<QString> state = m_covering->ledState(p))
                return state->arg(signalOf(p));
        return noted((isOn(p) ? tr("LED %1, lit") : tr("LED %1, dark")).arg(signalOf(p)));
    }
    if (p->is(PartKind::Gate)) {
        const QString function = gateFunction(p);
        return function.isEmpty() ? gateKindName(p) : tr("%1, %2").arg(gateKindName(p), function);
    }
    return p->accessibleText();
}

// Adds the level as a digit to the name, as in "Switch Y₃, closed: Y₃ = 1". A gate gives its
// equation without the kind in front, and other parts give an empty text.
QString Readout::toolTip(const Part *p) const
{
    // A hidden LED has no level to tell.
    if (m_covering && p->is(PartKind::Led) && m_covering->hides(p))
        return name(p);
    if (p->is(PartKind::ClickTarget) || p->is(PartKind::Led))
        return tr("%1: %2 = %3").arg(name(p), signalOf(p), QString::number(int(isOn(p))));
    if (p->is(PartKind::Gate)) {
        const QString function = gateFunction(p);
        return function.isEmpty() ? gateKindName(p) : function;
    }
    return {};
}
