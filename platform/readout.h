#pragma once
// A window's drawing read out in words: what each switch, LED and gate is and what it shows,
// for screen readers and tooltips. It reads the parts as drawn (a blade below its designed top
// is a closed switch, a solid LED is lit), so it says what the user sees.
#include "platform/design.h"
#include <QHash>
#include <QString>
#include <optional>

class Part;
class QGraphicsScene;

class Readout
{
public:
    explicit Readout(const QGraphicsScene *scene) : m_scene(scene) {}

    void setGates(design::GateTable gates) { m_gates = std::move(gates); }

    // A signal name as the windows write it: "Y3" becomes "Y₃".
    static QString shown(const QString &signal);

    // What a screen reader calls the part: "Switch Y₃, closed", "LED A₁, lit",
    // "OR gate, A₁ = Y₃ + Y₂ = 1 + 0 = 1", or the part's own text.
    QString name(const Part *part) const;
    // What hovering over the part shows; empty for a part that shows nothing.
    QString toolTip(const Part *part) const;

    static bool isSwitch(const Part *part);
    static bool isLed(const Part *part);
    static bool isGate(const Part *part);
    // A switch closed, an LED lit.
    bool isOn(const Part *part) const;
    // The switch a blade belongs to.
    Part *switchOfBlade(const Part *blade) const;

    // The level of a line by its signal name, when the drawing tells it.
    std::optional<bool> level(const QString &signal, int depth = 0) const;

private:
    Part *part(const QString &name) const;
    QString signalOf(const Part *part) const;
    QString gateFunction(const Part *gate) const;
    const design::GateSignals *gateEntry(const QString &gate) const;
    std::optional<bool> evaluate(const design::GateSignals &entry, int depth) const;

    const QGraphicsScene *m_scene;
    design::GateTable m_gates;
    mutable QHash<QString, Part *> m_parts;
};
