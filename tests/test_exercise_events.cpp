// SPDX-License-Identifier: GPL-3.0-or-later
// The exercises as a class uses them, by real mouse and key events on the real windows: the
// table's cells by mouse and by keys, Check with nothing given, repeated Checks counted once,
// marks that go when their answers change, Escape during an exercise, the answers, the hint,
// new inputs and the lines of the report.
#include "common/exercise.h"
#include "common/exercisereport.h"
#include "platform/sceneview.h"
#include "platform/shape.h"
#include "platform/statictext.h"
#include "support/parts.h"
#include "support/showing.h"
#include "support/windowdrive.h"
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

namespace {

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
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

// Whether the item is enabled when the menu opens.
bool offered(CircuitWindow *w, const char *item)
{
    w->openContextMenu(w->mapToGlobal(QPoint(100, 100)));
    w->contextMenu()->close();
    w->activateWindow();
    const QAction *a = w->findChild<QAction *>(QString::fromLatin1(item));
    return a && a->isEnabled();
}

void click(CircuitWindow *w, const Part *part)
{
    QTest::mouseClick(w->view()->viewport(), Qt::LeftButton, {},
                      w->view()->mapFromScene(QRectF(part->geometry()).center()));
}

void checkByKeys(CircuitWindow *w) { QTest::keyClick(w->windowHandle(), Qt::Key_Return, Qt::ControlModifier); }

int ledIndex(const CircuitWindow *w, const char *line)
{
    const netlist::Netlist &n = w->netlist();
    for (size_t l = 0; l < n.drawing.leds.size(); ++l)
        if (n.drawing.leds[l].line == QLatin1String(line))
            return int(l);
    return -1;
}

QString caption(const Part *cell) { return static_cast<const StaticText *>(cell)->caption(); }

QString marksOf(const Exercise *e)
{
    QString got;
    for (const auto &[part, right] : e->marks())
        got += right ? u'+' : u'-';
    return got;
}

} // namespace

class TestExerciseEvents : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ViewSettings::instance().setLevelsShown(false);
        ViewSettings::instance().setRowMarked(false);
        ViewSettings::instance().setTraced(false);
        ExerciseReport::instance().clear();
    }

    // The multiplexer's four cells (Y: I₀, I₁, I₂, I₃ from the top). A click takes a cell and
    // steps it as Space does; Backspace and Delete put "?" back. Check with nothing given marks
    // nothing and counts nothing; the answers given are judged, the open ones said; a changed
    // answer loses its mark; each cell counts once, at its first Check.
    void tableByMouseAndKeys()
    {
        auto w = makeWindow(Window::Mult41);
        whileShown(w.get(), [&] {
            choose(w.get(), "mExerciseTable");
            Exercise *e = w->exercise();
            const std::vector<Part *> cells = e->outputCells();
            QCOMPARE(int(cells.size()), 4);
            SceneView *view = w->view();

            checkByKeys(w.get());
            QCOMPARE(marksOf(e), QString());
            QCOMPARE(w->statusLine().text(), QStringLiteral("Nothing to check yet: give an answer, then Check."));

            click(w.get(), cells[0]);
            QCOMPARE(view->currentPart(), cells[0]);
            QCOMPARE(caption(cells[0]), QStringLiteral("0"));
            click(w.get(), cells[0]);
            click(w.get(), cells[0]);
            QCOMPARE(caption(cells[0]), QStringLiteral("I₀"));
            QTest::keyClick(view, Qt::Key_Backspace);
            QCOMPARE(caption(cells[0]), QStringLiteral("?"));
            QCOMPARE(e->entry(cells[0]), QString());
            for (int i = 0; i < 3; ++i) // 0, 1, I₀
                click(w.get(), cells[0]);
            click(w.get(), cells[1]); // 0: wrong
            QCOMPARE(view->currentPart(), cells[1]);
            QTest::keyClick(view, Qt::Key_Down);
            QTest::keyClick(view, Qt::Key_1);
            QTest::keyClick(view, Qt::Key_Delete);
            QCOMPARE(caption(cells[2]), QStringLiteral("?"));

            checkByKeys(w.get());
            QCOMPARE(marksOf(e), QStringLiteral("+-"));
            QCOMPARE(w->statusLine().text(), QStringLiteral("1 of 2 right; 2 still open. 1 of 2 right this run."));
            QVERIFY(!e->checkAction()->text().isEmpty());

            // The wrong cell mended: its mark goes at once, the other stays.
            QTest::keyClick(view, Qt::Key_Up);
            QTest::keyClicks(view, QStringLiteral("i1"));
            QCOMPARE(view->currentPart(), cells[1]);
            QCOMPARE(marksOf(e), QStringLiteral("+"));
            checkByKeys(w.get());
            QCOMPARE(marksOf(e), QStringLiteral("++"));
            // Counted once: the mended cell was judged wrong at its first Check.
            QCOMPARE(w->statusLine().text(), QStringLiteral("2 of 2 right; 2 still open. 1 of 2 right this run."));
            checkByKeys(w.get());
            QCOMPARE(w->statusLine().text(), QStringLiteral("2 of 2 right; 2 still open. 1 of 2 right this run."));
            QTest::keyClick(view, Qt::Key_Down);
            QTest::keyClicks(view, QStringLiteral("i2"));
            QTest::keyClick(view, Qt::Key_Down);
            QTest::keyClicks(view, QStringLiteral("i3"));
            checkByKeys(w.get());
            QCOMPARE(w->statusLine().text(), QStringLiteral("4 of 4 right. 3 of 4 right this run."));

            // One line of the report for the table, with its first Checks.
            const std::vector<ReportRow> &rows = ExerciseReport::instance().rows();
            QCOMPARE(int(rows.size()), 1);
            QCOMPARE(rows[0].kind, ReportRow::Table);
            QCOMPARE(rows[0].windowTitle(), w->windowTitle());
            QCOMPARE(std::pair(rows[0].right, rows[0].answers), std::pair(3, 4));

            // The answers, once shown, take no more entries.
            QVERIFY(offered(w.get(), "mExerciseShowAnswers"));
            choose(w.get(), "mExerciseShowAnswers");
            QCOMPARE(caption(cells[3]), QStringLiteral("I₃"));
            click(w.get(), cells[3]);
            QCOMPARE(caption(cells[3]), QStringLiteral("I₃"));
        });
    }

    // Predict: Check with nothing given says so; the outputs given are judged and uncovered,
    // the others stay covered; a new round keeps the marks until an answer changes them and
    // says what it dropped; the hint comes once a round; New inputs draws a row of the table.
    void predictRounds()
    {
        auto w = makeWindow(Window::Dec24);
        whileShown(w.get(), [&] {
            play(w.get(), events("E"));
            choose(w.get(), "mExercisePredict");
            Exercise *e = w->exercise();
            checkByKeys(w.get());
            QCOMPARE(w->statusLine().text(), QStringLiteral("Nothing to check yet: give an answer, then Check."));
            QVERIFY(!offered(w.get(), "mExerciseShowAnswers"));
            QVERIFY(offered(w.get(), "mExerciseSaveReport"));

            QVERIFY(offered(w.get(), "mExerciseHint"));
            choose(w.get(), "mExerciseHint");
            QCOMPARE(w->statusLine().text(), QStringLiteral("Start with Y₃: it depends on E, A₁, A₀ only."));
            QVERIFY(!offered(w.get(), "mExerciseHint"));

            pressPart(w.get(), "shLedY0"); // 1: right, E alone selects Y₀
            checkByKeys(w.get());
            QCOMPARE(marksOf(e), QStringLiteral("+"));
            QCOMPARE(w->statusLine().text(), QStringLiteral("1 of 1 right; 3 still open. 1 of 1 right this run."));
            QVERIFY(!e->hides(w->component<Shape>("shLedY0")));
            QVERIFY(e->hides(w->component<Shape>("shLedY1")));
            // A click on a judged LED changes nothing; Check again counts nothing more.
            pressPart(w.get(), "shLedY0");
            QCOMPARE(marksOf(e), QStringLiteral("+"));
            pressPart(w.get(), "shLedY1");
            pressPart(w.get(), "shLedY1"); // 0: right
            checkByKeys(w.get());
            QCOMPARE(marksOf(e), QStringLiteral("++"));
            QCOMPARE(w->statusLine().text(), QStringLiteral("2 of 2 right; 2 still open. 2 of 2 right this run."));

            // A prediction not yet checked is dropped with the round, and said; the marks stay.
            pressPart(w.get(), "shLedY2");
            play(w.get(), events("0"));
            QCOMPARE(w->statusLine().text(), QStringLiteral("A new round: the predictions Y₂ = 1 were dropped."));
            QCOMPARE(marksOf(e), QStringLiteral("++"));
            QCOMPARE(e->prediction(ledIndex(w.get(), "Y2")), -1);
            pressPart(w.get(), "shLedY0"); // the new answer takes the old mark away
            QCOMPARE(marksOf(e), QStringLiteral("+"));
            QVERIFY(offered(w.get(), "mExerciseHint"));

            // New inputs: a row of the table, other than the present one.
            choose(w.get(), "mExerciseNewInputs");
            const QString line = w->statusLine().text();
            QVERIFY2(line.startsWith(QStringLiteral("New inputs: EA₁A₀ = ")), qPrintable(line));
            QVERIFY(!line.contains(QStringLiteral("= 101")));
            QVERIFY(line.endsWith(QStringLiteral(". Predict the outputs, then Check.")));

            // The report: the first round, with its two first answers right.
            const std::vector<ReportRow> &rows = ExerciseReport::instance().rows();
            QCOMPARE(int(rows.size()), 1);
            QCOMPARE(rows[0].inputs, QStringLiteral("EA₁A₀ = 100"));
            QCOMPARE(std::pair(rows[0].right, rows[0].answers), std::pair(2, 2));
        });
    }

    // Escape ends a running exercise and leaves the window open, asking first where answers
    // would be lost; with no exercise it closes the window as before.
    void escape()
    {
        auto w = makeWindow(Window::Enc42);
        whileShown(w.get(), [&] {
            choose(w.get(), "mExercisePredict");
            Exercise *e = w->exercise();
            QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
            QCOMPARE(e->running(), Exercise::None);
            QVERIFY(w->isVisible());

            choose(w.get(), "mExercisePredict");
            pressPart(w.get(), "shLedA1");
            QString asked;
            QMessageBox::StandardButton reply = QMessageBox::No;
            QTimer answer;
            answer.setInterval(5);
            connect(&answer, &QTimer::timeout, [&] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    asked = box->text();
                    box->button(reply)->click();
                }
            });
            answer.start();
            QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
            QCOMPARE(asked, QStringLiteral("End the exercise? The answers not yet checked will be lost."));
            QCOMPARE(e->running(), Exercise::Predict);
            QCOMPARE(e->prediction(ledIndex(w.get(), "A1")), 1); // the answer kept
            asked.clear();
            reply = QMessageBox::Yes;
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w.get()));
            QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
            answer.stop();
            QVERIFY(!asked.isEmpty());
            QCOMPARE(e->running(), Exercise::None);
            QVERIFY(w->isVisible());
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w.get()));
            QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
            QVERIFY(!w->isVisible());
        });
    }
};

QTEST_MAIN(TestExerciseEvents)
#include "test_exercise_events.moc"
