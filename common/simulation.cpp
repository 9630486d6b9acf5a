// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/simulation.h"
#include <algorithm>
#include <stdexcept>

// Keeps the levels of one circuit in step with input records that live elsewhere. The constructor
// derives the names, table and outputs once and stores a pointer to each record's bool, so those
// bools must outlive the object. Afterwards settle() compares the records with the last reading,
// take() stores a new one and marks the levels stale, and levels() evaluates when next asked.
// batch() holds follow() back until the outermost handler has returned.
Simulation::Simulation(netlist::Netlist netlist, const GateTable &gates, const std::vector<InputRecord> &records,
                       QObject *parent)
    : QObject(parent), m_netlist(std::move(netlist))
{
    const netlist::Netlist &n = m_netlist;
    m_names = netlist::netNames(n, gates);
    m_table = netlist::readTruthTable(n.drawing);

    std::vector<bool> gateOut(size_t(n.netCount), false);
    for (const netlist::Gate &g : n.gates)
        if (g.output >= 0)
            gateOut[size_t(n.net[size_t(g.output)])] = true;
    // An LED counts as an output if it is no source itself and some gate drives its net.
    for (size_t l = 0; l < n.drawing.leds.size(); ++l)
        if (!n.ledIsSource[l] && gateOut[size_t(ledNet(int(l)))])
            m_outputLeds.push_back(int(l));
    for (const netlist::TruthTable::Column &c : m_table.columns) {
        const bool input =
            std::any_of(n.inputs.begin(), n.inputs.end(), [&](const netlist::Input &in) { return in.line == c.name; });
        if (input)
            continue;
        // A column that names neither an input nor a net is passed over silently.
        const auto named = std::find(m_names.begin(), m_names.end(), c.name);
        if (named != m_names.end())
            m_outputNets.push_back(int(named - m_names.begin()));
    }

    for (const netlist::Input &in : n.inputs) {
        const Shape *led = in.led >= 0 ? n.drawing.leds[size_t(in.led)].shape : nullptr;
        // An input without an LED matches no record, not even one whose led is null, and so ends
        // in the exception.
        const auto record =
            std::find_if(records.begin(), records.end(), [led](const InputRecord &r) { return led && r.led == led; });
        if (record == records.end() || !record->level)
            throw std::runtime_error(QStringLiteral("%1: the input line %2 has no level record (bindInputs)")
                                         .arg(n.drawing.window, in.line)
                                         .toStdString());
        m_records.push_back(record->level);
    }
    take(readRecords());
}

netlist::InputLevels Simulation::readRecords() const
{
    netlist::InputLevels levels;
    levels.reserve(m_records.size());
    for (const bool *level : m_records)
        levels.push_back(*level);
    return levels;
}

void Simulation::take(netlist::InputLevels inputs)
{
    m_inputs = std::move(inputs);
    m_named = netlist::inputLevels(m_netlist, m_inputs);
    m_row = m_table.columns.empty() ? -1 : netlist::presentRow(m_table, m_named);
    m_stale = true;
}

void Simulation::follow()
{
    if (m_batches == 0)
        settle();
}

void Simulation::settle()
{
    netlist::InputLevels now = readRecords();
    if (now == m_inputs)
        return;
    take(std::move(now));
    emit changed();
}

void Simulation::setStuck(netlist::Stuck stuck)
{
    // With no net stuck the level has no meaning, so two such faults are equal whatever their
    // levels.
    if (stuck.net == m_stuck.net && (stuck.net < 0 || stuck.level == m_stuck.level))
        return;
    m_stuck = stuck;
    m_stale = true;
    emit changed();
}

const netlist::Levels &Simulation::levels() const
{
    if (m_stale) {
        m_levels = netlist::evaluate(m_netlist, m_inputs, m_stuck);
        m_stale = false;
        ++m_evaluations;
    }
    return m_levels;
}

std::vector<int> Simulation::flips(int net, const std::vector<int> &candidates) const
{
    const int now = levels().ofNet(net);
    std::vector<int> found;
    // Works on a copy, so m_inputs and the cached levels stay as they are; each flip is undone
    // before the next candidate.
    netlist::InputLevels flipped = m_inputs;
    for (int i : candidates) {
        flipped[size_t(i)] = !flipped[size_t(i)];
        ++m_flipEvaluations;
        if (netlist::evaluate(m_netlist, flipped, m_stuck).ofNet(net) != now)
            found.push_back(i);
        flipped[size_t(i)] = !flipped[size_t(i)];
    }
    return found;
}

void Simulation::batch(const std::function<void()> &work)
{
    struct Depth
    {
        int &batches;
        explicit Depth(int &b) : batches(b) { ++batches; }
        // Runs also when work() throws, otherwise the count would stay up and follow() would never
        // read again.
        ~Depth() { --batches; }
        Depth(const Depth &) = delete;
        Depth &operator=(const Depth &) = delete;
    };
    {
        const Depth depth(m_batches);
        work();
    }
    // In a nested batch the count is still above zero here, so this does nothing until the
    // outermost one ends.
    follow();
}
