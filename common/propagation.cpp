// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/propagation.h"
#include "common/switchled.h"
#include "platform/gates.h"
#include <QCoreApplication>
#include <algorithm>
#include <map>
#include <numeric>
#include <set>

namespace propagation {

namespace {

// The texts' translation context.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(Propagation)
};

// Beyond any run of an acyclic circuit: every gate on one path at the longest delay.
int horizon(const Circuit &c) { return int(c.gates.size()) * Delays::kMax + 1; }

// Folds the input levels: And starts from 1 and drops to 0 at the first Low input, everything else
// starts from 0 and rises with a High input, and Not inverts that result. Without inputs the
// starting value stands, so And and Not give 1.
int gateLevel(const Circuit::Gate &g, const std::vector<signed char> &levels)
{
    int v = g.function == GateFunction::And ? 1 : 0;
    for (int net : g.inputs) {
        const int in = levels[size_t(net)] != 0;
        v = g.function == GateFunction::And ? v & in : v | in;
    }
    return g.function == GateFunction::Not ? !v : v;
}

// The changes of one net from its level before: the times at which it changes.
std::vector<int> changeTimes(const Run &run, int net)
{
    std::vector<int> times;
    for (const Event &e : run.events)
        if (e.net == net)
            times.push_back(e.time);
    return times;
}

// The nets of the path of changes that led to an event, from the toggled input on.
std::vector<int> pathTo(const Run &run, int event)
{
    std::vector<int> nets;
    // A cause is recorded before the event it brings about, so the index falls at each step and
    // the walk ends at the -1 of a toggled input.
    for (int e = event; e >= 0; e = run.events[size_t(e)].cause)
        nets.push_back(run.events[size_t(e)].net);
    std::reverse(nets.begin(), nets.end());
    return nets;
}

int eventAt(const Run &run, int net, int time)
{
    for (size_t e = 0; e < run.events.size(); ++e)
        if (run.events[e].net == net && run.events[e].time == time)
            return int(e);
    return -1;
}

// Walks two changes of one net back through the gates while both come from the same line; where
// their causes part, the gate that drives the net is where the two paths meet.
void meet(const Circuit &c, const Run &run, int a, int b, Glitch &g)
{
    // Take Y = A and not-A, each gate with delay 1, and A rising at 0. Y rises at 1 because of A
    // and falls at 2 because of not-A. The causes lie on different nets, so the gate is Y's
    // driver, the early path is A and the late one A, not-A. Had both causes been on one net, the
    // walk would go on from those two events. If it reaches a toggled input without parting,
    // g.gate is left as it was and the paths are taken from where the walk stopped.
    while (a >= 0 && b >= 0) {
        const Event &ea = run.events[size_t(a)], &eb = run.events[size_t(b)];
        const int ca = ea.cause, cb = eb.cause;
        if (ca < 0 || cb < 0)
            break;
        if (run.events[size_t(ca)].net != run.events[size_t(cb)].net) {
            g.gate = c.driver[size_t(ea.net)];
            g.early = pathTo(run, ca);
            g.late = pathTo(run, cb);
            return;
        }
        a = ca;
        b = cb;
    }
    if (a >= 0)
        g.early = pathTo(run, a);
    if (b >= 0)
        g.late = pathTo(run, b);
}

// What `names` makes of digits: subscripts after a letter.
bool isLetter(QChar c) { return c.isLetter() || c.category() == QChar::Mark_NonSpacing; }

} // namespace

// Turns the joined drawing into tables by net, gate and output, which the functions below work on:
// settle runs the gates once in c.order, propagate plays a toggle out in time, findGlitches reads
// the run, and hazards repeats this for each state. The steps here build on each other: all
// drivers must be known before the ordering counts them, outputs must be sorted before `never`
// refers to them by place, and settle needs the finished order. Input i is also input i of the
// netlist.
Circuit compile(const netlist::Netlist &n, const std::vector<QString> &names)
{
    Circuit c;
    c.netCount = n.netCount;
    c.names = names;
    c.names.resize(size_t(n.netCount));
    c.driver.assign(size_t(n.netCount), -1);
    c.inputOf.assign(size_t(n.netCount), -1);
    c.fixed.assign(size_t(n.netCount), 0);
    c.readers.assign(size_t(n.netCount), {});
    // The other nets are fixed at 0, so a net that neither the rail, an input nor a gate drives
    // reads Low.
    if (n.rail >= 0)
        c.fixed[size_t(n.net[size_t(n.rail)])] = 1;
    for (size_t i = 0; i < n.inputs.size(); ++i) {
        const int net = n.net[size_t(n.inputs[i].node)];
        c.inputNets.push_back(net);
        c.inputLines.push_back(n.inputs[i].line);
        c.inputOf[size_t(net)] = int(i);
    }
    for (size_t g = 0; g < n.gates.size(); ++g) {
        const netlist::Gate &ng = n.gates[g];
        // Skipped gates shift the numbering, so c.gates is not indexed like n.gates; netlistGate
        // keeps the way back.
        if (ng.output < 0 || !n.drawing.gates[size_t(ng.drawing)].symbol)
            continue;
        Circuit::Gate gate;
        gate.function = n.drawing.gates[size_t(ng.drawing)].symbol->function;
        gate.output = n.net[size_t(ng.output)];
        gate.netlistGate = int(g);
        for (int pin : ng.inputs)
            gate.inputs.push_back(n.net[size_t(pin)]);
        c.driver[size_t(gate.output)] = int(c.gates.size());
        for (int in : gate.inputs)
            c.readers[size_t(in)].push_back(int(c.gates.size()));
        c.gates.push_back(gate);
    }
    for (auto &r : c.readers) {
        // A gate with two pins on one net was entered twice for it. Each reader is kept once, and
        // the ordering below counts the pins itself.
        std::sort(r.begin(), r.end());
        r.erase(std::unique(r.begin(), r.end()), r.end());
    }

    // Each gate after those that feed it; a loop leaves some out.
    std::vector<int> waiting(c.gates.size(), 0);
    // Counts pins, not nets, and only those that a gate drives; pins on inputs or the rail are
    // ready from the start.
    for (size_t g = 0; g < c.gates.size(); ++g)
        for (int in : c.gates[g].inputs)
            waiting[g] += c.driver[size_t(in)] >= 0;
    std::vector<int> ready;
    for (size_t g = 0; g < c.gates.size(); ++g)
        if (!waiting[g])
            ready.push_back(int(g));
    while (!ready.empty()) {
        const int g = ready.back();
        ready.pop_back();
        c.order.push_back(g);
        // Takes off one for each pin on this output. A gate with both pins on the net waits for 2,
        // is listed once as a reader, and reaches 0 at its second pin, so it is queued once.
        for (int r : c.readers[size_t(c.gates[size_t(g)].output)])
            for (int in : c.gates[size_t(r)].inputs)
                if (in == c.gates[size_t(g)].output && --waiting[size_t(r)] == 0)
                    ready.push_back(r);
    }
    // Gates on a loop, and those fed by one, never get down to 0 and so are missing from the
    // order.
    c.loop = c.order.size() != c.gates.size();

    for (size_t l = 0; l < n.ledNodes.size(); ++l) {
        const int net = n.net[size_t(n.ledNodes[l])];
        // An LED counts as an output only if a gate drives its net and no input does, which leaves
        // out the LEDs of data lines and switched lines.
        if (c.driver[size_t(net)] >= 0 && c.inputOf[size_t(net)] < 0)
            c.outputs.push_back({net, int(l)});
    }
    // From the top of the drawing down, LEDs at one height keeping their order. Glitch::output,
    // Glitch::other and `never` hold places in this sorted list, not LED or net numbers.
    std::stable_sort(c.outputs.begin(), c.outputs.end(), [&](const Circuit::Output &a, const Circuit::Output &b) {
        return n.drawing.leds[size_t(a.led)].disc.rect.top() < n.drawing.leds[size_t(b.led)].disc.rect.top();
    });

    // Which outputs the logic never lets be High together, over every input setting.
    const size_t inputs = c.inputNets.size();
    // The bound keeps this to at most 2^15 = 32768 settlings. Bit i of s is the level of input i,
    // so with three inputs s = 5 sets inputs 0 and 2 High. In a decoder that raises one output at
    // a time, each pair of outputs ends up in `never`.
    if (!c.loop && inputs < 16 && c.outputs.size() > 1) {
        std::set<std::pair<int, int>> together;
        netlist::InputLevels levels(inputs);
        for (unsigned s = 0; s < (1u << inputs); ++s) {
            for (size_t i = 0; i < inputs; ++i)
                levels[i] = (s >> i) & 1u;
            const auto settled = settle(c, levels);
            for (size_t a = 0; a < c.outputs.size(); ++a)
                for (size_t b = a + 1; b < c.outputs.size(); ++b)
                    if (settled[size_t(c.outputs[a].net)] && settled[size_t(c.outputs[b].net)])
                        together.insert({int(a), int(b)});
        }
        for (size_t a = 0; a < c.outputs.size(); ++a)
            for (size_t b = a + 1; b < c.outputs.size(); ++b)
                if (!together.contains({int(a), int(b)}))
                    c.never.emplace_back(int(a), int(b));
    }
    return c;
}

// Gives the levels at rest, without delays. One pass is enough because c.order puts each gate
// after those that feed it. Inputs beyond the end of the given list count as Low, and gates that a
// loop kept out of the order leave their nets at the fixed level.
std::vector<signed char> settle(const Circuit &c, const netlist::InputLevels &inputs)
{
    std::vector<signed char> levels = c.fixed;
    for (size_t i = 0; i < c.inputNets.size(); ++i)
        levels[size_t(c.inputNets[i])] = static_cast<signed char>(i < inputs.size() && inputs[i]);
    for (int g : c.order)
        levels[size_t(c.gates[size_t(g)].output)] = static_cast<signed char>(gateLevel(c.gates[size_t(g)], levels));
    return levels;
}

// Replays the events on the start levels, those at t itself included, so at(0) already shows the
// toggle. Stopping at the first later event relies on the events being in time order, as propagate
// records them.
std::vector<signed char> Run::at(int t) const
{
    std::vector<signed char> levels = start;
    for (const Event &e : events) {
        if (e.time > t)
            break;
        levels[size_t(e.net)] = static_cast<signed char>(e.level);
    }
    return levels;
}

// Lists each net once, in the order of first change; toVcd takes its signals in this order.
std::vector<int> Run::changing() const
{
    std::vector<int> nets;
    for (const Event &e : events)
        if (std::find(nets.begin(), nets.end(), e.net) == nets.end())
            nets.push_back(e.net);
    return nets;
}

// Flips one input and leaves the rest. An index out of range flips nothing, and the run then has
// no events.
Run propagate(const Circuit &c, const netlist::InputLevels &before, int input, const Delays &delays)
{
    netlist::InputLevels after = before;
    after.resize(c.inputNets.size());
    if (input >= 0 && size_t(input) < after.size())
        after[size_t(input)] = !after[size_t(input)];
    return propagate(c, before, after, delays);
}

// Plays out the way from the settled state of `before` to `after`. In each instant the gates that
// read a changed net compute from the present levels and queue the result one delay ahead; then
// the earliest queued instant is applied. With a loop or no toggled input the run holds only its
// start levels. If several inputs toggle, run.input is just the first of them.
Run propagate(const Circuit &c, const netlist::InputLevels &before, const netlist::InputLevels &after,
              const Delays &delays)
{
    Run run;
    run.before = before;
    run.before.resize(c.inputNets.size());
    run.start = settle(c, run.before);
    std::vector<size_t> toggled;
    for (size_t i = 0; i < c.inputNets.size(); ++i)
        if ((i < after.size() && after[i]) != run.before[i])
            toggled.push_back(i);
    if (c.loop || toggled.empty())
        return run;
    run.input = int(toggled.front());

    // What each gate computed, by the time it reaches the gate's output: the gate, its level
    // and the change at its inputs that made it look again.
    struct Pending
    {
        int gate, level, cause;
    };
    std::map<int, std::vector<Pending>> queue;
    std::vector<signed char> levels = run.start;
    std::vector<int> changed; // events of the present instant
    auto change = [&](int net, int time, bool level, int cause) {
        levels[size_t(net)] = static_cast<signed char>(level);
        run.events.push_back({net, time, level, cause});
        changed.push_back(int(run.events.size()) - 1);
    };
    // Skips an input whose net has already left its old level. If two inputs on one net both go
    // from 0 to 1, the first makes the change and the second finds 1 where it expects 0, so the
    // net gets one event and not two.
    for (size_t i : toggled)
        if (levels[size_t(c.inputNets[i])] == run.before[i])
            change(c.inputNets[i], 0, !run.before[i], -1);
    for (int t = 0;;) {
        // The gates that see a change now look again; what they compute arrives one delay later.
        std::map<int, int> look; // gate -> the first change at its inputs
        // Gates look only after all changes of the instant are in, so a gate with two inputs
        // changing together computes once, from both new levels. try_emplace keeps the first of
        // the changes as the cause.
        for (int e : changed)
            for (int g : c.readers[size_t(run.events[size_t(e)].net)])
                look.try_emplace(g, e);
        for (const auto &[g, cause] : look) {
            const Circuit::Gate &gate = c.gates[size_t(g)];
            // The level is worked out now but arrives later, and nothing queued is taken back, so
            // a pulse shorter than the delay still passes: at delay 2, an input High from 3 to 4
            // gives an output High from 5 to 6.
            queue[t + delays.of(gate.function)].push_back({g, gateLevel(gate, levels), cause});
        }
        changed.clear();
        if (queue.empty() || queue.begin()->first > horizon(c))
            break;
        auto next = queue.begin();
        t = next->first;
        std::vector<Pending> arriving = std::move(next->second);
        queue.erase(next);
        // Events of one instant are recorded by net number, whatever the order in which the gates
        // computed them.
        std::sort(arriving.begin(), arriving.end(), [&](const Pending &a, const Pending &b) {
            return c.gates[size_t(a.gate)].output < c.gates[size_t(b.gate)].output;
        });
        // A result equal to the present level makes no event, so its readers do not look again and
        // the run dies out once nothing changes.
        for (const Pending &p : arriving)
            if (levels[size_t(c.gates[size_t(p.gate)].output)] != p.level)
                change(c.gates[size_t(p.gate)].output, t, p.level != 0, p.cause);
    }
    run.settled = run.events.empty() ? 0 : run.events.back().time;
    run.glitches = findGlitches(c, run);
    return run;
}

// Compares the changes of each output with its level before the toggle. No change or a single one
// is a clean answer to the toggle; an even number is a static glitch, an odd number from three up
// a dynamic one. Pairs of outputs from `never` are then checked for being High together.
std::vector<Glitch> findGlitches(const Circuit &c, const Run &run)
{
    std::vector<Glitch> found;
    for (size_t o = 0; o < c.outputs.size(); ++o) {
        const int net = c.outputs[o].net;
        const std::vector<int> times = changeTimes(run, net);
        const bool was = run.start[size_t(net)] != 0;
        if (times.size() >= 2 && times.size() % 2 == 0) {
            // Back where it was: each time away is one glitch.
            for (size_t i = 0; i + 1 < times.size(); i += 2) {
                Glitch g;
                g.kind = was ? Glitch::Static1 : Glitch::Static0;
                g.output = int(o);
                g.from = times[i];
                g.to = times[i + 1];
                meet(c, run, eventAt(run, net, g.from), eventAt(run, net, g.to), g);
                found.push_back(g);
            }
        } else if (times.size() >= 3) {
            // One entry covers the whole stretch, with times 2, 3 and 5 giving 3 changes from 2 to
            // 5. The paths are those of the last two changes only.
            Glitch g;
            g.kind = Glitch::Dynamic;
            g.output = int(o);
            g.from = times.front();
            g.to = times.back();
            g.changes = int(times.size());
            meet(c, run, eventAt(run, net, times[times.size() - 2]), eventAt(run, net, times.back()), g);
            found.push_back(g);
        }
    }
    for (const auto &[a, b] : c.never) {
        const int na = c.outputs[size_t(a)].net, nb = c.outputs[size_t(b)].net;
        std::vector<int> times = changeTimes(run, na);
        const std::vector<int> tb = changeTimes(run, nb);
        times.insert(times.end(), tb.begin(), tb.end());
        std::sort(times.begin(), times.end());
        times.erase(std::unique(times.begin(), times.end()), times.end());
        int from = -1;
        for (int t : times) {
            // Looks at the levels after all changes of t. If one output rises at 3 and the other
            // falls at 4, they overlap from 3 to 4; if both change at 3, there is no overlap.
            const auto levels = run.at(t);
            const bool both = levels[size_t(na)] && levels[size_t(nb)];
            if (both && from < 0) {
                from = t;
            } else if (!both && from >= 0) {
                Glitch g;
                g.kind = Glitch::Overlap;
                g.output = a;
                g.other = b;
                g.from = from;
                g.to = t;
                // The change that made both High, and the one that ended it.
                const int rose = std::max(eventAt(run, na, from), eventAt(run, nb, from));
                const int fell = std::max(eventAt(run, na, t), eventAt(run, nb, t));
                if (rose >= 0)
                    g.early = pathTo(run, rose);
                if (fell >= 0)
                    g.late = pathTo(run, fell);
                found.push_back(g);
                from = -1;
            }
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const Glitch &x, const Glitch &y) { return x.from < y.from; });
    return found;
}

// Tries each toggle from each state, then shortens the result in two steps: inputs that make no
// difference to a glitch are left unnamed, and rows that other rows cover are dropped. Four inputs
// mean 16 × 4 = 64 runs, and the bound below 16 inputs keeps the number in hand. A loop or a
// circuit without inputs gives an empty list.
std::vector<Hazard> hazards(const Circuit &c, const Delays &delays)
{
    std::vector<Hazard> list;
    const size_t inputs = c.inputNets.size();
    if (c.loop || inputs == 0 || inputs >= 16)
        return list;
    const unsigned states = 1u << inputs;
    auto levelsOf = [&](unsigned s) {
        netlist::InputLevels levels(inputs);
        for (size_t i = 0; i < inputs; ++i)
            levels[i] = (s >> i) & 1u;
        return levels;
    };
    // The glitches of every toggle from every state, once.
    std::vector<std::vector<Glitch>> glitches(size_t(states) * inputs);
    for (unsigned s = 0; s < states; ++s)
        for (size_t i = 0; i < inputs; ++i)
            glitches[s * inputs + i] = propagate(c, levelsOf(s), int(i), delays).glitches;
    auto has = [&](unsigned s, size_t i, const Glitch &g) {
        const auto &found = glitches[s * inputs + i];
        return std::find(found.begin(), found.end(), g) != found.end();
    };

    std::set<std::tuple<size_t, unsigned, unsigned, int, int, int, int, int>> seen; // input, free, state, glitch
    for (size_t i = 0; i < inputs; ++i) {
        for (unsigned s = 0; s < states; ++s) {
            for (const Glitch &g : glitches[s * inputs + i]) {
                // Leave out each other input, in their order, while the glitch holds for both its levels.
                unsigned free = 1u << i;
                // `free` marks the inputs that need no naming. Say input 0 toggles in state 010,
                // written with input 2 first. Freeing input 1 asks for the same glitch in states
                // 000 and 010; if both have it, freeing input 2 as well asks for it in 000, 010,
                // 100 and 110. The level of the toggled input stays fixed, because its rise and
                // its fall are separate hazards.
                for (size_t j = 0; j < inputs; ++j) {
                    if (j == i)
                        continue;
                    const unsigned wider = free | (1u << j);
                    bool holds = true;
                    for (unsigned t = 0; t < states && holds; ++t)
                        if ((t & ~wider) == (s & ~wider) && ((t >> i) & 1u) == ((s >> i) & 1u))
                            holds = has(t, i, g);
                    if (holds)
                        free = wider;
                }
                const unsigned base = s & ~free;
                // States that differ only in free inputs lead to the same row, which is entered
                // once. The toggled input is itself free, so its level is put back into the key to
                // keep rise and fall apart.
                if (!seen.insert({i, free, base | (s & (1u << i)), int(g.kind), g.output, g.other, g.from, g.to})
                         .second)
                    continue;
                Hazard h;
                h.input = int(i);
                h.from = (s >> i) & 1u;
                // Holds the levels of all inputs in the state first found; only those flagged in
                // `named` are conditions of the row.
                h.levels = levelsOf(s);
                h.glitch = g;
                for (size_t j = 0; j < inputs; ++j)
                    h.named.push_back(!((free >> j) & 1u));
                list.push_back(h);
            }
        }
    }
    // A row whose every setting another row already names says nothing new: the one named by
    // more inputs goes.
    auto holds = [&](const Hazard &h, unsigned s) {
        // Tells whether setting s belongs to the row: the toggled input stands at the level it
        // starts from, and each named input at its level.
        if (((s >> h.input) & 1u) != unsigned(h.from))
            return false;
        for (size_t j = 0; j < inputs; ++j)
            if (h.named[j] && ((s >> j) & 1u) != unsigned(h.levels[j]))
                return false;
        return true;
    };
    std::vector<bool> dropped(list.size(), false);
    std::vector<size_t> order(list.size());
    std::iota(order.begin(), order.end(), size_t(0));
    auto names = [&](size_t a) { return std::count(list[a].named.begin(), list[a].named.end(), true); };
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return names(a) > names(b); });
    // Several rows may cover one together, each taking some of its settings. Dropped rows no
    // longer count as cover, and the flag is set before the next row is looked at; otherwise two
    // rows covering each other would both go.
    for (size_t a : order) {
        bool covered = true;
        for (unsigned s = 0; s < states && covered; ++s) {
            if (!holds(list[a], s))
                continue;
            bool other = false;
            for (size_t b = 0; b < list.size() && !other; ++b)
                other = b != a && !dropped[b] && list[b].input == list[a].input && list[b].glitch == list[a].glitch
                        && holds(list[b], s);
            covered = other;
        }
        dropped[a] = covered;
    }
    std::vector<Hazard> kept;
    for (size_t a = 0; a < list.size(); ++a)
        if (!dropped[a])
            kept.push_back(list[a]);
    return kept;
}

// Lowers a digit that follows a letter, a combining mark or a digit already lowered: "Y3" becomes
// "Y₃" and in "A10" both digits go down, while a name that starts with "10" keeps them. Only ASCII
// digits are replaced; other characters pass unchanged.
QString shownName(const QString &plain)
{
    QString shown;
    for (qsizetype k = 0; k < plain.size(); ++k) {
        const QChar ch = plain[k];
        if (ch.isDigit() && ch.unicode() < 128 && k > 0 && (isLetter(plain[k - 1]) || shown.back().unicode() >= 0x2080))
            shown += Subscripts[size_t(ch.digitValue())];
        else
            shown += ch;
    }
    return shown;
}

// The glitch holds places in c.outputs, so it must come from a run of this same circuit.
QString describe(const Circuit &c, const Glitch &g)
{
    const QString out = shownName(c.names[size_t(c.outputs[size_t(g.output)].net)]);
    switch (g.kind) {
    case Glitch::Static0:
        return Texts::tr("%1: static-0 hazard, 1 from t = %2 to t = %3").arg(out).arg(g.from).arg(g.to);
    case Glitch::Static1:
        return Texts::tr("%1: static-1 hazard, 0 from t = %2 to t = %3").arg(out).arg(g.from).arg(g.to);
    case Glitch::Dynamic:
        return Texts::tr("%1: dynamic hazard, %2 changes from t = %3 to t = %4")
            .arg(out)
            .arg(g.changes)
            .arg(g.from)
            .arg(g.to);
    case Glitch::Overlap:
        return Texts::tr("%1 and %2 both High from t = %3 to t = %4")
            .arg(out, shownName(c.names[size_t(c.outputs[size_t(g.other)].net)]))
            .arg(g.from)
            .arg(g.to);
    }
    return {};
}

QString settledText(int time) { return Texts::tr("settled at t = %1").arg(time); }

QString describe(const Circuit &c, const Hazard &h)
{
    // The named inputs in their order, those in a row at one level joined: "S₁ = 0, I₁ = I₀ = 1".
    QStringList groups;
    QStringList run;
    int runLevel = -1;
    auto close = [&]() {
        if (!run.isEmpty())
            groups << QStringLiteral("%1 = %2").arg(run.join(QStringLiteral(" = "))).arg(runLevel);
        run.clear();
    };
    for (size_t j = 0; j < h.named.size(); ++j) {
        // An unnamed input does not end a group: named inputs on either side of it that share a
        // level are still joined.
        if (!h.named[j] || int(j) == h.input)
            continue;
        const int level = h.levels[j];
        // Closes the group before runLevel changes, since close() writes the old level. At the
        // first input the group is empty and nothing is written.
        if (level != runLevel)
            close();
        runLevel = level;
        run << shownName(c.inputLines[j]);
    }
    close();
    const QString toggle =
        QStringLiteral("%1 %2 → %3").arg(shownName(c.inputLines[size_t(h.input)])).arg(int(h.from)).arg(int(!h.from));
    const Glitch &g = h.glitch;
    const QString out = shownName(c.names[size_t(c.outputs[size_t(g.output)].net)]);
    const int lasts = g.to - g.from;
    QString effect;
    switch (g.kind) {
    case Glitch::Static0: effect = Texts::tr("%1 makes %2 rise for %3").arg(toggle, out).arg(lasts); break;
    case Glitch::Static1: effect = Texts::tr("%1 makes %2 fall for %3").arg(toggle, out).arg(lasts); break;
    case Glitch::Dynamic: effect = Texts::tr("%1 makes %2 change %3 times").arg(toggle, out).arg(g.changes); break;
    case Glitch::Overlap:
        effect = Texts::tr("%1 makes %2 and %3 both High for %4")
                     .arg(toggle, out, shownName(c.names[size_t(c.outputs[size_t(g.other)].net)]))
                     .arg(lasts);
        break;
    }
    return groups.isEmpty() ? effect : QStringLiteral("%1: %2").arg(groups.join(QStringLiteral(", ")), effect);
}

// Writes the header, the declarations, the levels at t = 0 and then the changes in time order.
// Only nets that change in the run are declared, so a run without events gives a dump without
// signals.
QByteArray toVcd(const Circuit &c, const Run &run, const QString &module)
{
    // VCD names are words without spaces: subscripts plain, an overbar (a combining mark or a
    // letter with a circumflex) written as a trailing "_n".
    auto vcdName = [](const QString &name) {
        // Form D splits a letter with a circumflex into the letter and a combining mark, so the
        // one test below catches both ways of writing a negation: "Ŷ2" becomes "Y2_n". Other
        // characters outside printable ASCII, spaces and '$' become '_'.
        const QString d = name.normalized(QString::NormalizationForm_D);
        QString plain;
        bool negated = false;
        for (QChar ch : d) {
            if (ch.category() == QChar::Mark_NonSpacing)
                negated = true;
            else if (ch.unicode() > 32 && ch.unicode() < 127 && ch != QLatin1Char('$'))
                plain += ch;
            else
                plain += QLatin1Char('_');
        }
        return (negated ? plain + QStringLiteral("_n") : plain).toLatin1();
    };
    const std::vector<int> nets = run.changing();
    std::vector<QByteArray> ids;
    for (size_t k = 0; k < nets.size(); ++k) {
        QByteArray id;
        // Counts through the 94 printable characters from '!' to '~', adding a place when they run
        // out. Signal 93 is "~"; for 94 the last place is '!' and 94 / 94 - 1 = 0 gives another
        // '!' before it, so "!!". The - 1 keeps the two-character codes from skipping those that
        // begin with '!'.
        for (size_t v = k;; v = v / 94 - 1) {
            id.prepend(char('!' + v % 94));
            if (v < 94)
                break;
        }
        ids.push_back(id);
    }
    QByteArray out;
    out += "$version Kelvaro $end\n";
    out += "$comment One time unit is one gate delay; t = 0 is the toggle";
    if (run.input >= 0)
        out += " of " + vcdName(c.inputLines[size_t(run.input)]);
    out += ". $end\n";
    out += "$timescale 1 ns $end\n";
    out += "$scope module " + vcdName(module) + " $end\n";
    for (size_t k = 0; k < nets.size(); ++k)
        out += "$var wire 1 " + ids[k] + ' ' + vcdName(c.names[size_t(nets[k])]) + " $end\n";
    out += "$upscope $end\n$enddefinitions $end\n";
    // at(0) includes the toggle, so the dump opens with the levels just after it; for that reason
    // the loop below passes over the events of time 0.
    const std::vector<signed char> first = run.at(0);
    out += "#0\n$dumpvars\n";
    for (size_t k = 0; k < nets.size(); ++k)
        out += (first[size_t(nets[k])] ? '1' : '0') + ids[k] + '\n';
    out += "$end\n";
    int time = 0;
    for (const Event &e : run.events) {
        if (e.time == 0)
            continue;
        // Events of one instant stand together, so each time is written once, ahead of its
        // changes.
        if (e.time != time) {
            time = e.time;
            out += '#' + QByteArray::number(time) + '\n';
        }
        const size_t k = size_t(std::find(nets.begin(), nets.end(), e.net) - nets.begin());
        out += (e.level ? '1' : '0') + ids[k] + '\n';
    }
    return out;
}

} // namespace propagation
