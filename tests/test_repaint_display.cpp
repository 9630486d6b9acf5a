// SPDX-License-Identifier: GPL-3.0-or-later
// A click repaints only what it changed: after each click, with signal levels and the trace on
// or with the present row marked, the drawing as the display shows it is the drawing as painted
// afresh. A part that paints outside its bounds, or a text that updates less than it covered,
// leaves old pixels behind and fails here, naming the window and the click.
#include "app/circuittable.h"
#include "common/circuitwindow.h"
#include "common/viewsettings.h"
#include "platform/sceneview.h"
#include "platform/shape.h"
#include "support/dialogs.h"
#include "support/parts.h"
#include "support/showing.h"
#include <QAction>
#include <QScreen>
#include <QtTest>
#include <memory>

namespace {

// The window as the X server holds it, and as it would be painted now.
QImage onScreen(const QWidget *w)
{
    return w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage painted(QWidget *w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

} // namespace

class TestRepaintDisplay : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        ViewSettings::instance().setLevelsShown(false);
        ViewSettings::instance().setRowMarked(false);
        ViewSettings::instance().setTraced(false);
    }

    void clickRepaintsWhatChanged_data()
    {
        QTest::addColumn<bool>("trace");
        QTest::newRow("levels and trace") << true;
        QTest::newRow("levels and row") << false;
    }

    void clickRepaintsWhatChanged()
    {
        QFETCH(bool, trace);
        ViewSettings::instance().setLevelsShown(true);
        ViewSettings::instance().setRowMarked(!trace);
        ViewSettings::instance().setTraced(trace);
        for (const CircuitEntry &row : circuitTable()) {
            std::unique_ptr<CircuitWindow> w(static_cast<CircuitWindow *>(row.window.make()));
            whileShown(w.get(), [&] {
                QWidget *shown = w.get();
                QVERIFY(QTest::qWaitForWindowExposed(w.get()));
                // The encoders' warning boxes would cover the drawing; their Settings turn them off.
                if (auto *quiet = w->findChild<QAction *>(QStringLiteral("mSettingsNoWarnings"));
                    quiet && !quiet->isChecked())
                    quiet->trigger();
                QTRY_VERIFY(onScreen(shown) == painted(shown));
                const netlist::Netlist &n = w->netlist();
                // Each input in turn, three rounds, so that every output and every text changes.
                for (int round = 0; round < 3; ++round)
                    for (const netlist::Input &in : n.inputs) {
                        const QByteArray name =
                            in.sw >= 0 ? n.drawing.targets[size_t(n.switches[size_t(in.sw)].target)].name.toLatin1()
                                       : n.drawing.leds[size_t(in.led)].shape->objectName().toLatin1();
                        closingDialogs([&] { clickPart(w.get(), name.constData()); });
                        const QString what =
                            QStringLiteral("%1, round %2, %3").arg(row.window.name).arg(round).arg(in.line);
                        // The click's repaint reaches the X server once the event loop has run.
                        QTest::qWait(200);
                        QTRY_VERIFY2(onScreen(shown) == painted(shown), qPrintable(what));
                    }
            });
            if (QTest::currentTestFailed())
                return;
        }
    }
};

QTEST_MAIN(TestRepaintDisplay)
#include "test_repaint_display.moc"
