// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The circuit a window simulates: its netlist, read from the drawing at the first showing, what
// is derived from it once (the nets' names, the truth table, the outputs), the input levels as
// the window's own records hold them, a stuck fault, and the level of every net. It evaluates
// at most once per change of the inputs or the fault, when a view first asks, and tells its
// views that the levels changed; wires, the present row, the trace, the gates' readouts and the
// exercises are views of it.
#include "common/layer.h"
#include "common/netlist.h"
#include <QObject>
#include <functional>
#include <map>
#include <vector>

class Simulation : public QObject
{
    Q_OBJECT
public:
    // Where an input line's level is kept: the window's record of the LED that shows it.
    struct InputRecord
    {
        const Shape *led = nullptr;
        const bool *level = nullptr;
    };

    // The records must cover every input of the netlist; one that is missing is a fault of the
    // window, named in the exception.
    Simulation(netlist::Netlist netlist, const GateTable &gates, const std::vector<InputRecord> &records,
               QObject *parent = nullptr);

    const netlist::Netlist &netlist() const { return m_netlist; }
    const netlist::Drawing &drawing() const { return m_netlist.drawing; }
    // Every static net's name, as the design data writes it ("Y3", "Â0", "+Vs").
    const std::vector<QString> &netNames() const { return m_names; }
    const QString &netName(int net) const { return m_names[size_t(net)]; }
    const netlist::TruthTable &table() const { return m_table; }
    // The LEDs a gate drives, in the drawing's order, and the nets of the table's output columns.
    const std::vector<int> &outputLeds() const { return m_outputLeds; }
    const std::vector<int> &outputNets() const { return m_outputNets; }
    // The net an LED shows.
    int ledNet(int led) const { return m_netlist.net[size_t(m_netlist.ledNodes[size_t(led)])]; }

    // The input levels as last read, one per netlist input; by line name.
    const netlist::InputLevels &inputs() const { return m_inputs; }
    const std::map<QString, bool> &namedInputs() const { return m_named; }
    // The truth-table row the inputs select; -1 for none.
    int presentRow() const { return m_row; }

    // One net stuck at a level whatever drives it (none: net < 0).
    void setStuck(netlist::Stuck stuck);
    netlist::Stuck stuck() const { return m_stuck; }

    // The levels for the present inputs and fault, evaluated at the first asking after a change.
    const netlist::Levels &levels() const;
    bool netHigh(int net) const { return levels().ofNet(net) == 1; }
    bool ledHigh(int led) const { return netHigh(ledNet(led)); }
    // The live nets in the order their levels settled: each gate's inputs before its output,
    // which is the order a propagation in time walks.
    const std::vector<int> &settled() const { return levels().settled; }

    // The inputs among `candidates` (into the netlist's inputs) whose flip alone changes the
    // net's level now: one evaluation per candidate.
    std::vector<int> flips(int net, const std::vector<int> &candidates) const;

    // Reads the input records again; a change is told once. Inside a batch, follow() waits
    // for its end; settle() reads them now, for a handler that has set every input and has
    // more to say after the views (a warning in the status line).
    void follow();
    void settle();
    // Runs the window's handler `work`, while which the records may be half written: they are
    // read once, when the outermost one has run.
    void batch(const std::function<void()> &work);
    bool inBatch() const { return m_batches > 0; }

    // How often the circuit was evaluated, settled and with one input flipped, for those who
    // count the cost of a click.
    int evaluations() const { return m_evaluations; }
    int flipEvaluations() const { return m_flipEvaluations; }

signals:
    // The inputs or the fault changed: the levels are to be read again.
    void changed();

private:
    netlist::InputLevels readRecords() const;
    void take(netlist::InputLevels inputs);

    netlist::Netlist m_netlist;
    std::vector<QString> m_names;
    netlist::TruthTable m_table;
    std::vector<int> m_outputLeds, m_outputNets;
    std::vector<const bool *> m_records; // per input
    netlist::InputLevels m_inputs;
    std::map<QString, bool> m_named;
    int m_row = -1;
    netlist::Stuck m_stuck;
    mutable netlist::Levels m_levels;
    mutable bool m_stale = true;
    mutable int m_evaluations = 0, m_flipEvaluations = 0;
    int m_batches = 0;
};

// Where a part of the window finds the simulation, which is made at the first asking.
using SimulationSource = std::function<Simulation &()>;
