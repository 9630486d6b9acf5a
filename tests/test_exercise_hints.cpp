// SPDX-License-Identifier: GPL-3.0-or-later
// What the exercises offer besides a verdict: new inputs from the truth table's rows, the inputs
// written as the window writes them, and where a fault first shows.
#include "common/exercise.h"
#include "common/exercisehints.h"
#include "common/faultclasses.h"
#include "support/windowdrive.h"
#include <QRandomGenerator>
#include <QtTest>
#include <set>

class TestExerciseHints : public QObject
{
    Q_OBJECT

private slots:
    // Every draw is a row of the table and another pattern than the present one; in time every
    // row comes up.
    void randomInputs_data()
    {
        QTest::addColumn<Window>("window");
        for (Window window : kWindows)
            QTest::newRow(windowTag(window)) << window;
    }
    void randomInputs()
    {
        QFETCH(Window, window);
        auto w = makeWindow(window);
        const netlist::Netlist &n = w->netlist();
        const netlist::TruthTable table = netlist::readTruthTable(n.drawing);
        QRandomGenerator random(40);
        netlist::InputLevels current(n.inputs.size(), false);
        std::set<int> rows;
        for (int i = 0; i < 400; ++i) {
            const netlist::InputLevels next = hints::randomInputs(n, table, current, random);
            QCOMPARE(next.size(), n.inputs.size());
            QVERIFY(next != current);
            const int row = netlist::presentRow(table, netlist::inputLevels(n, next));
            QVERIFY2(row >= 0, qPrintable(hints::inputsText(n, next)));
            rows.insert(row);
            current = next;
        }
        int full = 0;
        for (const netlist::TruthTable::Row &r : table.rows)
            full += r.cells.size() == table.columns.size();
        QCOMPARE(int(rows.size()), full);
    }

    void inputsText_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QString>("text");
        QTest::newRow("dec") << Window::Dec24 << "EA₁A₀ = 101";
        QTest::newRow("4x1") << Window::Mult41 << "S₁S₀I₃I₂I₁I₀ = 101010";
    }
    void inputsText()
    {
        QFETCH(Window, window);
        QFETCH(QString, text);
        auto w = makeWindow(window);
        QCOMPARE(hints::inputsText(w->netlist(), {true, false, true, false, true, false}), text);
    }

    // For every fault of every window: inputs at which an output LED differs from the sound
    // circuit, as few changes away from the present inputs as any such inputs are.
    void whereFaultShows_data() { randomInputs_data(); }
    void whereFaultShows()
    {
        QFETCH(Window, window);
        auto w = makeWindow(window);
        Exercise *e = w->makeExercise();
        const netlist::Netlist &n = w->netlist();
        std::vector<int> outputs;
        for (size_t l = 0; l < n.drawing.leds.size(); ++l)
            if (std::none_of(n.inputs.begin(), n.inputs.end(),
                             [&](const netlist::Input &in) { return in.led == int(l); }))
                outputs.push_back(int(l));
        const netlist::InputLevels current(n.inputs.size(), false);
        for (const netlist::Stuck &fault : e->candidates()) {
            const auto shows = hints::whereFaultShows(n, fault, outputs, current);
            QVERIFY(shows);
            const int node = n.ledNodes[size_t(shows->led)];
            QVERIFY(netlist::evaluate(n, shows->inputs).of(n, node)
                    != netlist::evaluate(n, shows->inputs, fault).of(n, node));
            // None nearer: no single flip fewer shows it.
            int changed = 0;
            for (size_t i = 0; i < current.size(); ++i)
                changed += shows->inputs[i] != current[i];
            for (size_t p = 0; p < (size_t(1) << n.inputs.size()); ++p) {
                if (std::popcount(p) >= changed)
                    continue;
                netlist::InputLevels in(n.inputs.size());
                for (size_t i = 0; i < in.size(); ++i)
                    in[i] = (p >> i) & 1;
                for (int led : outputs) {
                    const int at = n.ledNodes[size_t(led)];
                    QVERIFY(netlist::evaluate(n, in).of(n, at) == netlist::evaluate(n, in, fault).of(n, at));
                }
            }
        }
    }
};

QTEST_MAIN(TestExerciseHints)
#include "test_exercise_hints.moc"
