// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader and a tooltip say about a window's drawing: every switch and LED by its
// line's name and its state in words, every gate with its Boolean function and the current
// levels, the selector's block diagram in words; a change of state is announced.
#include "app/kelvo.h"
#include "app/windowset.h"
#include "circuits/decoder_2to4.h"
#include "circuits/encoder_4to2.h"
#include "circuits/multiplexer_4x1.h"
#include "platform/announcer.h"
#include "platform/form.h"
#include "platform/part.h"
#include "platform/sceneview.h"
#include "platform/shape.h"
#include "support/circuitmodel.h"
#include "support/fixtures.h"
#include "support/netlist.h"
#include "support/parts.h"
#include "support/showing.h"
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QRadioButton>
#include <QTimer>
#include <QToolTip>
#include <QtTest>
#include <memory>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

struct Announced
{
    QAccessible::Event type;
    QString part;
    bool checkedChanged;
};
std::vector<Announced> g_announced;

void recordEvent(QAccessibleEvent *event)
{
    const bool checked = event->type() == QAccessible::StateChanged
                         && static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().checked;
    g_announced.push_back({event->type(), event->object() ? event->object()->objectName() : QString(), checked});
}

bool drawnPartNamed(const Form *w, const QString &name)
{
    for (Part *p : drawnParts(w))
        if (p->objectName() == name)
            return true;
    return false;
}

bool announced(QAccessible::Event type, const QString &part, bool checked = false)
{
    for (const Announced &a : g_announced)
        if (a.type == type && a.part == part && a.checkedChanged == checked)
            return true;
    return false;
}

QAccessibleInterface *readerChild(Form *w, const char *name)
{
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(w->view());
    for (int i = 0; i < view->childCount(); ++i)
        if (view->child(i)->object()->objectName() == QLatin1String(name))
            return view->child(i);
    return nullptr;
}

QString read(Form *w, const char *name)
{
    QAccessibleInterface *child = readerChild(w, name);
    return child ? child->text(QAccessible::Name) : QStringLiteral("(not read)");
}

QString toolTipAt(Form *w, const char *name)
{
    QWidget *viewport = w->view()->viewport();
    const QPoint at = w->view()->mapFromScene(partGeometry(w, name).center());
    QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

class TestReadout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QAccessible::installUpdateHandler(recordEvent);
        // As if a screen reader were listening.
        QPlatformAccessibility *accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(accessibility);
        accessibility->setActive(true);
    }
    void init() { g_announced.clear(); }

    // The 4-to-2 encoder after its reset (Y0 alone closed), then with Y3 closed.
    void encoder()
    {
        TfEnc42 w;
        w.component<QAction>("mSettingsNoWarnings")->trigger();
        whileShown(&w, [&] {
            QCOMPARE(read(&w, "imSwitch3"), QStringLiteral("Switch Y\u2083, open"));
            QCOMPARE(read(&w, "imSwitch0"), QStringLiteral("Switch Y\u2080, closed"));
            QCOMPARE(read(&w, "shLedY0"), QStringLiteral("LED Y\u2080, lit"));
            QCOMPARE(read(&w, "shLedA1"), QStringLiteral("LED A\u2081, dark"));
            QCOMPARE(read(&w, "imGate1"), QStringLiteral("OR gate, A\u2081 = Y\u2083 + Y\u2082 = 0 + 0 = 0"));
            QAccessibleInterface *y3 = readerChild(&w, "imSwitch3");
            QCOMPARE(y3->role(), QAccessible::Button);
            QVERIFY(y3->state().checkable && !y3->state().checked && y3->state().focusable);
            // An LED is a text the user cannot change that says whether it is lit, checked while lit.
            QAccessibleInterface *a1 = readerChild(&w, "shLedA1");
            QCOMPARE(a1->role(), QAccessible::StaticText);
            QVERIFY(a1->state().readOnly && a1->state().checkable && !a1->state().checked && !a1->actionInterface());
            QVERIFY(readerChild(&w, "shLedY0")->state().checked);
            QCOMPARE(readerChild(&w, "imGate1")->role(), QAccessible::Graphic);
            QCOMPARE(toolTipAt(&w, "imSwitch3"), QStringLiteral("Switch Y\u2083, open: Y\u2083 = 0"));

            g_announced.clear();
            clickPart(&w, "imSwitch3");
            QVERIFY(announced(QAccessible::StateChanged, "imSwitch3", true));
            QVERIFY(announced(QAccessible::NameChanged, "imSwitch3"));
            QVERIFY(announced(QAccessible::StateChanged, "shLedY3", true));
            QVERIFY(announced(QAccessible::StateChanged, "shLedA1", true));
            QVERIFY(announced(QAccessible::NameChanged, "imGate1"));
            QVERIFY(!announced(QAccessible::StateChanged, "shLedY2", true));
            QVERIFY(y3->state().checked);
            QCOMPARE(read(&w, "imSwitch3"), QStringLiteral("Switch Y\u2083, closed"));
            QCOMPARE(read(&w, "shLedA1"), QStringLiteral("LED A\u2081, lit"));
            QCOMPARE(read(&w, "imGate2"), QStringLiteral("OR gate, A\u2080 = Y\u2083 + Y\u2081 = 1 + 0 = 1"));

            QCOMPARE(toolTipAt(&w, "imSwitch3"), QStringLiteral("Switch Y\u2083, closed: Y\u2083 = 1"));
            QCOMPARE(toolTipAt(&w, "shLedA0"), QStringLiteral("LED A\u2080, lit: A\u2080 = 1"));
            QCOMPARE(toolTipAt(&w, "imGate1"), QStringLiteral("A\u2081 = Y\u2083 + Y\u2082 = 1 + 0 = 1"));
            // Texts have no tooltip of their own.
            QCOMPARE(w.view()->toolTipPartAt(w.view()->mapFromScene(partGeometry(&w, "stBoolean").center())), nullptr);

            // A screen reader toggles the switch as a click does.
            QAccessibleActionInterface *action = y3->actionInterface();
            QVERIFY(action);
            // The action returns at once and toggles from the event loop.
            action->doAction(QAccessibleActionInterface::toggleAction());
            QCOMPARE(w.inputs()[3], true);
            QTRY_COMPARE(w.inputs()[3], false);
            QCOMPARE(read(&w, "imSwitch3"), QStringLiteral("Switch Y\u2083, open"));
        });
    }

    // Inverters, AND gates and an LED the user presses: a negated line's level is read from its
    // line, and the pressable LED is a toggle of its own.
    void gated()
    {
        GatedWindow w;
        w.describeGates({{"imGate1", "\u015C", {"S"}}, {"imGate2", "Q", {"D", "\u015C"}}});
        whileShown(&w, [&] {
            QCOMPARE(read(&w, "imGate1"), QStringLiteral("Inverter, \u015C = NOT S = NOT 0 = 1"));
            QCOMPARE(read(&w, "imGate2"), QStringLiteral("AND gate, Q = D \u2022 \u015C = 0 \u2022 1 = 0"));
            QAccessibleInterface *d = readerChild(&w, "shLedD");
            QCOMPARE(d->role(), QAccessible::Button);
            QCOMPARE(d->text(QAccessible::Name), QStringLiteral("LED D, dark"));
            // The reset of the showing is no change to tell; a toggle is told with what it did,
            // in one message.
            QCoreApplication::processEvents();
            QCOMPARE(w.view()->announcer()->text(), QString());
            clickPart(&w, "shLedD");
            QCOMPARE(read(&w, "imGate2"), QStringLiteral("AND gate, Q = D \u2022 \u015C = 1 \u2022 1 = 1"));
            QTRY_COMPARE(w.view()->announcer()->text(), QStringLiteral("LED D, lit. LED Q, lit."));
            QVERIFY(announced(QAccessible::ObjectShow, "announcer"));
            clickPart(&w, "imSwitchS");
            QCOMPARE(toolTipAt(&w, "imGate2"), QStringLiteral("Q = D \u2022 \u015C = 1 \u2022 0 = 0"));
            QCOMPARE(read(&w, "shLedQ"), QStringLiteral("LED Q, dark"));
        });
    }

    // The block diagram says what it shows, for the circuit chosen.
    void blockDiagram()
    {
        WindowSet windows;
        QVERIFY(windows.complete());
        fKelvo->show();
        QAccessibleInterface *diagram = readerChild(fKelvo, "imBlockDiagram");
        QVERIFY(diagram);
        QCOMPARE(diagram->role(), QAccessible::Graphic);
        QCOMPARE(
            diagram->text(QAccessible::Name),
            QStringLiteral(
                "Block diagram of the 4-to-2 encoder: inputs Y\u2083, Y\u2082, Y\u2081, Y\u2080; outputs A\u2081, A\u2080"));
        QStringList names;
        for (int k = 1; k <= kCircuitCount; ++k) { // circuit 0, chosen at the start, comes last
            fKelvo->component<QRadioButton>(circuitTable()[size_t(k % kCircuitCount)].radio)->click();
            names << diagram->text(QAccessible::Name);
        }
        QCOMPARE(names.back(), QString::fromUtf8(circuitTable()[0].diagramText));
        QCOMPARE(
            names[2],
            QStringLiteral(
                "Block diagram of the 2-to-4 decoder: inputs A\u2081, A\u2080, E; outputs Y\u2083, Y\u2082, Y\u2081, Y\u2080"));
        QVERIFY(names[1].startsWith(QStringLiteral("No block diagram for the 4-to-2 priority encoder")));
        names.removeDuplicates();
        QCOMPARE(names.size(), kCircuitCount);
        fKelvo->hide();
    }
    // The line between the title and the panels: made at its first text, read among the
    // drawing's parts, each change told; cleared, the window is drawn as before.
    void statusLine()
    {
        TfDec24 w;
        whileShown(&w, [&] {
            StatusLine &line = w.statusLine();
            const QImage before = w.grab().toImage();
            line.clear();
            QVERIFY(!line.part());
            line.setText(QStringLiteral("Y\u2083 depends on E, A\u2081 and A\u2080"));
            QCOMPARE(line.part()->geometry().topLeft(), QPoint(64, 36));
            QCOMPARE(line.part()->font().pixelSize(), 17);
            // Clear of the title above and of the panels below.
            QVERIFY(line.part()->geometry().top() >= partGeometry(&w, "stTitle").bottom());
            QVERIFY(line.part()->geometry().bottom() < 59);
            QCOMPARE(read(&w, "stStatus"), QStringLiteral("Y\u2083 depends on E, A\u2081 and A\u2080"));
            QVERIFY(w.grab().toImage() != before);
            g_announced.clear();
            line.setText(QStringLiteral("Something else"));
            QTRY_VERIFY(announced(QAccessible::NameChanged, "stStatus"));
            QCOMPARE(read(&w, "stStatus"), QStringLiteral("Something else"));
            line.clear();
            QVERIFY(readerChild(&w, "stStatus")->state().invisible);
            QCOMPARE(w.grab().toImage(), before);
        });
    }

    // With the trace on, the line is read, and a switch or data LED that would change the traced
    // output says so, in its name and tooltip; a change of what counts is told.
    void traceRead()
    {
        TfEnc42 w;
        w.component<QAction>("mSettingsNoWarnings")->trigger();
        whileShown(&w, [&] {
            // Turned on by its item (Ctrl+T), the line is spoken at once.
            w.traceView()->traceAction()->trigger();
            QCOMPARE(read(&w, "stStatus"),
                     QStringLiteral("A\u2081 depends on Y\u2083 and Y\u2082; now each of them would change it."));
            QTRY_COMPARE(w.view()->announcer()->text(), read(&w, "stStatus"));
            QCOMPARE(read(&w, "imSwitch3"), QStringLiteral("Switch Y\u2083, open, would change A\u2081"));
            QCOMPARE(read(&w, "imSwitch0"), QStringLiteral("Switch Y\u2080, closed"));
            QCOMPARE(read(&w, "shLedA1"), QStringLiteral("LED A\u2081, dark"));
            g_announced.clear();
            clickPart(&w, "imSwitch3");
            QCOMPARE(read(&w, "imSwitch3"), QStringLiteral("Switch Y\u2083, closed, would change A\u2081"));
            QCOMPARE(read(&w, "imSwitch2"), QStringLiteral("Switch Y\u2082, open"));
            QVERIFY(announced(QAccessible::NameChanged, "imSwitch2"));
            QCOMPARE(toolTipAt(&w, "imSwitch3"),
                     QStringLiteral("Switch Y\u2083, closed, would change A\u2081: Y\u2083 = 1"));
            QTRY_VERIFY(announced(QAccessible::NameChanged, "stStatus"));
            QCOMPARE(read(&w, "stStatus"),
                     QStringLiteral("A\u2081 depends on Y\u2083 and Y\u2082; now only Y\u2083 would change it."));
            g_announced.clear();
            w.traceView()->traceAction()->trigger();
            QTRY_COMPARE(w.view()->announcer()->text(), QStringLiteral("Trace off."));
            QCOMPARE(read(&w, "imSwitch3"), QStringLiteral("Switch Y\u2083, closed"));
            QVERIFY(announced(QAccessible::NameChanged, "imSwitch3"));
            QVERIFY(readerChild(&w, "stStatus")->state().invisible);
        });
        TfMult41 m;
        whileShown(&m, [&] {
            ViewSettings::instance().setTraced(true);
            QCOMPARE(read(&m, "shLedI0"), QStringLiteral("LED I\u2080, dark, would change Y"));
            QCOMPARE(read(&m, "shLedI1"), QStringLiteral("LED I\u2081, dark"));
            ViewSettings::instance().setTraced(false);
        });
    }

    void gatesReadWhatTheirLedsShow_data()
    {
        QTest::addColumn<QString>("window");
        for (const WindowEntry &entry : windowEntries())
            if (entry.circuit >= 0)
                QTest::newRow(entry.name) << QString::fromLatin1(entry.name);
    }

    // For every input combination of every circuit window, each gate that drives an LED reads
    // the level that LED shows: the gate tables name the lines the drawing really feeds.
    void gatesReadWhatTheirLedsShow()
    {
        QFETCH(QString, window);
        WindowSet windows;
        Form *w = nullptr;
        for (const WindowEntry &entry : windowEntries())
            if (QLatin1String(entry.name) == window)
                w = entry.instance();
        if (!w)
            QFAIL(qPrintable(window + QStringLiteral(" is not made")));
        const CircuitModel *model = modelFor(w);
        if (!model)
            QFAIL(qPrintable(
                window
                + QStringLiteral(" has no model: add one to circuitModels() in tests/support/circuitmodel.cpp")));
        if (!model->noWarningsSetting.isEmpty())
            w->component<QAction>(model->noWarningsSetting.toLatin1().constData())->trigger();
        auto lit = [&](const QString &led) { return netlist::isLit(w->component<Shape>(led.toLatin1().constData())); };
        int checked = 0;
        QStringList wrong;
        whileShown(w, [&] {
            const size_t n = model->inputs.size();
            for (unsigned combination = 0; combination < (1u << n); ++combination) {
                const unsigned want = combination ^ (combination >> 1);
                for (size_t k = 0; k < n; ++k) {
                    const ModelInput &in = model->inputs[k];
                    if (lit(in.led) == bool(want & (1u << k)))
                        continue;
                    if (in.target.isEmpty())
                        pressPart(w, in.led.toLatin1().constData());
                    else
                        clickPart(w, in.target.toLatin1().constData());
                }
                for (Part *gate : drawnParts(w)) {
                    if (gate->property("role").toString() != QLatin1String("gate"))
                        continue;
                    // "OR gate, A₁ = Y₃ + Y₂ = 1 + 0 = 1": the output's name, and the result last.
                    const QString text = read(w, gate->objectName().toLatin1().constData());
                    const qsizetype comma = text.indexOf(QLatin1String(", ")),
                                    equals = text.indexOf(QLatin1String(" = "));
                    if (comma < 0 || equals < comma)
                        continue;
                    const QString led =
                        QStringLiteral("shLed") + netlist::plainName(text.mid(comma + 2, equals - comma - 2));
                    if (!drawnPartNamed(w, led))
                        continue;
                    ++checked;
                    if (text.right(1) != (lit(led) ? QLatin1String("1") : QLatin1String("0")))
                        wrong << text + QStringLiteral(" while ") + led + (lit(led) ? " is lit" : " is dark");
                }
            }
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 5).join(QLatin1Char('\n'))));
        QVERIFY(checked > 0);
    }
};

QTEST_MAIN(TestReadout)
#include "test_readout.moc"
