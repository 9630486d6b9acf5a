// SPDX-License-Identifier: GPL-3.0-or-later
// Stepping the propagation in a window: nothing changes with the mode off, before or after it
// was on; the multiplexer's glitch stepped with real keys, the LEDs, wires, gate frames and the
// timing diagram following each step; the hazard list, the gate delays, and the diagram taken
// out as a picture and as a Value Change Dump.
#include "common/exercise.h"
#include "common/propagationview.h"
#include "common/signalview.h"
#include "common/timingdiagram.h"
#include "platform/colors.h"
#include "platform/language.h"
#include "platform/sceneview.h"
#include "platform/shape.h"
#include "support/showing.h"
#include "support/windowdrive.h"
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QImage grabbed(CircuitWindow *w)
{
    QCoreApplication::processEvents();
    return w->grab().toImage();
}

void key(CircuitWindow *w, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(w->windowHandle(), k, modifiers);
    QCoreApplication::processEvents();
}

const Shape *led(const CircuitWindow *w, const char *name) { return w->component<Shape>(name); }
bool lit(const CircuitWindow *w, const char *name) { return led(w, name)->brushStyle() == Qt::SolidPattern; }

// The levels of one row of the diagram, by its line name, as a screen reader reads its cells.
QString row(const TimingDiagram *d, const QString &line)
{
    const TimingModel &m = d->model();
    for (int r = 0; r < m.rowCount(); ++r)
        if (m.headerData(r, Qt::Vertical, Qt::DisplayRole).toString() == line) {
            QString cells;
            for (int c = 0; c < m.columnCount(); ++c)
                cells += m.data(m.index(r, c), Qt::DisplayRole).toString();
            return cells;
        }
    return QStringLiteral("no row %1").arg(line);
}

template <class T>
T *shownDialog(const char *name)
{
    QCoreApplication::processEvents();
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String(name) && top->isVisible())
            return qobject_cast<T *>(top);
    return nullptr;
}

// The multiplexer with S₁ = 0, S₀ = 1, I₁ = I₀ = 1, as a user sets it.
void setMultiplexer(CircuitWindow *w) { play(w, events("0 L1 L0")); }

} // namespace

class TestPropagationView : public QObject
{
    Q_OBJECT

private slots:
    void init() { PropagationView::delays() = {}; }

    // With the mode off every window is drawn as before it was first turned on; with it on,
    // the end of each run is drawn as the window settles without it.
    void offAsBefore_data()
    {
        QTest::addColumn<Window>("window");
        for (Window w : kWindows)
            QTest::addRow("%s", windowTag(w)) << w;
    }
    void offAsBefore()
    {
        QFETCH(Window, window);
        auto w = makeWindow(window);
        const QString sw = switchIds(window).constFirst();
        whileShown(w.get(), [&] {
            // The encoders' warnings go to the status line, not to a dialog.
            if (window == Window::Enc42 || window == Window::Enc83)
                play(w.get(), QStringLiteral("quiet"));
            play(w.get(), sw);
            const QImage closed = grabbed(w.get());
            play(w.get(), sw, 1);
            const QImage before = grabbed(w.get());
            key(w.get(), Qt::Key_G, Qt::ControlModifier);
            QVERIFY(w->propagationView()->on());
            QCOMPARE(grabbed(w.get()), before);
            play(w.get(), sw, 2);
            QCoreApplication::processEvents();
            const propagation::Run *run = w->propagationView()->run();
            QVERIFY(run && run->input >= 0);
            QCOMPARE(w->propagationView()->step(), 0);
            key(w.get(), Qt::Key_F8, Qt::ControlModifier);
            QCOMPARE(w->propagationView()->step(), run->settled);
            QCOMPARE(grabbed(w.get()), closed);
            // Toggled back and stepped once: a click ends the run where it stands.
            play(w.get(), sw, 3);
            key(w.get(), Qt::Key_F8);
            key(w.get(), Qt::Key_F8, Qt::ControlModifier);
            QCOMPARE(grabbed(w.get()), before);
            play(w.get(), sw, 4);
            key(w.get(), Qt::Key_G, Qt::ControlModifier);
            QVERIFY(!w->propagationView()->on());
            QCOMPARE(grabbed(w.get()), closed);
            QVERIFY(!w->propagationView()->diagram()->isVisible());
        });
    }

    // S₀ 1 → 0 stepped with F8, Shift+F8 and Ctrl+F8: Y's LED dark at t = 2 alone, the gates
    // that change framed, the diagram's rows and its cursor, and what the reader hears.
    void multiplexerStepped()
    {
        auto w = makeWindow(Window::Mult41);
        whileShown(w.get(), [&] {
            setMultiplexer(w.get());
            key(w.get(), Qt::Key_G, Qt::ControlModifier);
            PropagationView *p = w->propagationView();
            TimingDiagram *d = p->diagram();
            QVERIFY(d && d->isVisible());
            play(w.get(), QStringLiteral("0"), 1);
            QCoreApplication::processEvents();
            QVERIFY(p->run());
            const QString levels[] = {"1", "1", "0", "1"};
            const bool y1[] = {true, false, false, false}, y0[] = {false, false, true, true};
            for (int t = 0; t <= 3; ++t) {
                if (t > 0)
                    key(w.get(), Qt::Key_F8);
                QCOMPARE(p->step(), t);
                QCOMPARE(d->model().step(), t);
                QCOMPARE(lit(w.get(), "shLedY"), levels[t] == "1");
                QCOMPARE(lit(w.get(), "shLedY1"), y1[t]);
                QCOMPARE(lit(w.get(), "shLedY0"), y0[t]);
                QCOMPARE(d->table()->currentIndex().column(), t);
            }
            QCOMPARE(p->stepText(2), QStringLiteral("t = 2: Y\u2080 rises to 1, Y falls to 0, static-1 hazard"));
            QCOMPARE(p->stepText(3), QStringLiteral("t = 3: Y rises to 1; settled at t = 3"));
            key(w.get(), Qt::Key_F8, Qt::ShiftModifier);
            QCOMPARE(p->step(), 2);
            // At t = 2 the AND of I₀ and the OR change; the two paths are outlined.
            QStringList changing;
            for (int g : p->markedGates())
                changing << p->circuit()->names[size_t(p->circuit()->gates[size_t(g)].output)];
            changing.sort();
            QCOMPARE(changing, QStringList({"Y", "Y0"}));
            QVERIFY(p->marks()->isVisible());
            QCOMPARE(row(d, "S\u2080"), QStringLiteral("0000"));
            QCOMPARE(row(d, "\u015C\u2080"), QStringLiteral("0111"));
            QCOMPARE(row(d, "Y"), QStringLiteral("1101"));
            QCOMPARE(d->model().headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("t = 2"));
            QVERIFY(d->notes().contains(QStringLiteral("Y: static-1 hazard, 0 from t = 2 to t = 3")));
            QVERIFY(d->notes().contains(QStringLiteral("settled at t = 3")));
            key(w.get(), Qt::Key_F8, Qt::ControlModifier);
            QCOMPARE(p->step(), 3);
            QVERIFY(!p->marks()->isVisible());
            QVERIFY(!p->stepAction()->isEnabled() && p->backAction()->isEnabled());
            // Beside the window, clear of its schematic.
            const SceneView *view = w->view();
            QRectF panel;
            for (const auto &part : w->netlist().drawing.panels)
                if (part.rect.contains(w->netlist().drawing.wires[size_t(w->netlist().rail)].rect.center()))
                    panel = part.rect;
            const QRect schematic(view->mapToGlobal(view->mapFromScene(panel.topLeft())),
                                  view->mapToGlobal(view->mapFromScene(panel.bottomRight())));
            QVERIFY(!d->frameGeometry().intersects(schematic));
        });
    }

    // The list of the window's hazards; choosing a row sets its inputs and starts its run. A
    // window without any says so.
    void hazardList()
    {
        auto w = makeWindow(Window::Mult41);
        whileShown(w.get(), [&] {
            w->propagationView()->hazardsAction()->trigger();
            const QPointer<QDialog> dialog = shownDialog<QDialog>("hazardsDialog");
            QVERIFY(dialog);
            auto *list = dialog->findChild<QListWidget *>(QStringLiteral("hazardList"));
            QVERIFY(list);
            const auto found = list->findItems(
                QStringLiteral("S\u2081 = 0, I\u2081 = I\u2080 = 1: S\u2080 1 \u2192 0 makes Y fall for 1"),
                Qt::MatchExactly);
            QCOMPARE(found.size(), 1);
            list->setCurrentItem(found.front());
            QTest::keyClick(list, Qt::Key_Return);
            QCoreApplication::processEvents();
            QVERIFY(!dialog || !dialog->isVisible());
            const PropagationView *p = w->propagationView();
            QVERIFY(p->on() && p->run());
            QCOMPARE(p->run()->glitches.size(), size_t(1));
            QCOMPARE(propagation::describe(*p->circuit(), p->run()->glitches.front()),
                     QStringLiteral("Y: static-1 hazard, 0 from t = 2 to t = 3"));
            QCOMPARE(p->step(), 0);
            compareState(w.get(), Window::Mult41, QStringLiteral("00 0011 0010 1 0 plain"));
            key(w.get(), Qt::Key_F8, Qt::ControlModifier);
            compareState(w.get(), Window::Mult41, QStringLiteral("00 0011 0001 1 0 plain"));
        });

        auto encoder = makeWindow(Window::Enc83);
        whileShown(encoder.get(), [&] {
            encoder->propagationView()->hazardsAction()->trigger();
            auto *dialog = shownDialog<QDialog>("hazardsDialog");
            QVERIFY(dialog);
            QVERIFY(!dialog->findChild<QListWidget *>());
            QCOMPARE(
                dialog->findChild<QLabel *>(QStringLiteral("hazardsHeading"))->text(),
                QStringLiteral("8-to-3 Encoder: no toggle makes a glitch; each output is one gate of the inputs."));
            dialog->close();
        });
    }

    // The inverter at 2 units: the glitch lasts 2, in the run shown and in the list.
    void gateDelays()
    {
        auto w = makeWindow(Window::Mult41);
        whileShown(w.get(), [&] {
            setMultiplexer(w.get());
            PropagationView *p = w->propagationView();
            p->setOn(true);
            play(w.get(), QStringLiteral("0"), 1);
            QCoreApplication::processEvents();
            p->delaysAction()->trigger();
            auto *dialog = shownDialog<QDialog>("delaysDialog");
            QVERIFY(dialog);
            auto *notBox = dialog->findChild<QSpinBox *>(QStringLiteral("sbDelayNot"));
            QCOMPARE(notBox->minimum(), 1);
            QCOMPARE(notBox->maximum(), 5);
            notBox->setValue(2);
            dialog->accept();
            QCOMPARE(PropagationView::delays().notGate, 2);
            QCOMPARE(p->step(), 0);
            QCOMPARE(p->run()->settled, 4);
            QVERIFY(p->diagram()->notes().contains(QStringLiteral("Y: static-1 hazard, 0 from t = 2 to t = 4")));
            QCOMPARE(row(p->diagram(), "Y"), QStringLiteral("11001"));
        });
    }

    // The diagram through the worksheet path, and its run as a dump; a file that cannot be
    // written is said to be so.
    void takeOut()
    {
        auto w = makeWindow(Window::Mult41);
        QTemporaryDir dir;
        whileShown(w.get(), [&] {
            setMultiplexer(w.get());
            PropagationView *p = w->propagationView();
            p->setOn(true);
            play(w.get(), QStringLiteral("0"), 1);
            QCoreApplication::processEvents();
            const QString vcd = dir.filePath(QStringLiteral("mux.vcd"));
            QCOMPARE(p->saveTimingTo(vcd), QString());
            QFile file(vcd);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), propagation::toVcd(*p->circuit(), *p->run(), w->objectName()));
            QVERIFY(!p->saveTimingTo(dir.filePath(QStringLiteral("no/such/folder/mux.vcd"))).isEmpty());

            // The diagram's own menu: the steps, then what takes it out.
            QStringList items;
            for (const QAction *a : p->diagram()->actions())
                items << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
            QCOMPARE(items,
                     QStringList({"mPropagationBack", "mPropagationStep", "mPropagationEnd", "-", "mExportCopyPicture",
                                  "mExportSavePicture", "mExportPrint", "mPropagationSave"}));
            const ExportPicture picture = p->diagram()->picture();
            QCOMPARE(picture.title, QStringLiteral("Timing diagram"));
            const QString png = dir.filePath(QStringLiteral("timing.png"));
            QVERIFY(p->diagram()->exportItems()->saveTo(png, PictureFormat::Png1x));
            const QImage image(png);
            QCOMPARE(image.size(), picture.size);
            // The waveform is drawn: Y's High stretch in the High colour.
            QVERIFY(image.pixelColor(image.width() - 20, 8 + 26 + 4 * 30 + 6) == toQColor(kHighColor));
            QVERIFY(
                p->diagram()->exportItems()->saveTo(dir.filePath(QStringLiteral("timing.svg")), PictureFormat::Svg));
        });
    }

    // An exercise turns the mode off and disables it: the levels would give the answers away.
    void offDuringExercise()
    {
        auto w = makeWindow(Window::Dec24);
        whileShown(w.get(), [&] {
            PropagationView *p = w->propagationView();
            key(w.get(), Qt::Key_G, Qt::ControlModifier);
            QVERIFY(p->on());
            w->makeExercise()->start(Exercise::Predict);
            QVERIFY(!p->on());
            QVERIFY(!p->modeAction()->isEnabled());
            QVERIFY(!p->diagram()->isVisible());
            key(w.get(), Qt::Key_G, Qt::ControlModifier);
            QVERIFY(!p->on());
            w->exercise()->end();
            QVERIFY(p->modeAction()->isEnabled());
            key(w.get(), Qt::Key_G, Qt::ControlModifier);
            QVERIFY(p->on());
        });
    }

    // The items, the diagram and the glitch's words follow a switch of language, and back.
    void language()
    {
        auto w = makeWindow(Window::Mult41);
        whileShown(w.get(), [&] {
            setMultiplexer(w.get());
            PropagationView *p = w->propagationView();
            p->setOn(true);
            play(w.get(), QStringLiteral("0"), 1);
            QCoreApplication::processEvents();
            setLanguage(QStringLiteral("de"));
            QCoreApplication::processEvents();
            QCOMPARE(p->modeAction()->text(), QStringLiteral("Ausbreitung schrittweise zeigen"));
            QCOMPARE(p->stepAction()->text(), QStringLiteral("N\u00E4chster Schritt"));
            QVERIFY(p->diagram()->windowTitle().startsWith(QStringLiteral("Zeitdiagramm: ")));
            QVERIFY2(p->diagram()->notes().contains(QStringLiteral("Y: statischer 1-Hazard, 0 von t = 2 bis t = 3")),
                     qPrintable(p->diagram()->notes()));
            QCOMPARE(p->stepText(2),
                     QStringLiteral("t = 2: Y\u2080 steigt auf 1, Y f\u00E4llt auf 0, statischer 1-Hazard"));
            setLanguage(QStringLiteral("en"));
            QCoreApplication::processEvents();
            QCOMPARE(p->modeAction()->text(), QStringLiteral("Step the propagation"));
        });
    }
};

QTEST_MAIN(TestPropagationView)
#include "test_propagation_view.moc"
