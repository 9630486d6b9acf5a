// SPDX-License-Identifier: GPL-3.0-or-later
// The exercises: which faults each circuit can have and which one a number picks, predicting
// the outputs with nothing given away, filling in the truth table from the keyboard, naming and
// showing a fault, the encoders' warnings in the status line, and every window drawn as before
// once an exercise has ended.
#include "common/exercise.h"
#include "common/logic.h"
#include "common/netlist.h"
#include "common/overlays.h"
#include "common/signalview.h"
#include "platform/language.h"
#include "platform/picture.h"
#include "platform/sceneview.h"
#include "platform/shape.h"
#include "platform/statictext.h"
#include "support/contrast.h"
#include "support/dialogs.h"
#include "support/parts.h"
#include "support/showing.h"
#include "support/windowdrive.h"
#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <set>

namespace {

// The input levels as the drawing shows them, each input's LED lit: what the test holds the
// window's own records against.
netlist::InputLevels drawnInputs(const netlist::Netlist &n)
{
    netlist::InputLevels levels;
    for (const netlist::Input &in : n.inputs)
        levels.push_back(in.led >= 0 && netlist::isLit(n.drawing.leds[size_t(in.led)].shape));
    return levels;
}

// Chooses an item of the drawing's context menu as a user does: the menu is opened first.
void choose(CircuitWindow *w, const char *item)
{
    w->openContextMenu(w->mapToGlobal(QPoint(100, 100)));
    QMenu *menu = w->contextMenu();
    QVERIFY(menu);
    menu->close();
    QAction *a = w->findChild<QAction *>(QString::fromLatin1(item));
    if (!a || !a->isEnabled())
        QFAIL(item);
    else
        a->trigger();
    // The offscreen platform leaves a closed popup active, where a window manager would not.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

netlist::Netlist circuitOf(const CircuitWindow *w) { return netlist::build(netlist::extract(w)); }

// Sets an input the way a user does: a click on its switch, a press on its data LED.
void toggle(CircuitWindow *w, const netlist::Netlist &n, size_t input)
{
    const netlist::Input &in = n.inputs[input];
    if (in.sw >= 0) {
        const QByteArray target =
            n.drawing.targets[size_t(n.switches[size_t(in.sw)].target)].picture->objectName().toLatin1();
        closingDialogs([&] { clickPart(w, target.constData()); });
    } else {
        pressPart(w, n.drawing.leds[size_t(in.led)].shape->objectName().toLatin1().constData());
    }
}

QString ledNameOf(const QString &line) { return QStringLiteral("shLed") + line; }

const Shape *ledOf(const CircuitWindow *w, const QString &line)
{
    for (const Shape *s : drawnParts<Shape>(w))
        if (s->objectName() == ledNameOf(line))
            return s;
    return nullptr;
}

// Every label of the window (the truth table's among them) by name: caption, font and colour.
QStringList labels(const Form *w)
{
    QStringList all;
    for (Part *p : drawnParts(w))
        if (p->is(PartKind::Label)) {
            const auto *t = static_cast<StaticText *>(p);
            all << p->objectName() + u' ' + t->caption() + u' ' + t->font().toString() + u' ' + t->color().name();
        }
    all.sort();
    return all;
}

// What the drawing gives away about the outputs: every LED's and gate's name and tooltip, the
// table's cells, the wires' colours, and the output LEDs as drawn.
QStringList shownAnswers(CircuitWindow *w, const Exercise *e)
{
    QStringList seen;
    const SceneView *view = w->view();
    const netlist::Netlist n = circuitOf(w);
    std::vector<const Part *> covered;
    for (int l : e->coveredLeds())
        covered.push_back(n.drawing.leds[size_t(l)].shape);
    for (Part *p : drawnParts(w)) {
        if (p->is(PartKind::Gate) || std::find(covered.begin(), covered.end(), p) != covered.end())
            seen << view->nameOf(p) + QStringLiteral(" | ") + view->toolTipOf(p);
        if (p->is(PartKind::Wire) || p->is(PartKind::Dot))
            seen << QString::number(static_cast<Shape *>(p)->brushColor(), 16);
    }
    seen << labels(w);
    for (int l : e->coveredLeds()) {
        const QByteArray name = n.drawing.leds[size_t(l)].shape->objectName().toLatin1();
        const QImage grab = grabPart(w, name.constData());
        seen << QString::number(qHashBits(grab.constBits(), size_t(grab.sizeInBytes())));
    }
    return seen;
}

// Wherever a fault number is given: the candidate it picks, named as the window names it.
QString faultText(Exercise *e) { return e->netName(e->fault().net) + u'@' + QString::number(int(e->fault().level)); }

} // namespace

class TestExercise : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ViewSettings::instance().setLevelsShown(false);
        ViewSettings::instance().setRowMarked(false);
        ViewSettings::instance().setTraced(false);
    }

    // The trace would give the answers away: off in the window while an exercise runs, its item
    // disabled, and back when it ends; its shared state stays.
    void traceOff()
    {
        auto w = makeWindow(Window::Dec24);
        whileShown(w.get(), [&] {
            ViewSettings::instance().setTraced(true);
            QVERIFY(w->traceView()->shown());
            for (const char *item : {"mExercisePredict", "mExerciseTable", "mExerciseFault"}) {
                choose(w.get(), item);
                QVERIFY2(!w->traceView()->shown() && !w->traceView()->traceAction()->isEnabled(), item);
                QVERIFY(ViewSettings::instance().traced());
                choose(w.get(), item);
                QVERIFY2(w->traceView()->shown() && w->traceView()->traceAction()->isEnabled(), item);
            }
        });
    }

    // Every net but the rail stuck at 0 and at 1 is a candidate unless no pattern shows it; for
    // each candidate some pattern, set by clicks, covers an output other than its table row says.
    void candidates_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QStringList>("leftOut");
        const QStringList none;
        const QStringList y0 = {QStringLiteral("Y₀@0"), QStringLiteral("Y₀@1")};
        for (Window window : kWindows)
            QTest::newRow(windowTag(window))
                << window << (window == Window::Enc42 || window == Window::Enc83 ? y0 : none);
    }
    void candidates()
    {
        QFETCH(Window, window);
        QFETCH(QStringList, leftOut);
        auto w = makeWindow(window);
        whileShown(w.get(), [&] {
            choose(w.get(), "mExerciseFault");
            Exercise *e = w->exercise();
            const netlist::Netlist n = circuitOf(w.get());
            const std::vector<netlist::Stuck> found = e->candidates();
            QStringList missing;
            const int railNet = n.net[size_t(n.rail)];
            for (int net = 0; net < n.netCount; ++net)
                for (bool level : {false, true})
                    if (net != railNet && std::none_of(found.begin(), found.end(), [&](const netlist::Stuck &s) {
                            return s.net == net && s.level == level;
                        }))
                        missing << e->netName(net) + u'@' + QString::number(int(level));
            QCOMPARE(missing, leftOut);
            QCOMPARE(int(found.size()), 2 * (n.netCount - 1) - int(leftOut.size()));

            const netlist::TruthTable table = netlist::readTruthTable(n.drawing);
            const std::vector<faults::FaultClass> &classes = e->faultClasses();
            QCOMPARE(e->faultCount(), int(classes.size()));
            for (int number = 1; number <= e->faultCount(); ++number) {
                QVERIFY(e->setFaultNumber(number));
                const netlist::Stuck first = classes[size_t(number - 1)].members.front();
                QCOMPARE(faultText(e), e->netName(first.net) + u'@' + QString::number(int(first.level)));
                // Through every input pattern, one input at a time (a Gray code).
                bool differs = false;
                const size_t k = n.inputs.size();
                for (size_t step = 1; step <= (size_t(1) << k) && !differs; ++step) {
                    // The window's netlist, whose nets the fault names (one read again with a
                    // switch closed may number its nets otherwise).
                    const netlist::Netlist &now = w->netlist();
                    const std::map<QString, bool> in = netlist::inputLevels(now, drawnInputs(now));
                    const int row = netlist::presentRow(table, in);
                    // The covers follow every click, as the faulty circuit would light the LEDs.
                    const netlist::Levels faulty = netlist::evaluate(now, drawnInputs(now), e->fault());
                    for (int l : e->coveredLeds())
                        QCOMPARE(e->ledOn(now.drawing.leds[size_t(l)].shape),
                                 std::optional<bool>(faulty.of(now, now.ledNodes[size_t(l)]) == 1));
                    if (row >= 0)
                        for (const auto &[column, cell] : table.rows[size_t(row)].cells) {
                            const QString &name = table.columns[column].name;
                            const Shape *led = ledOf(w.get(), name);
                            if (!led || !e->ledOn(led))
                                continue; // an input column
                            const bool expected = in.contains(cell) ? in.at(cell) : cell == QLatin1String("1");
                            differs = differs || *e->ledOn(led) != expected;
                        }
                    toggle(w.get(), n, size_t(std::countr_zero(step)) % k);
                }
                QVERIFY2(differs, qPrintable(faultText(e)));
            }
        });
    }

    // A number picks the same class in every window made afresh, numbered 1 to the window's
    // count; a few choices are pinned, and a number out of range is refused with the range.
    void faultNumber_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("fault"); // empty: refused
        QTest::newRow("4-2 1") << Window::Enc42 << 1 << QStringLiteral("A₀@0");
        QTest::newRow("8-3 20") << Window::Enc83 << 20 << QStringLiteral("Y₇@1");
        QTest::newRow("pri 1") << Window::Enc42p << 1 << QStringLiteral("(Ŷ₂ • Y₁)@0");
        QTest::newRow("dec 18") << Window::Dec24 << 18 << QStringLiteral("Â₁@1");
        QTest::newRow("4x1 4") << Window::Mult41 << 4 << QStringLiteral("I₁@1");
        QTest::newRow("1x4 2") << Window::Demult14 << 2 << QStringLiteral("I@1");
        QTest::newRow("dec 19") << Window::Dec24 << 19 << QString();
        QTest::newRow("dec 0") << Window::Dec24 << 0 << QString();
        QTest::newRow("4-2 -5") << Window::Enc42 << -5 << QString();
    }
    void faultNumber()
    {
        QFETCH(Window, window);
        QFETCH(int, number);
        QFETCH(QString, fault);
        for (int twice = 0; twice < 2; ++twice) {
            auto w = makeWindow(window);
            whileShown(w.get(), [&] {
                choose(w.get(), "mExerciseFault");
                Exercise *e = w->exercise();
                const QString before = faultText(e);
                QCOMPARE(e->setFaultNumber(number), !fault.isEmpty());
                if (fault.isEmpty()) {
                    QCOMPARE(faultText(e), before);
                    QCOMPARE(w->statusLine().text(),
                             QStringLiteral("There is no fault %1: this window's faults are numbered 1 to %2.")
                                 .arg(number)
                                 .arg(e->faultCount()));
                    return;
                }
                QCOMPARE(faultText(e), fault);
                QCOMPARE(w->statusLine().text(),
                         QStringLiteral("Fault %1: a line is stuck. Click it, or name it from the menu.").arg(number));
            });
        }
    }

    // Clicks set the inputs, presses the predictions (one press 1, two 0); Check marks each
    // covered LED, a "?" left counting as not right.
    void predict_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QString>("marks"); // per covered LED in drawing order: '+' right, '-' wrong
        QTest::addColumn<QString>("line");
        QTest::newRow("4-2 all ?") << Window::Enc42 << "" << QStringList{} << ""
                                   << "Nothing to check yet: give an answer, then Check.";
        QTest::newRow("4-2 Y3") << Window::Enc42 << "3" << QStringList{"A1", "A0"} << "++"
                                << "2 of 2 right. 2 of 2 right this run.";
        QTest::newRow("4-2 pressed twice") << Window::Enc42 << "" << QStringList{"A1", "A1", "A0"} << "+-"
                                           << "1 of 2 right. 1 of 2 right this run.";
        QTest::newRow("pri Y1") << Window::Enc42p << "1" << QStringList{"A0", "V", "A1", "A1"} << "+++"
                                << "3 of 3 right. 3 of 3 right this run.";
        QTest::newRow("dec E A0") << Window::Dec24 << "E 0" << QStringList{"Y1", "Y0", "Y0", "Y3", "Y3"} << "+++"
                                  << "3 of 3 right; 1 still open. 3 of 3 right this run.";
        QTest::newRow("4x1 I0") << Window::Mult41 << "L0" << QStringList{"Y0", "Y"} << "++"
                                << "2 of 2 right; 3 still open. 2 of 2 right this run.";
    }
    void predict()
    {
        QFETCH(Window, window);
        QFETCH(QString, clicks);
        QFETCH(QStringList, presses);
        QFETCH(QString, marks);
        QFETCH(QString, line);
        auto w = makeWindow(window);
        whileShown(w.get(), [&] {
            choose(w.get(), "mExercisePredict");
            play(w.get(), events(clicks.toLatin1().constData()));
            for (const QString &led : presses)
                pressPart(w.get(), ledNameOf(led).toLatin1().constData());
            auto *check = w->findChild<QPushButton *>(QStringLiteral("btCheck"));
            QVERIFY(check->isVisible());
            QCOMPARE(check->nextInFocusChain(), w->component<QPushButton>("btClose"));
            QVERIFY(check->geometry().right() < w->component<QPushButton>("btClose")->geometry().left());
            QTest::keyClick(w->windowHandle(), Qt::Key_Return, Qt::ControlModifier);
            QString got;
            for (const auto &[part, right] : w->exercise()->marks())
                got += right ? u'+' : u'-';
            QCOMPARE(got, marks);
            QCOMPARE(w->statusLine().text(), line);
            // A second Check of the same round changes nothing.
            check->click();
            QString again;
            for (const auto &[part, right] : w->exercise()->marks())
                again += right ? u'+' : u'-';
            QCOMPARE(again, marks);
            QCOMPARE(w->statusLine().text(), line);
            // A changed input starts a new round; the marks stay until their answers change.
            toggle(w.get(), circuitOf(w.get()), 0);
            QCOMPARE(int(w->exercise()->marks().size()), int(marks.size()));
            for (int l : w->exercise()->coveredLeds())
                QCOMPARE(w->exercise()->prediction(l), -1);
        });
    }

    // While outputs are covered, what the window shows and says of them does not change when
    // they do; the window's own records stay as they are without the exercise.
    void predictGivesNothingAway_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("toggle");
        for (Window window : kWindows) {
            // Clicks that set up the window, then one that changes a covered output.
            const auto [before, toggle] = [window]() -> std::pair<const char *, const char *> {
                switch (window) {
                case Window::Enc42: return {"", "3"};
                case Window::Enc83: return {"", "7"};
                case Window::Enc42p: return {"", "2"};
                case Window::Dec24: return {"E", "1"};
                case Window::Mult41: return {"", "L0"};
                case Window::Demult14: return {"", "I"};
                }
                return {"", ""};
            }();
            QTest::newRow(windowTag(window)) << window << QString::fromLatin1(before) << QString::fromLatin1(toggle);
        }
    }
    void predictGivesNothingAway()
    {
        QFETCH(Window, window);
        QFETCH(QString, before);
        QFETCH(QString, toggle);
        ViewSettings::instance().setLevelsShown(true);
        ViewSettings::instance().setRowMarked(true);
        auto w = makeWindow(window);
        auto twin = makeWindow(window);
        whileShown(twin.get(), [&] {
            closingDialogs([&] { play(twin.get(), events((before + u' ' + toggle).toLatin1().constData())); });
        });
        whileShown(w.get(), [&] {
            play(w.get(), events(before.toLatin1().constData()));
            choose(w.get(), "mExercisePredict");
            QVERIFY(!w->signalView()->levelsAction()->isEnabled());
            QVERIFY(ViewSettings::instance().levelsShown());
            const View outputsBefore = view(w.get(), window);
            const QStringList shown = shownAnswers(w.get(), w->exercise());
            play(w.get(), events(toggle.toLatin1().constData()));
            QVERIFY2(view(w.get(), window).outLeds != outputsBefore.outLeds, "the toggle changes no output");
            QCOMPARE(shownAnswers(w.get(), w->exercise()), shown);
            const View got = view(w.get(), window), want = view(twin.get(), window);
            QCOMPARE(got.closed + got.inLeds + got.inputs + got.outLeds + got.outputs,
                     want.closed + want.inLeds + want.inputs + want.outLeds + want.outputs);
            // The reader hears a prediction, never the level beneath.
            const netlist::Netlist n = circuitOf(w.get());
            const Shape *led = n.drawing.leds[size_t(w->exercise()->coveredLeds().front())].shape;
            // Any button presses it, as a data LED is pressed.
            pressPart(w.get(), led->objectName().toLatin1().constData(), Qt::RightButton);
            QVERIFY2(w->view()->nameOf(led).endsWith(QLatin1String(", hidden, predicted High")),
                     qPrintable(w->view()->nameOf(led)));
            for (Part *p : drawnParts(w.get()))
                if (p->is(PartKind::Gate))
                    QVERIFY2(!w->view()->nameOf(p).contains(QLatin1String(" = 0"))
                                 && !w->view()->nameOf(p).contains(QLatin1String(" = 1")),
                             qPrintable(w->view()->nameOf(p)));
        });
    }

    // The table from real keys: 0 and 1, a data line by its letter and digit, Space stepping,
    // the arrows; X refused; Check marks; the captions come back exactly.
    void table()
    {
        auto w = makeWindow(Window::Mult41);
        whileShown(w.get(), [&] {
            const QStringList designed = labels(w.get());
            choose(w.get(), "mExerciseTable");
            Exercise *e = w->exercise();
            const std::vector<Part *> cells = e->outputCells();
            QCOMPARE(int(cells.size()), 4);
            for (Part *cell : cells) {
                QCOMPARE(static_cast<StaticText *>(cell)->caption(), QStringLiteral("?"));
                QVERIFY(cell->takesKeyboard());
            }
            SceneView *view = w->view();
            view->setFocus(Qt::TabFocusReason);
            view->setCurrentPart(cells[0]);
            QTest::keyClicks(view, QStringLiteral("i0"));
            QTest::keyClick(view, Qt::Key_Down);
            QTest::keyClick(view, Qt::Key_I);
            QTest::keyClick(view, Qt::Key_2); // a wrong answer, kept
            QTest::keyClick(view, Qt::Key_Down);
            QTest::keyClick(view, Qt::Key_X);
            QCOMPARE(e->entry(cells[2]), QString());
            QCOMPARE(
                w->statusLine().text(),
                QStringLiteral("X is not a level an output can have: for given inputs each output has one level."));
            QTest::keyClick(view, Qt::Key_1);
            QTest::keyClick(view, Qt::Key_Up);
            QTest::keyClick(view, Qt::Key_Up);
            QCOMPARE(view->currentPart(), cells[0]);
            QTest::keyClick(view, Qt::Key_Down);
            QTest::keyClick(view, Qt::Key_Down);
            QTest::keyClick(view, Qt::Key_Down);
            for (int i = 0; i < 6; ++i) // from "?" through 0, 1, I0, I1, I2 to I3
                QTest::keyClick(view, Qt::Key_Space);
            QStringList entries, captions;
            for (Part *cell : cells) {
                entries << e->entry(cell);
                captions << static_cast<StaticText *>(cell)->caption();
            }
            QCOMPARE(entries, (QStringList{"I0", "I2", "1", "I3"}));
            QCOMPARE(captions, (QStringList{"I₀", "I₂", "1", "I₃"}));
            QTest::keyClick(w->windowHandle(), Qt::Key_Return, Qt::ControlModifier);
            QString marks;
            for (const auto &[part, right] : e->marks())
                marks += right ? u'+' : u'-';
            QCOMPARE(marks, QStringLiteral("+--+"));
            QCOMPARE(w->statusLine().text(), QStringLiteral("2 of 4 right. 2 of 4 right this run."));
            choose(w.get(), "mExerciseTable"); // the checked item ends it
            QCOMPARE(e->running(), Exercise::None);
            QCOMPARE(labels(w.get()), designed);
        });
    }

    // A fault by number, typed into the dialog (a number out of range refused with the range):
    // the covers show what the faulty circuit gives, the table stays true and the signal levels
    // are paused; a line is named by a click on its wire or from the list, with its level, and
    // a gate's body names nothing; the first answer is the one counted; the fault is shown on
    // request.
    void fault()
    {
        auto w = makeWindow(Window::Dec24);
        whileShown(w.get(), [&] {
            const QStringList table = labels(w.get());
            ViewSettings::instance().setLevelsShown(true);
            choose(w.get(), "mExerciseFault");
            Exercise *e = w->exercise();
            QCOMPARE(e->faultCount(), 18);
            QString typed;
            QTimer answer;
            answer.setInterval(5);
            connect(&answer, &QTimer::timeout, [&] {
                if (auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
                    QCOMPARE(dialog->labelText(), QStringLiteral("Fault number (1 to 18):"));
                    dialog->setTextValue(typed);
                    dialog->accept();
                }
            });
            answer.start();
            const int before = e->faultNumber();
            typed = QStringLiteral("1000");
            choose(w.get(), "mExerciseFaultNumber");
            QCOMPARE(e->faultNumber(), before);
            QCOMPARE(w->statusLine().text(),
                     QStringLiteral("There is no fault 1000: this window's faults are numbered 1 to 18."));
            typed = QStringLiteral("12");
            choose(w.get(), "mExerciseFaultNumber");
            answer.stop();
            QCOMPARE(e->faultNumber(), 12);
            QCOMPARE(faultText(e), QStringLiteral("Y₂@1"));
            const Shape *y2 = w->component<Shape>("shLedY2");
            QCOMPARE(e->ledOn(y2), std::optional<bool>(true));
            QCOMPARE(y2->brushStyle(), Qt::DiagCrossPattern); // the LED beneath keeps the true level
            QCOMPARE(w->view()->nameOf(y2), QStringLiteral("LED Y₂, lit"));
            QCOMPARE(e->ledOn(w->component<Shape>("shLedY0")), std::optional<bool>(false));
            // The wires' colours would tell the stuck line.
            QVERIFY(!w->signalView()->levelOf(QStringLiteral("Y2")).has_value());
            QVERIFY(!w->signalView()->levelsAction()->isEnabled());
            QCOMPARE(labels(w.get()), table);
            // The hint: where the fault shows, nearest the present inputs.
            choose(w.get(), "mExerciseHint");
            QCOMPARE(w->statusLine().text(), QStringLiteral("Watch Y₂ with these inputs."));
            e->setFaultNumber(5); // E stuck at 0: it shows once E is closed
            choose(w.get(), "mExerciseHint");
            QCOMPARE(w->statusLine().text(), QStringLiteral("Try EA₁A₀ = 100 and watch Y₀."));
            e->setFaultNumber(12);

            // A click within 3 px of a wire of a sound line asks its level.
            auto levelItem = [&](const QString &text) -> QAction * {
                for (QAction *a : e->levelMenu()->actions())
                    if (a->text() == text)
                        return a;
                return nullptr;
            };
            const QRect y3 = partGeometry(w.get(), "shLedY3");
            QTest::mouseClick(w->view()->viewport(), Qt::LeftButton, {},
                              w->view()->mapFromScene(QPointF(y3.right() + 20, y3.center().y() + 3)));
            QVERIFY(e->levelMenu()->isVisible());
            QVERIFY(levelItem(QStringLiteral("Y₃ stuck at 0")) && levelItem(QStringLiteral("Y₃ stuck at 1")));
            levelItem(QStringLiteral("Y₃ stuck at 1"))->trigger();
            e->levelMenu()->close();
            QCOMPARE(w->statusLine().text(), QStringLiteral("Not Y₃ stuck at 1. 0 of 1 right this run."));
            // A gate's body names nothing.
            QTest::mouseClick(w->view()->viewport(), Qt::LeftButton, {},
                              w->view()->mapFromScene(QRectF(partGeometry(w.get(), "imGate3")).center()));
            QVERIFY(!e->levelMenu()->isVisible());
            // From the list, the right line at the wrong level, then at the right one: only the
            // first answer to a fault counts.
            auto named = [&](const QString &line, const QString &item) -> QAction * {
                for (QAction *a : w->findChild<QMenu *>(QStringLiteral("mExerciseNameLine"))->actions())
                    if (a->text() == line && a->menu())
                        for (QAction *b : a->menu()->actions())
                            if (b->text() == item)
                                return b;
                return nullptr;
            };
            QVERIFY(named(QStringLiteral("Y₂"), QStringLiteral("Y₂ stuck at 0")));
            named(QStringLiteral("Y₂"), QStringLiteral("Y₂ stuck at 0"))->trigger();
            QCOMPARE(w->statusLine().text(), QStringLiteral("Not Y₂ stuck at 0. 0 of 1 right this run."));
            named(QStringLiteral("Y₂"), QStringLiteral("Y₂ stuck at 1"))->trigger();
            QCOMPARE(w->statusLine().text(),
                     QStringLiteral("Right: Y₂ was stuck at 1 (fault 12). 0 of 1 right this run."));
            choose(w.get(), "mExerciseShowFault");
            QVERIFY(e->outline());
            QCOMPARE(w->statusLine().text(), QStringLiteral("The fault: Y₂ was stuck at 1 (fault 12)."));
            // Switches still toggle.
            clickPart(w.get(), "imSwitchE");
            QCOMPARE(view(w.get(), Window::Dec24).closed, QStringLiteral("100"));
        });
    }

    // Every member of a class is a right answer, and the verdict names the others that would
    // have looked the same.
    void everyMemberAccepted_data()
    {
        QTest::addColumn<Window>("window");
        for (Window window : kWindows)
            QTest::newRow(windowTag(window)) << window;
    }
    void everyMemberAccepted()
    {
        QFETCH(Window, window);
        auto w = makeWindow(window);
        whileShown(w.get(), [&] {
            choose(w.get(), "mExerciseFault");
            Exercise *e = w->exercise();
            const std::vector<faults::FaultClass> classes = e->faultClasses();
            for (size_t c = 0; c < classes.size(); ++c)
                for (const netlist::Stuck &member : classes[c].members) {
                    QVERIFY(e->setFaultNumber(int(c) + 1));
                    e->answer(member);
                    const QString text = w->statusLine().text();
                    QVERIFY2(text.startsWith(QStringLiteral("Right: %1 was stuck at %2 (fault %3).")
                                                 .arg(e->netName(member.net))
                                                 .arg(int(member.level))
                                                 .arg(c + 1)),
                             qPrintable(text));
                    QCOMPARE(text.contains(QStringLiteral("would have looked the same")),
                             classes[c].members.size() > 1);
                    for (const netlist::Stuck &other : classes[c].members)
                        if (other.net != member.net)
                            QVERIFY2(text.contains(e->netName(other.net) + QStringLiteral(" stuck at ")
                                                   + QString::number(int(other.level))),
                                     qPrintable(text));
                }
        });
    }

    // An input LED on the stuck line shows the line's level, not its switch's: the decoder's A₀
    // stuck at 0 with A₀ closed, the multiplexer's I₁ stuck at 0 pressed.
    void inputLedOnStuckLine_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("led");
        QTest::newRow("dec A0") << Window::Dec24 << "A₀@0"
                                << "0"
                                << "shLedA0";
        QTest::newRow("4x1 I1") << Window::Mult41 << "I₁@0"
                                << "L1"
                                << "shLedI1";
    }
    void inputLedOnStuckLine()
    {
        QFETCH(Window, window);
        QFETCH(QString, fault);
        QFETCH(QString, event);
        QFETCH(QString, led);
        auto w = makeWindow(window);
        whileShown(w.get(), [&] {
            choose(w.get(), "mExerciseFault");
            Exercise *e = w->exercise();
            for (int number = 1; number <= e->faultCount() && faultText(e) != fault; ++number)
                e->setFaultNumber(number);
            QCOMPARE(faultText(e), fault);
            play(w.get(), event);
            const QByteArray name = led.toLatin1();
            const Shape *shape = w->component<Shape>(name.constData());
            QVERIFY(netlist::isLit(shape)); // the window's own record: the switch is closed
            QCOMPARE(e->ledOn(shape), std::optional<bool>(false));
            QVERIFY(w->view()->nameOf(shape).endsWith(QStringLiteral(", dark")));
            // As drawn: the LED's colour hatched, as a dark LED is.
            const QImage grab = w->client()->grab().toImage();
            const QPoint centre = w->view()->mapTo(w->client(), w->view()->mapFromScene(shape->geometry().center()));
            int unlit = 0;
            for (int dx = -6; dx <= 6; ++dx)
                unlit += grab.pixelColor(centre + QPoint(dx, 0)) != toQColor(shape->brushColor());
            QVERIFY2(unlit >= 2, qPrintable(led)); // a solid LED would show its colour throughout
            choose(w.get(), "mExerciseFault");
            QCOMPARE(e->ledOn(shape), std::nullopt);
        });
    }

    // A line stuck at 0 behind a closed switch leaves the rail, and the other lines it feeds, sound.
    void stuckLineLeavesTheRail()
    {
        auto w = makeWindow(Window::Enc42);
        whileShown(w.get(), [&] {
            choose(w.get(), "mExerciseFault");
            Exercise *e = w->exercise();
            for (int number = 1; number <= e->faultCount() && faultText(e) != QStringLiteral("Y₃@0"); ++number)
                e->setFaultNumber(number);
            QCOMPARE(faultText(e), QStringLiteral("Y₃@0"));
            play(w.get(), events("3 2"));
            QCOMPARE(e->ledOn(w->component<Shape>("shLedA1")), std::optional<bool>(true));  // Y₂ still High
            QCOMPARE(e->ledOn(w->component<Shape>("shLedA0")), std::optional<bool>(false)); // Y₃ held Low
        });
    }

    // During an exercise the plain encoders warn in the status line, not in a dialog (unless
    // warnings are off); after it the dialog is back.
    void warnings_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<bool>("quiet");
        QTest::addColumn<QString>("language");
        QTest::newRow("4-2") << Window::Enc42 << false << "en";
        QTest::newRow("8-3") << Window::Enc83 << false << "en";
        QTest::newRow("4-2 quiet") << Window::Enc42 << true << "en";
        QTest::newRow("4-2 German") << Window::Enc42 << false << "de";
    }
    void warnings()
    {
        QFETCH(Window, window);
        QFETCH(bool, quiet);
        QFETCH(QString, language);
        setLanguage(language);
        auto w = makeWindow(window);
        whileShown(w.get(), [&] {
            if (quiet)
                play(w.get(), events("quiet"));
            choose(w.get(), "mExerciseFault");
            std::vector<SeenDialog> seen = closingDialogs([&] { play(w.get(), events("1")); });
            QCOMPARE(int(seen.size()), 0);
            if (quiet)
                QVERIFY(w->statusLine().text().startsWith(QLatin1String("Fault ")));
            else
                QCOMPARE(w->statusLine().text(), QCoreApplication::translate("Warnings", kSeveralHighWarning));
            if (language != QLatin1String("en"))
                QVERIFY(w->statusLine().text() != QString::fromUtf8(kSeveralHighWarning));
            choose(w.get(), "mExerciseFault");
            seen = closingDialogs([&] { play(w.get(), events("2")); });
            QCOMPARE(int(seen.size()), quiet ? 0 : 1);
        });
        setLanguage(QStringLiteral("en"));
    }

    // What the covers and marks draw keeps its contrast in every view of the colours: the "?"
    // against its disc, a mark's sign against its badge, the fault's outline against the panel.
    void contrast()
    {
        auto w = makeWindow(Window::Enc42);
        whileShown(w.get(), [&] {
            // The darkest and the commonest colour of a part of the window, as drawn.
            auto inkAndGround = [&](const QRect &area) {
                const QImage image = w->client()->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
                std::map<QRgb, int> count;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        ++count[image.pixel(x, y)];
                QRgb ink = count.begin()->first, ground = ink;
                for (const auto &[rgb, n] : count) {
                    if (qGray(rgb) < qGray(ink))
                        ink = rgb;
                    if (n > count[ground])
                        ground = rgb;
                }
                auto t = [](QRgb c) { return TColor(qRed(c) | qGreen(c) << 8 | qBlue(c) << 16); };
                return std::pair{t(ink), t(ground)};
            };
            auto contrasts = [](TColor a, TColor b, double least, const char *what) {
                for (const auto &[name, m] : colorViews())
                    QVERIFY2(
                        contrastRatio(seenLuminance(a, m), seenLuminance(b, m)) >= least,
                        qPrintable(QStringLiteral("%1, %2").arg(QString::fromLatin1(what), QString::fromLatin1(name))));
            };
            choose(w.get(), "mExercisePredict");
            const QRect a1 = partGeometry(w.get(), "shLedA1");
            const QRect glyph(a1.center() - QPoint(6, 10), QSize(12, 20));
            const auto [questionInk, disc] = inkAndGround(glyph);
            contrasts(questionInk, disc, 4.5, "the question mark");
            QCOMPARE(disc, kCoverColor);
            w->exercise()->check();
            // The badge at the ring's upper right.
            const QPoint badge =
                a1.center() + QPoint(int((a1.width() / 2.0 + 4) * 0.7071), -int((a1.height() / 2.0 + 4) * 0.7071));
            const auto [signInk, badgeGround] = inkAndGround(QRect(badge - QPoint(5, 5), QSize(10, 10)));
            contrasts(signInk, badgeGround, 4.5, "a mark's sign");
            choose(w.get(), "mExerciseFault");
            contrasts(kOutlineColor, w->component<Shape>("panel1")->brushColor(), 3, "the fault's outline");
        });
    }

    // With no exercise running every window is drawn as before any ran, after each kind ran.
    void drawnAsBefore_data()
    {
        QTest::addColumn<Window>("window");
        for (Window window : kWindows)
            QTest::newRow(windowTag(window)) << window;
    }
    void drawnAsBefore()
    {
        QFETCH(Window, window);
        auto w = makeWindow(window);
        whileShown(w.get(), [&] {
            const QImage before = w->grab().toImage();
            for (const char *item : {"mExercisePredict", "mExerciseTable", "mExerciseFault"}) {
                choose(w.get(), item);
                Exercise *e = w->exercise();
                if (e->running() == Exercise::Fault) {
                    choose(w.get(), "mExerciseShowFault");
                } else {
                    for (int l : e->coveredLeds())
                        e->press(l);
                    e->check();
                }
                QVERIFY(w->grab().toImage() != before);
                choose(w.get(), item);
                QCOMPARE(e->running(), Exercise::None);
                QVERIFY2(w->grab().toImage() == before, item);
                QVERIFY(!w->findChild<QPushButton *>(QStringLiteral("btCheck"))->isVisible());
            }
            // Escape ends a running one with the window.
            choose(w.get(), "mExercisePredict");
            QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
            QCOMPARE(w->exercise()->running(), Exercise::None);
        });
    }
};

QTEST_MAIN(TestExercise)
#include "test_exercise.moc"
