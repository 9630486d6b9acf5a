// SPDX-License-Identifier: GPL-3.0-or-later
// The propagation in time: every toggle of every window against a time-stepped reference over
// the netlist, the multiplexer's static-1 hazard and the decoder's and demultiplexer's overlap by
// their times and paths, the hazard lists, and the Value Change Dump read back, by a reader of
// our own and through GTKWave's converters.
#include "common/propagation.h"
#include "support/windowdrive.h"
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <map>

using namespace propagation;

namespace {

// A time-stepped reference: at each instant a gate's output is its function of its inputs one
// delay before (before the toggle: the settled levels); everything else is what the netlist's
// own evaluation gives for the inputs of that instant.
std::vector<Event> reference(const netlist::Netlist &n, const netlist::InputLevels &before, int input, const Delays &d)
{
    netlist::InputLevels after = before;
    after[size_t(input)] = !after[size_t(input)];
    const netlist::Levels lb = netlist::evaluate(n, before), la = netlist::evaluate(n, after);
    const int horizon = int(n.gates.size()) * Delays::kMax + 2;
    std::vector<const netlist::Gate *> driver(size_t(n.netCount), nullptr);
    for (const netlist::Gate &g : n.gates)
        driver[size_t(n.net[size_t(g.output)])] = &g;
    // history[t + 1][net]: the level at instant t.
    std::vector<std::vector<int>> history(size_t(horizon) + 2, std::vector<int>(size_t(n.netCount)));
    for (int net = 0; net < n.netCount; ++net)
        history[0][size_t(net)] = lb.ofNet(net);
    std::vector<Event> events;
    for (int t = 0; t <= horizon; ++t) {
        for (int net = 0; net < n.netCount; ++net) {
            int v = la.ofNet(net);
            if (const netlist::Gate *g = driver[size_t(net)]) {
                const GateFunction f = n.drawing.gates[size_t(g->drawing)].symbol->function;
                const int then = t - d.of(f);
                if (then < 0) {
                    v = history[0][size_t(net)];
                } else {
                    v = f == GateFunction::And;
                    for (int pin : g->inputs) {
                        const int in = history[size_t(then) + 1][size_t(n.net[size_t(pin)])];
                        v = f == GateFunction::And ? (v & in) : (v | in);
                    }
                    if (f == GateFunction::Not)
                        v = !v;
                }
            }
            history[size_t(t) + 1][size_t(net)] = v;
            if (v != history[size_t(t)][size_t(net)])
                events.push_back({net, t, v != 0});
        }
    }
    return events;
}

netlist::InputLevels levelsOf(unsigned state, size_t count)
{
    netlist::InputLevels levels(count);
    for (size_t i = 0; i < count; ++i)
        levels[i] = (state >> i) & 1u;
    return levels;
}

struct Fixture
{
    std::unique_ptr<CircuitWindow> window;
    const netlist::Netlist *netlist = nullptr;
    Circuit circuit;

    explicit Fixture(Window w) : window(makeWindow(w))
    {
        netlist = &window->netlist();
        circuit = compile(*netlist, window->simulation().netNames());
    }
    int input(const char *line) const
    {
        const auto &lines = circuit.inputLines;
        const auto it = std::find(lines.begin(), lines.end(), QString::fromLatin1(line));
        if (it == lines.end())
            qFatal("%s has no input %s", qPrintable(window->objectName()), line);
        return int(it - lines.begin());
    }
    int output(const char *line) const
    {
        for (size_t o = 0; o < circuit.outputs.size(); ++o)
            if (circuit.names[size_t(circuit.outputs[o].net)] == QLatin1String(line))
                return int(o);
        qFatal("%s has no output %s", qPrintable(window->objectName()), line);
    }
    // The inputs named High, the others Low.
    netlist::InputLevels high(std::initializer_list<const char *> lines) const
    {
        netlist::InputLevels levels(circuit.inputLines.size());
        for (const char *line : lines)
            levels[size_t(input(line))] = true;
        return levels;
    }
    QStringList names(const std::vector<int> &nets) const
    {
        QStringList list;
        for (int net : nets)
            list << circuit.names[size_t(net)];
        return list;
    }
};

// A Value Change Dump of one-bit wires read back: each variable's name, its initial value, and
// each change at its time, in the order written.
struct Dump
{
    std::map<QString, QString> names; // id -> name
    std::map<QString, int> initial;
    std::vector<std::tuple<int, QString, int>> changes; // time, name, level
    QString error;
};
Dump readVcd(const QString &text)
{
    Dump d;
    const QStringList tokens = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    int time = -1;
    bool dumpvars = false, definitions = true;
    for (qsizetype k = 0; k < tokens.size() && d.error.isEmpty(); ++k) {
        const QString &t = tokens[k];
        if (definitions) {
            if (t == QLatin1String("$var")) {
                if (k + 5 >= tokens.size() || tokens[k + 1] != QLatin1String("wire")
                    || tokens[k + 2] != QLatin1String("1") || tokens[k + 5] != QLatin1String("$end"))
                    d.error = QStringLiteral("not a one-bit wire at token %1").arg(k);
                else
                    d.names[tokens[k + 3]] = tokens[k + 4];
                k += 5;
            } else if (t == QLatin1String("$enddefinitions")) {
                definitions = false;
            }
            continue;
        }
        if (t.startsWith('#')) {
            const int next = t.mid(1).toInt();
            if (next < time)
                d.error = QStringLiteral("time %1 after %2").arg(next).arg(time);
            time = next;
        } else if (t == QLatin1String("$dumpvars")) {
            dumpvars = true;
        } else if (t == QLatin1String("$end")) {
            dumpvars = false;
        } else if (t.size() >= 2 && (t[0] == '0' || t[0] == '1') && d.names.contains(t.mid(1))) {
            if (dumpvars || time == 0)
                d.initial[d.names[t.mid(1)]] = t[0] == '1';
            else
                d.changes.emplace_back(time, d.names[t.mid(1)], t[0] == '1');
        } else {
            d.error = QStringLiteral("unknown value change %1").arg(t);
        }
    }
    return d;
}

} // namespace

class TestPropagation : public QObject
{
    Q_OBJECT

private slots:
    void matchesReference_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<int>("notDelay");
        for (Window w : kWindows) {
            QTest::addRow("%s", windowTag(w)) << w << 1;
            QTest::addRow("%s, inverter at 2", windowTag(w)) << w << 2;
        }
        QTest::addRow("4x1, AND at 3, OR at 5") << Window::Mult41 << 0;
    }
    // Every single toggle from every input state: the same changes at the same instants, the
    // settled levels those of the netlist's evaluation before and after.
    void matchesReference()
    {
        QFETCH(Window, window);
        QFETCH(int, notDelay);
        const Fixture f(window);
        QVERIFY(!f.circuit.loop);
        Delays d;
        if (notDelay)
            d.notGate = notDelay;
        else
            d = {1, 3, 5};
        const size_t inputs = f.circuit.inputLines.size();
        QVERIFY(inputs > 0 && inputs < 12);
        int runs = 0;
        for (unsigned s = 0; s < (1u << inputs); ++s) {
            const netlist::InputLevels before = levelsOf(s, inputs);
            const netlist::Levels settled = netlist::evaluate(*f.netlist, before);
            for (size_t i = 0; i < inputs; ++i) {
                const Run run = propagate(f.circuit, before, int(i), d);
                const std::vector<Event> expected = reference(*f.netlist, before, int(i), d);
                if (run.events != expected)
                    QFAIL(qPrintable(QStringLiteral("%1, state %2, toggle %3: %4 changes, the reference %5")
                                         .arg(windowTag(window))
                                         .arg(s)
                                         .arg(f.circuit.inputLines[i])
                                         .arg(run.events.size())
                                         .arg(expected.size())));
                netlist::InputLevels after = before;
                after[i] = !after[i];
                const netlist::Levels end = netlist::evaluate(*f.netlist, after);
                const auto first = run.at(-1), last = run.at(run.settled);
                for (int net = 0; net < f.circuit.netCount; ++net) {
                    QCOMPARE(int(first[size_t(net)]), settled.ofNet(net));
                    QCOMPARE(int(last[size_t(net)]), end.ofNet(net));
                }
                QCOMPARE(run.settled, expected.empty() ? 0 : expected.back().time);
                ++runs;
            }
        }
        QCOMPARE(runs, int(inputs) << inputs);
    }

    // S₁ = 0, I₁ = I₀ = 1, S₀ 1 → 0: Y falls for one delay where the inverted S₀ reaches the AND
    // of I₀ a delay after S₀ has closed the AND of I₁; with the inverter at 2 for two.
    void multiplexerHazard_data()
    {
        QTest::addColumn<int>("notDelay");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("settled");
        QTest::newRow("default") << 1 << 3 << 3;
        QTest::newRow("inverter at 2") << 2 << 4 << 4;
    }
    void multiplexerHazard()
    {
        QFETCH(int, notDelay);
        QFETCH(int, to);
        QFETCH(int, settled);
        const Fixture f(Window::Mult41);
        Delays d;
        d.notGate = notDelay;
        const Run run = propagate(f.circuit, f.high({"S0", "I1", "I0"}), f.input("S0"), d);
        QCOMPARE(run.settled, settled);
        std::vector<Glitch> atY;
        for (const Glitch &g : run.glitches)
            if (g.output == f.output("Y"))
                atY.push_back(g);
        QCOMPARE(atY.size(), size_t(1));
        const Glitch &g = atY.front();
        QCOMPARE(int(g.kind), int(Glitch::Static1));
        QCOMPARE(g.from, 2);
        QCOMPARE(g.to, to);
        QCOMPARE(describe(f.circuit, g), QStringLiteral("Y: static-1 hazard, 0 from t = 2 to t = %1").arg(to));
        QCOMPARE(settledText(run.settled), QStringLiteral("settled at t = %1").arg(settled));
        // The two paths meet at the OR gate: S₀ straight to the AND of I₁, and through the inverter.
        QVERIFY(g.gate >= 0);
        QCOMPARE(f.circuit.names[size_t(f.circuit.gates[size_t(g.gate)].output)], QStringLiteral("Y"));
        QCOMPARE(f.names(g.early), QStringList({"S0", "Y1"}));
        QCOMPARE(f.names(g.late), QStringList({"S0", "\u015C0", "Y0"}));
        // Y₁ and Y₀ are the ANDs' outputs, never High together; this way round they are not.
        for (const Glitch &other : run.glitches)
            QVERIFY(other.kind != Glitch::Overlap);
    }

    // Toggling A₀ (or S₀) from 0 with the enable (or the data) High lights Y₁ a delay before Y₀
    // goes dark; the way back leaves a gap, no overlap.
    void overlap_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QString>("select");
        QTest::addColumn<QString>("enable");
        QTest::newRow("2-to-4 decoder") << Window::Dec24 << "A0"
                                        << "E";
        QTest::newRow("1x4 demultiplexer") << Window::Demult14 << "S0"
                                           << "I";
        QTest::newRow("4x1 multiplexer's ANDs") << Window::Mult41 << "S0"
                                                << "I1";
    }
    void overlap()
    {
        QFETCH(Window, window);
        QFETCH(QString, select);
        QFETCH(QString, enable);
        const Fixture f(window);
        netlist::InputLevels before = f.high({qPrintable(enable)});
        if (window == Window::Mult41)
            before[size_t(f.input("I0"))] = true;
        const Run run = propagate(f.circuit, before, f.input(qPrintable(select)), {});
        std::vector<Glitch> overlaps;
        for (const Glitch &g : run.glitches)
            if (g.kind == Glitch::Overlap)
                overlaps.push_back(g);
        QCOMPARE(overlaps.size(), size_t(1));
        const Glitch &g = overlaps.front();
        QCOMPARE(QSet<int>({g.output, g.other}), QSet<int>({f.output("Y1"), f.output("Y0")}));
        QCOMPARE(g.from, 1);
        QCOMPARE(g.to, 2);
        QCOMPARE(describe(f.circuit, g), QStringLiteral("Y\u2081 and Y\u2080 both High from t = 1 to t = 2"));
        QCOMPARE(f.names(g.early).join(' '), select + " Y1");
        QCOMPARE(f.names(g.late).join(' '), select + (select == "A0" ? " \u00C20 Y0" : " \u015C0 Y0"));

        before[size_t(f.input(qPrintable(select)))] = true;
        for (const Glitch &back : propagate(f.circuit, before, f.input(qPrintable(select)), {}).glitches)
            QVERIFY(back.kind != Glitch::Overlap);
    }

    // The lists of a whole window: the multiplexer's rows, the named inputs only those that keep
    // the glitch; the 8-to-3 encoder's none, each output being one OR gate of the inputs.
    void hazardList()
    {
        const Fixture mux(Window::Mult41);
        QStringList texts;
        for (const Hazard &h : hazards(mux.circuit, {}))
            texts << describe(mux.circuit, h);
        QVERIFY2(
            texts.contains(QStringLiteral("S\u2081 = 0, I\u2081 = I\u2080 = 1: S\u2080 1 \u2192 0 makes Y fall for 1")),
            qPrintable(texts.join('\n')));
        QVERIFY2(
            texts.contains(QStringLiteral(
                "S\u2081 = 0, I\u2081 = I\u2080 = 1: S\u2080 0 \u2192 1 makes Y\u2081 and Y\u2080 both High for 1")),
            qPrintable(texts.join('\n')));
        QCOMPARE(texts.removeDuplicates(), 0);
        // No row whose settings the others name already.
        QVERIFY2(!texts.contains(QStringLiteral(
                     "I\u2083 = I\u2082 = I\u2081 = I\u2080 = 1: S\u2081 1 \u2192 0 makes Y fall for 1")),
                 qPrintable(texts.join('\n')));
        QCOMPARE(texts.size(), 8);
        // Every toggle that makes a glitch is in a row.
        const size_t count = mux.circuit.inputLines.size();
        const std::vector<Hazard> rows = hazards(mux.circuit, {});
        for (unsigned s = 0; s < (1u << count); ++s)
            for (size_t i = 0; i < count; ++i)
                for (const Glitch &g : propagate(mux.circuit, levelsOf(s, count), int(i), {}).glitches) {
                    const bool listed = std::any_of(rows.begin(), rows.end(), [&](const Hazard &h) {
                        bool fits = h.input == int(i) && h.glitch == g && ((s >> i) & 1u) == unsigned(h.from);
                        for (size_t j = 0; j < count; ++j)
                            fits = fits && (!h.named[j] || ((s >> j) & 1u) == unsigned(h.levels[j]));
                        return fits;
                    });
                    QVERIFY2(listed, qPrintable(QStringLiteral("state %1, toggle %2").arg(s).arg(i)));
                }
        // Every row holds for every setting of the inputs it does not name.
        for (const Hazard &h : hazards(mux.circuit, {})) {
            const size_t inputs = h.named.size();
            for (unsigned s = 0; s < (1u << inputs); ++s) {
                netlist::InputLevels levels = levelsOf(s, inputs);
                bool fits = levels[size_t(h.input)] == h.from;
                for (size_t j = 0; j < inputs; ++j)
                    fits = fits && (!h.named[j] || levels[j] == h.levels[j]);
                if (!fits)
                    continue;
                const auto found = propagate(mux.circuit, levels, h.input, {}).glitches;
                QVERIFY2(std::find(found.begin(), found.end(), h.glitch) != found.end(),
                         qPrintable(describe(mux.circuit, h)));
            }
        }

        QVERIFY(hazards(Fixture(Window::Enc83).circuit, {}).empty());
        QVERIFY(hazards(Fixture(Window::Enc83).circuit, {2, 1, 1}).empty());
    }

    // The dump read back: its header says what a time unit is, every changing line is a variable,
    // the initial values are the levels at t = 0 and the changes come at their instants.
    void vcd()
    {
        const Fixture f(Window::Mult41);
        const Run run = propagate(f.circuit, f.high({"S0", "I1", "I0"}), f.input("S0"), {});
        const QString text = QString::fromLatin1(toVcd(f.circuit, run, QStringLiteral("multiplexer 4x1")));
        QVERIFY(text.contains(QStringLiteral("$comment One time unit is one gate delay")));
        QVERIFY(text.contains(QStringLiteral("$timescale 1 ns $end")));
        QVERIFY(text.contains(QStringLiteral("$scope module multiplexer_4x1 $end")));

        const Dump dump = readVcd(text);
        QVERIFY2(dump.error.isEmpty(), qPrintable(dump.error));
        const auto &[names, initial, changes, error] = dump;
        QCOMPARE(names.size(), run.changing().size());
        const auto atZero = run.at(0);
        for (int net : run.changing()) {
            const QString name = net == f.circuit.inputNets[size_t(f.input("S0"))] ? "S0"
                                 : f.circuit.names[size_t(net)] == "\u015C0"       ? "S0_n"
                                                                                   : f.circuit.names[size_t(net)];
            QVERIFY2(initial.contains(name), qPrintable(name));
            QCOMPARE(initial.at(name), int(atZero[size_t(net)]));
        }
        std::vector<std::tuple<int, QString, int>> expected;
        for (const Event &e : run.events)
            if (e.time > 0)
                expected.emplace_back(
                    e.time, f.circuit.names[size_t(e.net)] == "\u015C0" ? "S0_n" : f.circuit.names[size_t(e.net)],
                    e.level);
        QCOMPARE(changes, expected);
        QCOMPARE(std::get<0>(changes.back()), 3);

        // GTKWave reads it: its vcd2fst converts the dump, and fst2vcd gives back the same lines,
        // levels and changes.
#ifdef _WIN32
        QSKIP("GTKWave's vcd2fst, which reads the dump back, is the Linux build's");
#endif
        QTemporaryDir dir;
        const QString vcd = dir.filePath(QStringLiteral("mux.vcd")), fst = dir.filePath(QStringLiteral("mux.fst"));
        QFile file(vcd);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toLatin1());
        file.close();
        QProcess convert;
        convert.start(QStringLiteral("vcd2fst"), {vcd, fst});
        QVERIFY2(convert.waitForFinished(20000), "vcd2fst (Debian's gtkwave) did not run");
        QCOMPARE(convert.exitCode(), 0);
        QProcess back;
        back.start(QStringLiteral("fst2vcd"), {fst});
        QVERIFY2(back.waitForFinished(20000), "fst2vcd (Debian's gtkwave) did not run");
        QCOMPARE(back.exitCode(), 0);
        const Dump again = readVcd(QString::fromLatin1(back.readAllStandardOutput()));
        QVERIFY2(again.error.isEmpty(), qPrintable(again.error));
        QCOMPARE(again.initial, initial);
        QCOMPARE(again.changes, changes);
    }
};

QTEST_MAIN(TestPropagation)
#include "test_propagation.moc"
