// SPDX-License-Identifier: GPL-3.0-or-later
// The Karnaugh map's window: opened from the drawing's context menu beside the window, which
// is drawn as before whether the map is open or closed; the present cell after real toggles;
// the don't-care choice; the kind of map each window gets; the student's loops drawn with real
// mouse and key events and checked; the gate of a hovered loop marked on the drawing.
#include "common/export.h"
#include "common/karnaughview.h"
#include "platform/language.h"
#include "platform/sceneview.h"
#include "support/dialogs.h"
#include "support/parts.h"
#include "support/showing.h"
#include "support/windowdrive.h"
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace karnaugh;

namespace {

QAction *menuItem(QMenu *menu, const QString &name)
{
    for (QAction *a : menu->actions()) {
        if (a->objectName() == name)
            return a;
        if (a->menu())
            if (QAction *inner = menuItem(a->menu(), name))
                return inner;
    }
    return nullptr;
}

// Opens the map of an output as the user does: the drawing's context menu, then the output.
KarnaughMap *openMap(CircuitWindow *w, const QString &output)
{
    QMenu *menu = rightClickMenu(w, QPoint(40, 40));
    if (!menu)
        return nullptr;
    QAction *item = menuItem(menu, QStringLiteral("mViewKarnaughOutput") + output);
    menu->close();
    if (!item)
        return nullptr;
    item->trigger();
    return w->karnaughView()->map();
}

// Ctrl+K as the user types it in a window.
void ctrlK(QWidget *window)
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window->windowHandle(), Qt::Key_K, Qt::ControlModifier);
}

QPoint cellCentre(KarnaughGrid *g, int row, int column)
{
    return g->visualRect(g->model()->index(row, column)).center();
}

// A loop dragged from one cell to another with the mouse.
void dragLoop(KarnaughGrid *g, std::pair<int, int> from, std::pair<int, int> to)
{
    QWidget *v = g->viewport();
    QTest::mousePress(v, Qt::LeftButton, {}, cellCentre(g, from.first, from.second));
    QTest::mouseMove(v, cellCentre(g, to.first, to.second));
    // QTest's move carries no button; the drag is a move with the button held.
    QMouseEvent move(QEvent::MouseMove, cellCentre(g, to.first, to.second),
                     v->mapToGlobal(cellCentre(g, to.first, to.second)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(v, &move);
    QTest::mouseRelease(v, Qt::LeftButton, {}, cellCentre(g, to.first, to.second));
}

// A loop marked by keyboard: the arrows to each cell, Space on it, Enter to close the loop.
void keyLoop(KarnaughGrid *g, const std::vector<std::pair<int, int>> &cells)
{
    g->setFocus();
    for (const auto &[r, c] : cells) {
        while (g->currentRow() < r)
            QTest::keyClick(g, Qt::Key_Down);
        while (g->currentRow() > r)
            QTest::keyClick(g, Qt::Key_Up);
        while (g->currentColumn() < c)
            QTest::keyClick(g, Qt::Key_Right);
        while (g->currentColumn() > c)
            QTest::keyClick(g, Qt::Key_Left);
        QTest::keyClick(g, Qt::Key_Space);
    }
    QTest::keyClick(g, Qt::Key_Return);
}

} // namespace

class TestKarnaughView : public QObject
{
    Q_OBJECT
private slots:
    void opensBesideTheWindow();
    void drawnAsBefore();
    void presentCellFollowsToggles_data();
    void presentCellFollowsToggles();
    void dontCaresTakenAsZero();
    void kindOfMap_data();
    void kindOfMap();
    void loopsByRealEvents_data();
    void loopsByRealEvents();
    void hoverMarksTheGate();
    void offWhileAnExerciseRuns();
    void followsTheLanguage();
    void loopsExerciseCounts();
    void hazardsOnTheMap();
    void throughTheWorksheetPath();
};

// The menu lists the window's outputs; the map opens beside the window for the one chosen,
// and Ctrl+K closes it and opens it again.
void TestKarnaughView::opensBesideTheWindow()
{
    auto w = makeWindow(Window::Dec24);
    whileShown(w.get(), [&] {
        QMenu *menu = rightClickMenu(w.get(), QPoint(40, 40));
        QVERIFY(menu);
        QVERIFY(menuItem(menu, QStringLiteral("mViewKarnaugh")));
        QStringList outputs;
        for (QAction *a : menuItem(menu, QStringLiteral("mViewKarnaughOutput"))->menu()->actions())
            outputs << a->text();
        QCOMPARE(outputs, (QStringList{"Y₃", "Y₂", "Y₁", "Y₀"}));
        menu->close();
        KarnaughMap *map = openMap(w.get(), QStringLiteral("Y2"));
        QVERIFY(map && map->isVisible());
        QCOMPARE(map->windowTitle(), QStringLiteral("Karnaugh map of Y₂"));
        QVERIFY(!map->frameGeometry().intersects(w->karnaughView()->schematicOnScreen()));
        QCOMPARE(map->sumText(), QStringLiteral("Minimal sum of products: E·A₁·Â₀"));
        QCOMPARE(map->drawingText(), QStringLiteral("The drawing uses E·A₁·Â₀, which is minimal."));
        QCOMPARE(map->grid()->loops().size(), size_t(1));
        QCOMPARE(map->grid()->loops().front().cells, (std::vector<std::pair<int, int>>{{1, 3}}));
        QAction *item = w->karnaughView()->mapAction();
        QVERIFY(item->isChecked());
        ctrlK(map);
        QVERIFY(!map->isVisible() && !item->isChecked());
        ctrlK(w.get());
        QVERIFY(map->isVisible() && item->isChecked());
        QCOMPARE(map->output(), QStringLiteral("Y2"));
    });
}

// Every window is drawn as before with the map open, closed again, and after a hover on a
// term; the map itself never lies over the window.
void TestKarnaughView::drawnAsBefore()
{
    for (Window window : kWindows) {
        auto w = makeWindow(window);
        whileShown(w.get(), [&] {
            const QImage before = w->grab().toImage();
            KarnaughMap *map = openMap(w.get(), outputsOf(w->netlist()).front());
            QVERIFY2(map, windowTag(window));
            QCOMPARE(w->grab().toImage(), before);
            map->hoverTerm(0);
            map->hoverTerm(-1);
            ctrlK(map);
            QVERIFY(!map->isVisible());
            QCOMPARE(w->grab().toImage(), before);
        });
    }
}

void TestKarnaughView::presentCellFollowsToggles_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<int>("minterm");
    // clang-format off
    QTest::newRow("decoder, as it opens") << Window::Dec24 << "Y2" << "" << 0;
    QTest::newRow("decoder, E and A1") << Window::Dec24 << "Y2" << "E 1" << 6;
    QTest::newRow("decoder, E, A1, A0") << Window::Dec24 << "Y0" << "E 1 0" << 7;
    QTest::newRow("decoder, A1 back open") << Window::Dec24 << "Y0" << "E 1 0 1" << 5;
    QTest::newRow("priority, Y2 and Y1") << Window::Enc42p << "A0" << "2 1" << 6;
    QTest::newRow("multiplexer, S1 and I2") << Window::Mult41 << "Y" << "1 L2" << 0b100100;
    // clang-format on
}

void TestKarnaughView::presentCellFollowsToggles()
{
    QFETCH(Window, window);
    QFETCH(QString, output);
    QFETCH(QString, clicks);
    QFETCH(int, minterm);
    auto w = makeWindow(window);
    whileShown(w.get(), [&] {
        KarnaughMap *map = openMap(w.get(), output);
        QVERIFY(map);
        closingDialogs([&] { play(w.get(), events(clicks.toLatin1().constData())); });
        QCOMPARE(int(map->presentMinterm()), minterm);
        const Function &f = map->function();
        const int rest = map->kind() == KarnaughMap::Kind::Entered ? 4 : 0;
        const Layout l = layout(f.size() - rest);
        QCOMPARE(map->grid()->present(), l.cell(unsigned(minterm) >> rest));
        const auto [r, c] = map->grid()->present();
        QVERIFY(map->grid()
                    ->item(r, c)
                    ->data(Qt::AccessibleTextRole)
                    .toString()
                    .endsWith(QStringLiteral(", the present inputs")));
    });
}

// The encoder's rows with more or fewer than one line High are X, or 0 on request.
void TestKarnaughView::dontCaresTakenAsZero()
{
    auto w = makeWindow(Window::Enc42);
    whileShown(w.get(), [&] {
        KarnaughMap *map = openMap(w.get(), QStringLiteral("A1"));
        QVERIFY(map);
        const auto count = [&](const QString &text) {
            int n = 0;
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 4; ++c)
                    n += map->grid()->item(r, c)->text() == text ? 1 : 0;
            return n;
        };
        QCOMPARE(count(QStringLiteral("X")), 12);
        QCOMPARE(map->sumText(), QStringLiteral("Minimal sum of products: Ŷ₁·Ŷ₀"));
        QCOMPARE(map->drawingText(), QStringLiteral("The drawing uses Y₃ + Y₂; a minimal sum is Ŷ₁·Ŷ₀."));
        auto *box = map->findChild<QCheckBox *>(QStringLiteral("karnaughAsZero"));
        QVERIFY(box && box->isVisible());
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        QVERIFY(box->isChecked());
        QCOMPARE(count(QStringLiteral("X")), 0);
        QCOMPARE(count(QStringLiteral("1")), 2);
        QCOMPARE(map->sumText(), QStringLiteral("Minimal sum of products: Y₃·Ŷ₂·Ŷ₁·Ŷ₀ + Ŷ₃·Y₂·Ŷ₁·Ŷ₀"));
        QVERIFY(map->drawingText().startsWith(
            QStringLiteral("The drawing uses Y₃ + Y₂, which differs from the map at minterms ")));
    });
}

void TestKarnaughView::kindOfMap_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("axes");
    QTest::addColumn<QStringList>("cells"); // row by row
    // clang-format off
    QTest::newRow("decoder") << Window::Dec24 << "Y3" << int(KarnaughMap::Kind::Map) << QStringList{"E", "A₁A₀"}
        << QStringList{"0000", "0010"};
    QTest::newRow("multiplexer") << Window::Mult41 << "Y" << int(KarnaughMap::Kind::Entered) << QStringList{"S₁", "S₀"}
        << QStringList{"I₀I₁", "I₂I₃"};
    QTest::newRow("demultiplexer") << Window::Demult14 << "Y1" << int(KarnaughMap::Kind::Map) << QStringList{"S₁", "S₀I"}
        << QStringList{"0010", "0000"};
    QTest::newRow("8-to-3 encoder") << Window::Enc83 << "A2" << int(KarnaughMap::Kind::PrimeTable) << QStringList{}
        << QStringList{};
    // clang-format on
}

// Which window gets which map, with its axes and its cells.
void TestKarnaughView::kindOfMap()
{
    QFETCH(Window, window);
    QFETCH(QString, output);
    QFETCH(int, kind);
    QFETCH(QStringList, axes);
    QFETCH(QStringList, cells);
    auto w = makeWindow(window);
    whileShown(w.get(), [&] {
        KarnaughMap *map = openMap(w.get(), output);
        QVERIFY(map);
        QCOMPARE(int(map->kind()), kind);
        if (map->kind() == KarnaughMap::Kind::PrimeTable) {
            auto *table = map->findChild<QTableWidget *>(QStringLiteral("karnaughPrimeTable"));
            QVERIFY(table->isVisible() && !map->grid()->isVisible());
            QCOMPARE(table->rowCount(), int(map->answer().primes.size()));
            QStringList primes;
            for (int r = 0; r < table->rowCount(); ++r)
                primes << table->item(r, 0)->text() + QLatin1Char(' ') + table->item(r, 1)->text() + QLatin1Char(' ')
                              + table->item(r, 2)->text();
            // Y₇ covers minterm 128 (Y₇ alone High), and the AND of the low lines all four 1s.
            QCOMPARE(primes,
                     (QStringList{"Y₇ 128 no", "Y₆ 64 no", "Y₅ 32 no", "Y₄ 16 no", "Ŷ₃·Ŷ₂·Ŷ₁·Ŷ₀ 16, 32, 64, 128 no"}));
            return;
        }
        QCOMPARE(map->findChild<QLabel *>(QStringLiteral("karnaughRows"))->text(), axes.at(0));
        QCOMPARE(map->findChild<QLabel *>(QStringLiteral("karnaughColumns"))->text(), axes.at(1));
        QStringList rows;
        for (int r = 0; r < map->grid()->rowCount(); ++r) {
            QString row;
            for (int c = 0; c < map->grid()->columnCount(); ++c)
                row += map->grid()->item(r, c)->text();
            rows << row;
        }
        QCOMPARE(rows, cells);
    });
}

void TestKarnaughView::loopsByRealEvents_data()
{
    // The priority encoder's A₀: rows Y₃Y₂ and columns Y₁Y₀, each 00, 01, 11, 10.
    using Cells = std::vector<std::pair<int, int>>;
    QTest::addColumn<Cells>("dragged"); // pairs of corners
    QTest::addColumn<Cells>("keyed");   // one loop, cell by cell
    QTest::addColumn<QString>("verdict");
    // clang-format off
    QTest::newRow("minimal, one loop wrapping") << Cells{{2, 0}, {3, 3}} << Cells{{0, 2}, {0, 3}, {3, 3}, {3, 2}}
        << "Loop 1, Y₃, is an essential prime implicant.\n"
           "Loop 2, Ŷ₂·Y₁, is an essential prime implicant.\n"
           "The loops cover every 1 and are minimal.";
    QTest::newRow("not prime, a 1 left") << Cells{{0, 2}, {0, 3}} << Cells{}
        << "Loop 1, Ŷ₃·Ŷ₂·Y₁, is not prime: it can grow to Ŷ₂·Y₁.\n"
           "Not covered yet: the 1s of minterms 8, 9, 10, 11, 12, 13, 14, 15.";
    QTest::newRow("a 0 inside") << Cells{{1, 0}, {2, 0}} << Cells{}
        << "Loop 1 holds a 0 (minterm 4).\n"
           "Not covered yet: the 1s of minterms 2, 3, 8, 9, 10, 11, 12, 13, 14, 15.";
    QTest::newRow("not a rectangle") << Cells{} << Cells{{0, 2}, {2, 0}}
        << "Loop 1 is not a rectangle of 1, 2, 4 or 8 cells.\n"
           "Not covered yet: the 1s of minterms 2, 3, 8, 9, 10, 11, 12, 13, 14, 15.";
    QTest::newRow("not prime, all covered") << Cells{{2, 0}, {3, 3}, {2, 2}, {3, 3}} << Cells{{0, 2}, {0, 3}, {3, 3}, {3, 2}}
        << "Loop 1, Y₃, is an essential prime implicant.\n"
           "Loop 2, Y₃·Y₁, is not prime: it can grow to Y₃.\n"
           "Loop 3, Ŷ₂·Y₁, is an essential prime implicant.\n"
           "The loops cover every 1 but are not minimal; a minimal sum is Y₃ + Ŷ₂·Y₁.";
    QTest::newRow("redundant") << Cells{{2, 0}, {3, 3}, {3, 0}, {2, 3}} << Cells{{0, 2}, {0, 3}, {3, 3}, {3, 2}}
        << "Loop 1, Y₃, is an essential prime implicant.\n"
           "Loop 2, Y₃, is redundant: its cells are covered by the others.\n"
           "Loop 3, Ŷ₂·Y₁, is an essential prime implicant.\n"
           "The loops cover every 1 but are not minimal; a minimal sum is Y₃ + Ŷ₂·Y₁.";
    // clang-format on
}

void TestKarnaughView::loopsByRealEvents()
{
    using Cells = std::vector<std::pair<int, int>>;
    QFETCH(Cells, dragged);
    QFETCH(Cells, keyed);
    QFETCH(QString, verdict);
    auto w = makeWindow(Window::Enc42p);
    whileShown(w.get(), [&] {
        KarnaughMap *map = openMap(w.get(), QStringLiteral("A0"));
        QVERIFY(map);
        auto *draw = map->findChild<QCheckBox *>(QStringLiteral("karnaughDrawLoops"));
        QTest::mouseClick(draw, Qt::LeftButton, {}, QPoint(8, draw->height() / 2));
        QVERIFY(draw->isChecked());
        // The answer is out of sight while the student draws.
        QVERIFY(map->grid()->loops().empty() && !map->findChild<QLabel *>(QStringLiteral("karnaughSum"))->isVisible());
        for (size_t i = 0; i + 1 < dragged.size(); i += 2)
            dragLoop(map->grid(), dragged[i], dragged[i + 1]);
        if (!keyed.empty())
            keyLoop(map->grid(), keyed);
        QCOMPARE(map->studentLoops().size(), dragged.size() / 2 + (keyed.empty() ? 0 : 1));
        auto *check = map->findChild<QPushButton *>(QStringLiteral("karnaughCheck"));
        QTest::mouseClick(check, Qt::LeftButton);
        QCOMPARE(map->verdictText(), verdict);
        QCOMPARE(map->findChild<QLabel *>(QStringLiteral("karnaughVerdict"))->text(), verdict);
        // Delete takes back the last loop.
        const size_t loops = map->studentLoops().size();
        QTest::keyClick(map->grid(), Qt::Key_Delete);
        QCOMPARE(map->studentLoops().size(), loops - 1);
    });
}

// A pointer over the decoder's loop marks the AND gate that computes it, with its wires.
void TestKarnaughView::hoverMarksTheGate()
{
    auto w = makeWindow(Window::Dec24);
    whileShown(w.get(), [&] {
        KarnaughMap *map = openMap(w.get(), QStringLiteral("Y2"));
        QVERIFY(map && map->markedGate().isNull());
        KarnaughGrid *g = map->grid();
        QTest::mouseMove(g->viewport(), cellCentre(g, 1, 3));
        QVERIFY(!map->markedGate().isNull());
        const netlist::Netlist &n = w->netlist();
        int led = -1;
        for (size_t l = 0; l < n.drawing.leds.size(); ++l)
            if (n.ledName(int(l)) == QLatin1String("Y2"))
                led = int(l);
        const QRectF marked = map->markedGate();
        bool gateFound = false;
        for (const netlist::Gate &gate : n.gates)
            if (n.net[size_t(gate.output)] == n.net[size_t(n.ledNodes[size_t(led)])])
                gateFound = marked == n.drawing.gates[size_t(gate.drawing)].rect;
        QVERIFY(gateFound);
        QTest::mouseMove(g->viewport(), cellCentre(g, 0, 0));
        QVERIFY(map->markedGate().isNull());
    });
}

// The map would answer an exercise: while one runs it is closed and its items are disabled.
void TestKarnaughView::offWhileAnExerciseRuns()
{
    auto w = makeWindow(Window::Dec24);
    whileShown(w.get(), [&] {
        KarnaughMap *map = openMap(w.get(), QStringLiteral("Y1"));
        QVERIFY(map && map->isVisible());
        auto *predict = w->findChild<QAction *>(QStringLiteral("mExercisePredict"));
        QVERIFY(predict);
        predict->trigger();
        QVERIFY(!map->isVisible());
        QAction *item = w->karnaughView()->mapAction();
        QVERIFY(!item->isEnabled() && !w->karnaughView()->outputMenu()->isEnabled());
        predict->trigger();
        QVERIFY(item->isEnabled() && !item->isChecked());
        ctrlK(w.get());
        QVERIFY(map->isVisible());
        QCOMPARE(map->output(), QStringLiteral("Y1"));
    });
}

// "Draw the loops" is an exercise of the window: it opens the map with the answer out of sight,
// and the map's Check counts in the run's tally. Windows without a map of four inputs or fewer
// do not offer it.
void TestKarnaughView::loopsExerciseCounts()
{
    auto w = makeWindow(Window::Enc42p);
    whileShown(w.get(), [&] {
        QMenu *menu = rightClickMenu(w.get(), QPoint(40, 40));
        QVERIFY(menu);
        QAction *loops = menuItem(menu, QStringLiteral("mExerciseLoops"));
        menu->close();
        QVERIFY(loops && loops->isEnabled());
        QCOMPARE(loops->text(), QStringLiteral("Draw the loops on the Karnaugh map"));
        loops->trigger();
        KarnaughMap *map = w->karnaughView()->map();
        QVERIFY(map && map->isVisible());
        QCOMPARE(map->output(), QStringLiteral("A1"));
        QVERIFY(map->grid()->loops().empty());
        QCOMPARE(w->statusLine().text(),
                 QStringLiteral("Draw the loops on the Karnaugh map: loop the 1s of A₁, then Check."));
        auto *check = map->findChild<QPushButton *>(QStringLiteral("karnaughCheck"));
        // Y₃ alone first: a 1 is left.
        dragLoop(map->grid(), {2, 0}, {3, 3});
        QTest::mouseClick(check, Qt::LeftButton);
        QCOMPARE(w->statusLine().text(), QStringLiteral("0 of 1 right. 0 of 1 right this run."));
        // Then Y₂: the two rows of Y₂ = 1, minimal.
        dragLoop(map->grid(), {1, 0}, {2, 3});
        QTest::mouseClick(check, Qt::LeftButton);
        // The round counted at its first Check; this one is judged, not counted again.
        QCOMPARE(w->statusLine().text(), QStringLiteral("1 of 1 right. 0 of 1 right this run."));
        QVERIFY(map->verdictText().endsWith(QStringLiteral("The loops cover every 1 and are minimal.")));
        loops->trigger();
        QVERIFY(map->isVisible() && map->grid()->loops().size() == 2);
    });
    for (Window window : {Window::Enc83, Window::Mult41}) {
        auto other = makeWindow(window);
        whileShown(other.get(), [&] {
            QMenu *menu = rightClickMenu(other.get(), QPoint(40, 40));
            QVERIFY(menu);
            QAction *loops = menuItem(menu, QStringLiteral("mExerciseLoops"));
            menu->close();
            QVERIFY2(loops && !loops->isEnabled(), windowTag(window));
        });
    }
}

// The multiplexer's drawn function has a static hazard between each two neighbouring selected
// lines: on request the map loops the consensus that would remove it and says so; a decoder's
// output, one gate of its inputs, has none to show.
void TestKarnaughView::hazardsOnTheMap()
{
    auto w = makeWindow(Window::Mult41);
    whileShown(w.get(), [&] {
        KarnaughMap *map = openMap(w.get(), QStringLiteral("Y"));
        QVERIFY(map);
        auto *box = map->findChild<QCheckBox *>(QStringLiteral("karnaughHazards"));
        QVERIFY(box && box->isVisible() && map->hazardText().isEmpty());
        QCOMPARE(map->grid()->loops().size(), size_t(4));
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        const QStringList lines = map->hazardText().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 4);
        QVERIFY2(lines.contains(QStringLiteral("Static-1 hazard while S₀ changes: Ŝ₁·Ŝ₀·I₀ and Ŝ₁·S₀·I₁ are neighbours "
                                               "that no loop joins; Ŝ₁·I₁·I₀ would remove it.")),
                 qPrintable(lines.join(u'|')));
        QCOMPARE(map->grid()->loops().size(), size_t(8));
        // The consensus Ŝ₁·I₁·I₀ is drawn over the two cells of S₁ = 0.
        const auto &loops = map->grid()->loops();
        QVERIFY(std::any_of(loops.begin(), loops.end(), [](const KarnaughGrid::Loop &l) {
            return l.dashed && l.cells == std::vector<std::pair<int, int>>{{0, 0}, {0, 1}};
        }));
        // A screen reader hears the cell in its term's loop and in the consensus'.
        QCOMPARE(map->grid()->item(0, 0)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("S₁ = 0, S₀ = 0: I₀, minterm 0, in Ŝ₁·Ŝ₀·I₀, Ŝ₁·I₁·I₀, Ŝ₀·I₂·I₀, the present inputs"));
    });
    auto decoder = makeWindow(Window::Dec24);
    whileShown(decoder.get(), [&] {
        KarnaughMap *map = openMap(decoder.get(), QStringLiteral("Y2"));
        QVERIFY(map && !map->findChild<QCheckBox *>(QStringLiteral("karnaughHazards"))->isVisible());
    });
}

// The map goes to a worksheet as the circuit's drawing does: its own context menu copies it,
// saves it and prints it, as the map shows it now.
void TestKarnaughView::throughTheWorksheetPath()
{
    auto w = makeWindow(Window::Dec24);
    whileShown(w.get(), [&] {
        KarnaughMap *map = openMap(w.get(), QStringLiteral("Y2"));
        QVERIFY(map);
        QStringList items;
        for (QAction *a : map->exportItems()->actions())
            items << a->text();
        QCOMPARE(items, (QStringList{"Copy picture", "Save picture…", "Print…"}));
        for (QAction *a : map->exportItems()->actions())
            QVERIFY(map->actions().contains(a));
        map->exportItems()->copyPicture();
        const QImage copied = qvariant_cast<QImage>(QApplication::clipboard()->mimeData()->imageData());
        QCOMPARE(copied.size(), map->size() * 2);
        QVERIFY(QApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("image/svg+xml")));
        const QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("map.png")), svg = dir.filePath(QStringLiteral("map.svg"));
        QVERIFY(map->exportItems()->saveTo(png, PictureFormat::Png1x));
        QCOMPARE(QImage(png).convertToFormat(QImage::Format_RGB32),
                 map->grab().toImage().convertToFormat(QImage::Format_RGB32));
        QVERIFY(map->exportItems()->saveTo(svg, PictureFormat::Svg));
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Its texts are text, as a worksheet editor can change them.
        QVERIFY(QString::fromUtf8(file.readAll()).contains(QStringLiteral("Minimal sum of products")));
    });
}

// The map's texts and items follow a switch of language while it is open.
void TestKarnaughView::followsTheLanguage()
{
    auto w = makeWindow(Window::Enc42p);
    whileShown(w.get(), [&] {
        KarnaughMap *map = openMap(w.get(), QStringLiteral("A0"));
        QVERIFY(map);
        setLanguage(QStringLiteral("de"));
        QCoreApplication::processEvents();
        QCOMPARE(map->windowTitle(), QStringLiteral("KV-Diagramm von A₀"));
        QCOMPARE(map->sumText(), QStringLiteral("Minimale Summe von Produkten: Y₃ + Ŷ₂·Y₁"));
        QCOMPARE(w->karnaughView()->mapAction()->text(), QStringLiteral("KV-Diagramm"));
        QCOMPARE(w->karnaughView()->outputMenu()->title(), QStringLiteral("Darzustellender Ausgang"));
        setLanguage(QStringLiteral("en"));
        QCoreApplication::processEvents();
        QCOMPARE(map->windowTitle(), QStringLiteral("Karnaugh map of A₀"));
    });
}

QTEST_MAIN(TestKarnaughView)
#include "test_karnaugh_view.moc"
