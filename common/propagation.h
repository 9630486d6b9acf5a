// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A change travelling through a circuit in time: from a settled state one input changes at
// t = 0, each gate passes what its inputs were one delay ago (wires and switches take none), and
// every change a gate computes reaches its output however short (transport delay), so no glitch
// is lost. From the run: the glitches at the outputs with the two paths that made them, every
// toggle of a circuit that makes one, and the run as a Value Change Dump.
#include "common/layer.h"
#include "common/netlist.h"
#include "platform/gatepins.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace propagation {

// The delay of each gate kind, in units; one unit each unless the user sets another.
struct Delays
{
    static constexpr int kMin = 1, kMax = 5;
    int notGate = 1, andGate = 1, orGate = 1;
    int of(GateFunction f) const
    {
        return f == GateFunction::Not ? notGate : f == GateFunction::And ? andGate : orGate;
    }
    bool operator==(const Delays &) const = default;
};

// The netlist as the run needs it: what drives each static net.
struct Circuit
{
    struct Gate
    {
        GateFunction function = GateFunction::Or;
        std::vector<int> inputs; // static nets
        int output = -1;         // static net
        int netlistGate = -1;    // into Netlist::gates
    };
    struct Output
    {
        int net = -1;
        int led = -1; // into Drawing::leds
    };
    int netCount = 0;
    std::vector<Gate> gates;
    std::vector<int> inputNets;             // per Netlist::inputs: the net it sets
    std::vector<QString> inputLines;        // per Netlist::inputs: its plain line name
    std::vector<int> driver;                // static net -> gate, -1 where none drives it
    std::vector<int> inputOf;               // static net -> input, -1
    std::vector<signed char> fixed;         // static net -> its level where neither drives it (the rail 1)
    std::vector<std::vector<int>> readers;  // static net -> the gates it feeds
    std::vector<int> order;                 // gates, each after those that feed it
    std::vector<Output> outputs;            // the LEDs a gate drives, from the top
    std::vector<std::pair<int, int>> never; // outputs (by index) that are never High together
    std::vector<QString> names;             // static net -> its line's plain name
    bool loop = false;                      // the gates feed back: nothing can be run
};

// Reads the circuit from its netlist; `names` is netlist::netNames for it.
Circuit compile(const netlist::Netlist &netlist, const std::vector<QString> &names);

// The settled level of every static net for the inputs.
std::vector<signed char> settle(const Circuit &circuit, const netlist::InputLevels &inputs);

// One change of a net's level, and the change at a gate's input that caused it (-1: the toggle).
struct Event
{
    int net = -1;
    int time = 0;
    bool level = false;
    int cause = -1; // into Run::events
    bool operator==(const Event &o) const { return net == o.net && time == o.time && level == o.level; }
};

// What a glitch is: an output that leaves its level and comes back (static-0: it was Low,
// static-1: High), one that changes more than once on the way to its new level (dynamic), or
// two outputs that are never High together both High.
struct Glitch
{
    enum Kind { Static0, Static1, Dynamic, Overlap } kind = Static1;
    int output = -1, other = -1; // into Circuit::outputs; other for an overlap
    int from = 0, to = 0;        // while it lasts: [from, to)
    int changes = 0;             // a dynamic hazard's number of changes
    int gate = -1;               // into Circuit::gates: where the two paths meet; -1 for an overlap
    // The two paths of unequal delay from the toggled input: their nets from the input on.
    std::vector<int> early, late;
    bool operator==(const Glitch &o) const
    {
        return kind == o.kind && output == o.output && other == o.other && from == o.from && to == o.to;
    }
};

struct Run
{
    netlist::InputLevels before;    // the inputs before the toggle
    int input = -1;                 // the one that changes at t = 0
    std::vector<signed char> start; // every static net just before t = 0
    std::vector<Event> events;      // by time, then net
    int settled = 0;                // the time of the last change
    std::vector<Glitch> glitches;

    // Every static net at time t (t < 0: before the toggle).
    std::vector<signed char> at(int t) const;
    // The nets that change, in the order their first change comes (the toggled input first).
    std::vector<int> changing() const;
};

// The run of one toggle of `input` from the settled state of `before`, with its glitches.
Run propagate(const Circuit &circuit, const netlist::InputLevels &before, int input, const Delays &delays);
// The same where several inputs change at once (a click that sets more than one line): every
// input that differs changes at t = 0; `input` is the first of them.
Run propagate(const Circuit &circuit, const netlist::InputLevels &before, const netlist::InputLevels &after,
              const Delays &delays);

// The glitches of a run, found from its events.
std::vector<Glitch> findGlitches(const Circuit &circuit, const Run &run);

// A toggle that makes a glitch, for every setting of the inputs not named (`named` false).
struct Hazard
{
    int input = -1;
    bool from = false;           // the input's level before
    std::vector<bool> named;     // per input: whether the text names it
    netlist::InputLevels levels; // one setting it holds for (the named inputs as they must be)
    Glitch glitch;
};

// Every single toggle from every input state that makes a glitch, each named by the fewest
// inputs that keep it.
std::vector<Hazard> hazards(const Circuit &circuit, const Delays &delays);

// A plain line name as the window writes it: "Y3" -> "Y₃", "Ŝ0" -> "Ŝ₀".
QString shownName(const QString &plain);

// The texts, as the program says them.
// "Y: static-1 hazard, 0 from t = 2 to t = 3"; "Y₁ and Y₀ both High from t = 1 to t = 2".
QString describe(const Circuit &circuit, const Glitch &glitch);
// "settled at t = 3"
QString settledText(int time);
// "S₁ = 0, I₁ = I₀ = 1: S₀ 1 → 0 makes Y fall for 1"
QString describe(const Circuit &circuit, const Hazard &hazard);

// The run as a Value Change Dump (IEEE 1364): one variable per changing line, one time unit one
// gate delay (the header says so), the levels at t = 0 as the initial values.
QByteArray toVcd(const Circuit &circuit, const Run &run, const QString &module);

} // namespace propagation
