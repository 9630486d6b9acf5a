// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A circuit window's drawing read out in words: what each switch, LED and gate is and what it
// shows, for screen readers and tooltips. Switches and LEDs are read as drawn (a blade below its
// designed top is a closed switch, a solid LED is lit); a gate's levels are the window's
// simulation's, so it says what the user sees.
#include "common/layer.h"
#include "common/simulation.h"
#include "platform/partreader.h"
#include <QCoreApplication>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

// What an exercise shows in place of the drawing, for what a screen reader and a tooltip say:
// a covered LED's state in words and as on or off (nullopt: as drawn), and whether the gates
// read their functions without the values that would give answers away.
class Covering
{
public:
    virtual bool valuesHidden() const = 0;
    // What a covered LED reads, as a phrase of its own with %1 for its line ("LED %1, hidden").
    virtual std::optional<QString> ledState(const Part *led) const = 0;
    virtual std::optional<bool> ledOn(const Part *led) const = 0;
    virtual bool hides(const Part *led) const = 0;

protected:
    ~Covering() = default;
};

class Readout : public PartReader
{
    Q_DECLARE_TR_FUNCTIONS(Readout)

public:
    void setGates(GateTable gates);

    // Where the window's simulation comes from, asked only when a gate or the row is read.
    void setSimulation(SimulationSource simulation) { m_simulation = std::move(simulation); }

    // What a tool running in the window adds to the name of a switch or LED ("would change
    // A₁"); empty for nothing.
    using Note = std::function<QString(const Part *part)>;
    void setNote(Note note) { m_note = std::move(note); }
    // The exercise that covers parts of the drawing, or nullptr.
    void setCovering(const Covering *covering) { m_covering = covering; }

    // A signal name as the windows write it: "Y3" becomes "Y₃".
    static QString shown(const QString &signal);

    // "Switch Y₃, closed", "LED A₁, lit", "OR gate, A₁ = Y₃ + Y₂ = 1 + 0 = 1", or the part's own text.
    QString name(const Part *part) const override;
    QString toolTip(const Part *part) const override;
    bool isOn(const Part *part) const override;
    int presentRow() const override { return m_simulation ? m_simulation().presentRow() : -1; }

private:
    static QString signalOf(const Part *part);
    QString gateFunction(const Part *gate) const;
    const GateSignals *gateEntry(const QString &gate) const;

    GateTable m_gates;
    SimulationSource m_simulation;
    Note m_note;
    const Covering *m_covering = nullptr;
};
