// SPDX-License-Identifier: GPL-3.0-or-later
// The wires of a trace: of each net the traced output depends on, only the wires on a path from
// what drives the net to the cone's gates stay; a branch that feeds only gates outside is cut,
// and a bar that runs on past its last branch keeps only the stretch up to it.
#include "common/conewires.h"
#include "platform/gates.h"
#include "support/windowdrive.h"
#include <QtTest>

namespace {

int ledOf(const netlist::Netlist &n, const QString &line)
{
    for (size_t l = 0; l < n.drawing.leds.size(); ++l)
        if (n.drawing.leds[l].line == line)
            return int(l);
    return -1;
}

bool isInput(const netlist::Netlist &n, int led)
{
    return std::any_of(n.inputs.begin(), n.inputs.end(), [&](const netlist::Input &in) { return in.led == led; });
}

netlist::Cone coneOf(const netlist::Netlist &n, int led)
{
    return netlist::cone(n, n.net[size_t(n.ledNodes[size_t(led)])]);
}

bool inCone(const netlist::Netlist &n, const netlist::Cone &cone, int net)
{
    return std::binary_search(cone.nets.begin(), cone.nets.end(), net) || net == n.net[size_t(n.rail)];
}

} // namespace

class TestConeWires : public QObject
{
    Q_OBJECT

private slots:
    // The reference, read off the drawings by hand. The decoder tracing Y₃: A₁'s branch down to
    // Inv. 1 and on to AND 2, A₀'s into Inv. 0 and to AND 1, and E's branches to AND 2, 1 and 0
    // are cut; A₀'s bar keeps its stretch from AND 3 down to A₀'s dot, E's bar from AND 3 down
    // to E's dot. The priority encoder tracing A₁: Y₃'s branch down to OR 0 and on to the OR,
    // Y₂'s to the inverter and to the OR, and the rail's feeds of Y₁ and Y₀ are cut; Y₂'s bar
    // keeps its stretch from OR 1 down to Y₂'s dot.
    void reference_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("cut");
        QTest::addColumn<QStringList>("inPart"); // "wire15 138 237": the bar kept from 138 to 237
        QTest::newRow("dec Y3") << Window::Dec24 << "Y3"
                                << QStringList{"wire9", "wire10", "wire17", "wire18", "wire25", "wire26", "wire27"}
                                << QStringList{"wire15 138 237", "wire23 168 488"};
        QTest::newRow("pri A1") << Window::Enc42p << "A1" << QStringList{"wire6",  "wire8",  "wire11", "wire12",
                                                                         "wire13", "wire17", "wire18", "wire19"}
                                << QStringList{"wire15 162 237"};
    }
    void reference()
    {
        QFETCH(Window, window);
        QFETCH(QString, output);
        QFETCH(QStringList, cut);
        QFETCH(QStringList, inPart);
        auto w = makeWindow(window);
        const netlist::Netlist &n = w->netlist();
        const int led = ledOf(n, output);
        const netlist::Cone cone = coneOf(n, led);
        const std::vector<QRectF> kept = netlist::coneWires(n, cone, led);
        QStringList gotCut, gotInPart;
        for (size_t i = 0; i < n.drawing.wires.size(); ++i) {
            const netlist::Bar &bar = n.drawing.wires[i];
            if (!inCone(n, cone, n.net[i]))
                continue;
            if (kept[i].isEmpty())
                gotCut << bar.name;
            else if (kept[i] != bar.rect)
                gotInPart << QStringLiteral("%1 %2 %3").arg(bar.name).arg(kept[i].top()).arg(kept[i].bottom());
        }
        QCOMPARE(gotCut, cut);
        QCOMPARE(gotInPart, inPart);
    }

    // In every window, for every output: nothing outside the cone is kept, and every input pin of
    // the cone's gates, the traced LED and each switch of the cone's inputs still meets a kept
    // stretch of its net.
    void everyOutput_data()
    {
        QTest::addColumn<Window>("window");
        for (Window window : kWindows)
            QTest::newRow(windowTag(window)) << window;
    }
    void everyOutput()
    {
        QFETCH(Window, window);
        auto w = makeWindow(window);
        const netlist::Netlist &n = w->netlist();
        for (size_t l = 0; l < n.drawing.leds.size(); ++l) {
            if (isInput(n, int(l)))
                continue;
            const netlist::Cone cone = coneOf(n, int(l));
            const std::vector<QRectF> kept = netlist::coneWires(n, cone, int(l));
            auto meetsKept = [&](QPointF p, int net, double reach) {
                for (size_t i = 0; i < kept.size(); ++i)
                    if (n.net[i] == net && kept[i].adjusted(-reach, -reach, reach, reach).contains(p))
                        return true;
                return false;
            };
            const QString where = QString::fromLatin1(windowTag(window)) + u' ' + n.drawing.leds[l].line;
            for (size_t i = 0; i < kept.size(); ++i)
                QVERIFY2(kept[i].isEmpty() || inCone(n, cone, n.net[i]), qPrintable(where));
            for (int g : cone.gates) {
                const netlist::Gate &gate = n.gates[size_t(g)];
                const netlist::Drawing::Gate &dg = n.drawing.gates[size_t(gate.drawing)];
                for (size_t k = 0; k < gate.inputs.size(); ++k)
                    QVERIFY2(meetsKept(dg.rect.topLeft() + dg.symbol->inputs[k], n.net[size_t(gate.inputs[k])], 4),
                             qPrintable(where + u' ' + dg.name));
            }
            const netlist::Disc &disc = n.drawing.leds[l].disc;
            QVERIFY2(meetsKept(disc.centre(), n.net[size_t(n.ledNodes[l])], disc.rect.width() / 2 + 2),
                     qPrintable(where));
            for (int i : cone.inputs)
                if (const netlist::Input &in = n.inputs[size_t(i)]; in.sw >= 0)
                    for (int contact : {n.switches[size_t(in.sw)].left, n.switches[size_t(in.sw)].right}) {
                        const netlist::Disc &c = n.drawing.contacts[size_t(n.nodes[size_t(contact)].index)];
                        QVERIFY2(meetsKept(c.centre(), n.net[size_t(contact)], c.rect.width() / 2 + 2),
                                 qPrintable(where + u' ' + in.line));
                    }
        }
    }
};

QTEST_MAIN(TestConeWires)
#include "test_cone_wires.moc"
