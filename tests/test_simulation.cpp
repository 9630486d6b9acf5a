// SPDX-License-Identifier: GPL-3.0-or-later
// A window's simulation: one evaluation per click, whatever views are on (the trace's flips
// apart), its levels settled in order, and every view agreeing with it and with the drawing
// after random clicks.
#include "app/circuittable.h"
#include "common/circuitwindow.h"
#include "common/signalview.h"
#include "common/simulation.h"
#include "common/traceview.h"
#include "platform/part.h"
#include "platform/sceneview.h"
#include "platform/shape.h"
#include "support/dialogs.h"
#include "support/parts.h"
#include "support/showing.h"
#include <QAccessible>
#include <QRandomGenerator>
#include <QtTest>
#include <memory>

namespace {

std::unique_ptr<CircuitWindow> make(int row)
{
    return std::unique_ptr<CircuitWindow>(static_cast<CircuitWindow *>(circuitTable()[size_t(row)].window.make()));
}

// What a user clicks to flip an input: its switch's click target, or its data LED.
QByteArray clickOf(const netlist::Netlist &n, const netlist::Input &in)
{
    if (in.sw >= 0)
        return n.drawing.targets[size_t(n.switches[size_t(in.sw)].target)].name.toLatin1();
    return n.drawing.leds[size_t(in.led)].shape->objectName().toLatin1();
}

// The input levels as the drawing shows them: the oracle the window's records are held against.
netlist::InputLevels drawnInputs(const netlist::Netlist &n)
{
    netlist::InputLevels levels;
    for (const netlist::Input &in : n.inputs)
        levels.push_back(in.led >= 0 && netlist::isLit(n.drawing.leds[size_t(in.led)].shape));
    return levels;
}

// The net of the output the trace follows.
int tracedNet(const CircuitWindow *w)
{
    const Simulation &sim = w->simulation();
    for (int l : sim.outputLeds())
        if (sim.netlist().ledName(l) == w->traceView()->output())
            return sim.ledNet(l);
    return -1;
}

void setViews(bool levels, bool row, bool trace)
{
    ViewSettings::instance().setLevelsShown(levels);
    ViewSettings::instance().setRowMarked(row);
    ViewSettings::instance().setTraced(trace);
}

class TestSimulation : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { setViews(false, false, false); }

    void oneEvaluationPerClick_data()
    {
        QTest::addColumn<int>("row");
        for (int r = 0; r < kCircuitCount; ++r)
            QTest::newRow(circuitTable()[size_t(r)].window.name) << r;
    }

    // With levels, the row and the trace on, and a screen reader reading every gate, one click
    // evaluates the circuit once, and the trace flips only the inputs of its cone.
    void oneEvaluationPerClick()
    {
        QFETCH(int, row);
        std::unique_ptr<CircuitWindow> w = make(row);
        setViews(true, true, true);
        whileShown(w.get(), [&] {
            Simulation &sim = w->simulation();
            const netlist::Netlist &n = sim.netlist();
            QVERIFY(w->traceView()->shown());
            const std::vector<int> cone = netlist::cone(n, tracedNet(w.get())).inputs;
            for (size_t i = 0; i < n.inputs.size(); ++i) {
                const int before = sim.evaluations(), flipsBefore = sim.flipEvaluations();
                closingDialogs([&] { clickPart(w.get(), clickOf(n, n.inputs[i]).constData()); });
                for (Part *p : drawnParts(w.get()))
                    if (p->is(PartKind::Gate))
                        QVERIFY(!w->view()->nameOf(p).isEmpty());
                QCOMPARE(sim.evaluations() - before, 1);
                QCOMPARE(sim.flipEvaluations() - flipsBefore, int(cone.size()));
            }
        });
    }

    // Each gate's inputs settle before its output: the order a propagation in time walks.
    void settledInOrder()
    {
        for (int row = 0; row < kCircuitCount; ++row) {
            std::unique_ptr<CircuitWindow> w = make(row);
            const Simulation &sim = w->simulation();
            const netlist::Netlist &n = sim.netlist();
            const netlist::Levels &lv = sim.levels();
            QCOMPARE(int(lv.settled.size()),
                     int(std::count_if(lv.level.begin(), lv.level.end(), [](signed char v) { return v >= 0; })));
            auto place = [&](int node) {
                const int live = lv.netOf[size_t(n.net[size_t(node)])];
                return std::find(lv.settled.begin(), lv.settled.end(), live) - lv.settled.begin();
            };
            for (const netlist::Gate &g : n.gates)
                for (int pin : g.inputs)
                    QVERIFY2(place(pin) < place(g.output), circuitTable()[size_t(row)].window.name);
        }
    }

    void viewsAgree_data()
    {
        QTest::addColumn<int>("row");
        for (int r = 0; r < kCircuitCount; ++r)
            QTest::newRow(circuitTable()[size_t(r)].window.name) << r;
    }

    // After each of many random clicks the model holds the levels the drawing shows, and the
    // wires, the row, the trace and the LEDs say what it holds.
    void viewsAgree()
    {
        QFETCH(int, row);
        std::unique_ptr<CircuitWindow> w = make(row);
        setViews(true, true, true);
        QRandomGenerator random(uint(row) + 36);
        whileShown(w.get(), [&] {
            const Simulation &sim = w->simulation();
            const netlist::Netlist &n = sim.netlist();
            for (int click = 0; click < 40; ++click) {
                const netlist::Input &in = n.inputs[size_t(random.bounded(int(n.inputs.size())))];
                closingDialogs([&] { clickPart(w.get(), clickOf(n, in).constData()); });
                const netlist::InputLevels drawn = drawnInputs(n);
                QCOMPARE(sim.inputs(), drawn);
                const netlist::Levels lv = netlist::evaluate(n, drawn);
                std::vector<QString> high;
                for (int net = 0; net < n.netCount; ++net)
                    if (lv.ofNet(net) == 1)
                        high.push_back(sim.netName(net));
                QCOMPARE(w->signalView()->highNets(), high);
                QCOMPARE(w->signalView()->markedRow(),
                         netlist::presentRow(sim.table(), netlist::inputLevels(n, drawn)));
                QCOMPARE(w->readout().presentRow(), w->signalView()->markedRow());
                // Every output LED the logic procedure drives shows the model's level.
                for (int l : sim.outputLeds())
                    QCOMPARE(netlist::isLit(n.drawing.leds[size_t(l)].shape), sim.ledHigh(l));
                // The trace frames what flipping each input, one at a time, would change.
                std::vector<QString> sensitive;
                for (int i : netlist::sensitiveInputs(n, tracedNet(w.get()), drawn))
                    sensitive.push_back(n.inputs[size_t(i)].line);
                QCOMPARE(w->traceView()->sensitiveInputs(), sensitive);
            }
        });
    }
};

} // namespace

QTEST_MAIN(TestSimulation)
#include "test_simulation.moc"
