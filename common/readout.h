// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A circuit window's drawing read out in words: what each switch, LED and gate is and what it
// shows, for screen readers and tooltips. It reads the parts as drawn (a blade below its designed
// top is a closed switch, a solid LED is lit), so it says what the user sees.
#include "common/layer.h"
#include "platform/gatepins.h"
#include "platform/partreader.h"
#include <QHash>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QGraphicsScene;

// What a gate computes, for those who ask: the gate, its output line and its input lines, by
// their signal names ("A1", "Y3"; a negated line as the Boolean texts write it, "Â0"). Levels are
// read from the LEDs, from the switch of the line, or from the gate that drives it.
struct GateSignals
{
    const char *gate;
    const char *output;
    std::vector<const char *> inputs;
};
using GateTable = std::vector<GateSignals>;

// What an exercise shows in place of the drawing, for what a screen reader and a tooltip say:
// a covered LED's state in words and as on or off (nullopt: as drawn), and whether the gates
// read their functions without the values that would give answers away.
class Covering
{
public:
    virtual bool valuesHidden() const = 0;
    virtual std::optional<QString> ledState(const Part *led) const = 0;
    virtual std::optional<bool> ledOn(const Part *led) const = 0;
    virtual bool hides(const Part *led) const = 0;

protected:
    ~Covering() = default;
};

class Readout : public PartReader
{
public:
    explicit Readout(const QGraphicsScene *scene) : m_scene(scene) {}

    void setGates(GateTable gates) { m_gates = std::move(gates); }

    // Where levels come from while the window keeps its circuit as a netlist: a line it does not
    // know (nullopt) is read from the drawing as before.
    using LevelSource = std::function<std::optional<bool>(const QString &signal)>;
    void setLevelSource(LevelSource source) { m_source = std::move(source); }

    // The exercise that covers parts of the drawing, or nullptr.
    void setCovering(const Covering *covering) { m_covering = covering; }

    // A signal name as the windows write it: "Y3" becomes "Y₃".
    static QString shown(const QString &signal);

    // "Switch Y₃, closed", "LED A₁, lit", "OR gate, A₁ = Y₃ + Y₂ = 1 + 0 = 1", or the part's own text.
    QString name(const Part *part) const override;
    QString toolTip(const Part *part) const override;
    bool isOn(const Part *part) const override;

    // The level of a line by its signal name, when the drawing tells it.
    std::optional<bool> level(const QString &signal, int depth = 0) const;

private:
    Part *part(const QString &name) const;
    Part *ledOf(const QString &signal) const;
    static QString signalOf(const Part *part);
    QString gateFunction(const Part *gate) const;
    const GateSignals *gateEntry(const QString &gate) const;
    std::optional<bool> evaluate(const GateSignals &entry, int depth) const;

    const QGraphicsScene *m_scene;
    GateTable m_gates;
    LevelSource m_source;
    const Covering *m_covering = nullptr;
    mutable QHash<QString, Part *> m_parts;
    mutable QHash<QString, Part *> m_leds; // by the line each shows
};

// What a gate of the function gives for its input levels.
bool gateOutput(GateFunction function, const std::vector<bool> &inputs);
