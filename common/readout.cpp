// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/readout.h"
#include "platform/gates.h"
#include "platform/part.h"
#include "platform/shape.h"
#include "platform/statictext.h"
#include <QGraphicsScene>
#include <algorithm>

namespace {

QString levelText(std::optional<bool> level) { return level ? QString::number(int(*level)) : QStringLiteral("?"); }

// A negated signal is written with a circumflex over its letter: "Â0" is not A0.
std::optional<QString> negatedBase(const QString &signal)
{
    if (signal.isEmpty())
        return std::nullopt;
    const QString first = signal.left(1).normalized(QString::NormalizationForm_D);
    if (first.size() == 2 && first.at(1) == QChar(0x0302))
        return first.left(1) + signal.mid(1);
    return std::nullopt;
}

const GateSymbol &symbolOf(const Part *gate) { return gateSymbol(gate->links().gate); }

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

bool gateOutput(GateFunction function, const std::vector<bool> &in)
{
    switch (function) {
    case GateFunction::Or: return std::find(in.begin(), in.end(), true) != in.end();
    case GateFunction::And: return std::find(in.begin(), in.end(), false) == in.end();
    case GateFunction::Not: return !in.front();
    }
    return false;
}

QString Readout::shown(const QString &signal)
{
    QString s = signal;
    for (QChar &c : s)
        if (c >= u'0' && c <= u'9')
            c = QChar(0x2080 + (c.unicode() - u'0'));
    return s;
}

Part *Readout::part(const QString &name) const
{
    if (m_parts.isEmpty())
        for (QGraphicsItem *item : m_scene->items())
            if (auto *p = qobject_cast<Part *>(item->toGraphicsObject())) {
                m_parts.insert(p->objectName(), p);
                if (p->is(PartKind::Led))
                    m_leds.insert(p->links().line, p);
            }
    return m_parts.value(name);
}

Part *Readout::ledOf(const QString &signal) const
{
    part(QString()); // fills the look-ups
    return m_leds.value(signal);
}

bool Readout::isOn(const Part *p) const
{
    if (m_covering && p->is(PartKind::Led))
        if (const std::optional<bool> on = m_covering->ledOn(p))
            return *on;
    if (p->is(PartKind::Led))
        return static_cast<const Shape *>(p)->brushStyle() == Qt::SolidPattern;
    if (p->is(PartKind::ClickTarget)) {
        const Shape *blade = p->links().blade;
        return blade && blade->y() > blade->links().designedTop;
    }
    return false;
}

QString Readout::signalOf(const Part *p)
{
    if (p->is(PartKind::Led))
        return shown(p->links().line);
    // A switch is named after its line, as the line's name text shows it.
    if (const StaticText *text = p->links().lineName)
        return text->text().trimmed();
    return {};
}

const GateSignals *Readout::gateEntry(const QString &gate) const
{
    for (const GateSignals &g : m_gates)
        if (gate == QLatin1String(g.gate))
            return &g;
    return nullptr;
}

std::optional<bool> Readout::evaluate(const GateSignals &entry, int depth) const
{
    if (m_source)
        if (const std::optional<bool> l = m_source(QString::fromUtf8(entry.output)))
            return l;
    const Part *gate = part(QLatin1String(entry.gate));
    if (!gate || !gate->is(PartKind::Gate) || entry.inputs.empty())
        return std::nullopt;
    std::vector<bool> in;
    for (const char *input : entry.inputs) {
        const std::optional<bool> l = level(QString::fromUtf8(input), depth + 1);
        if (!l)
            return std::nullopt;
        in.push_back(*l);
    }
    return gateOutput(symbolOf(gate).function, in);
}

std::optional<bool> Readout::level(const QString &signal, int depth) const
{
    if (depth > 16)
        return std::nullopt;
    if (m_source)
        if (const std::optional<bool> l = m_source(signal))
            return l;
    if (const Part *led = ledOf(signal))
        return isOn(led);
    for (const GateSignals &g : m_gates)
        if (signal == QString::fromUtf8(g.output))
            return evaluate(g, depth);
    if (const std::optional<QString> base = negatedBase(signal)) {
        const std::optional<bool> l = level(*base, depth + 1);
        return l ? std::optional<bool>(!*l) : std::nullopt;
    }
    const QString name = shown(signal);
    for (QGraphicsItem *item : m_scene->items())
        if (auto *p = qobject_cast<Part *>(item->toGraphicsObject());
            p && p->is(PartKind::ClickTarget) && signalOf(p) == name)
            return isOn(p);
    return std::nullopt;
}

QString Readout::gateFunction(const Part *gate) const
{
    const GateSignals *entry = gateEntry(gate->objectName());
    if (!entry)
        return {};
    QStringList names, values;
    for (const char *input : entry->inputs) {
        names << shown(QString::fromUtf8(input));
        values << levelText(level(QString::fromUtf8(input)));
    }
    const QString output = shown(QString::fromUtf8(entry->output));
    const GateFunction function = symbolOf(gate).function;
    if (m_covering && m_covering->valuesHidden()) {
        if (function == GateFunction::Not)
            return QStringLiteral("%1 = NOT %2").arg(output, names.value(0));
        return QStringLiteral("%1 = %2").arg(
            output, names.join(function == GateFunction::Or ? QStringLiteral(" + ") : QStringLiteral(" \u2022 ")));
    }
    const QString result = levelText(evaluate(*entry, 0));
    if (function == GateFunction::Not)
        return QStringLiteral("%1 = NOT %2 = NOT %3 = %4").arg(output, names.value(0), values.value(0), result);
    const QString op = function == GateFunction::Or ? QStringLiteral(" + ") : QStringLiteral(" \u2022 ");
    return QStringLiteral("%1 = %2 = %3 = %4").arg(output, names.join(op), values.join(op), result);
}

QString Readout::name(const Part *p) const
{
    if (p->is(PartKind::ClickTarget))
        return QStringLiteral("Switch %1, %2")
            .arg(signalOf(p), isOn(p) ? QStringLiteral("closed") : QStringLiteral("open"));
    if (p->is(PartKind::Led)) {
        if (m_covering)
            if (const std::optional<QString> state = m_covering->ledState(p))
                return QStringLiteral("LED %1, %2").arg(signalOf(p), *state);
        return QStringLiteral("LED %1, %2").arg(signalOf(p), isOn(p) ? QStringLiteral("lit") : QStringLiteral("dark"));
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
