// SPDX-License-Identifier: GPL-3.0-or-later
// Every circuit window opens with its opening pattern at every showing, whether it was closed
// with its Close button or the title bar's close box; coming back to it or restoring it is no
// new showing. The Settings chosen stay checked and in force across showings.
#include "support/dialogs.h"
#include "support/showing.h"
#include "support/windowdrive.h"
#include <QAction>
#include <QApplication>
#include <QtTest>

class TestResetAtShowing : public QObject
{
    Q_OBJECT
private slots:
    void resetAtEveryShowing_data();
    void resetAtEveryShowing();
};

void TestResetAtShowing::resetAtEveryShowing_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QStringList>("first"); // played in the first showing, closed with Close
    QTest::addColumn<QString>("played");
    QTest::addColumn<QString>("reset");      // at the second showing
    QTest::addColumn<QStringList>("second"); // played then, closed with the close box
    QTest::addColumn<QString>("playedAgain");
    QTest::addColumn<QString>("resetAgain"); // at the third showing
    QTest::addColumn<QByteArray>("checked"); // the item still checked at the second showing

    using enum Window;
    // A setting chosen in the first showing is still in force: no warning, though all go Low.
    QTest::newRow("4-2") << Enc42 << events("quiet 3 1 0") << "1010 11"
                         << "0001 00" << events("0") << "0000 00"
                         << "0001 00" << QByteArray("mSettingsNoWarnings");
    QTest::newRow("8-3") << Enc83 << events("quiet 7 1 0") << "10000010 111"
                         << "00000001 000" << events("0") << "00000000 000"
                         << "00000001 000" << QByteArray("mSettingsNoWarnings");
    QTest::newRow("pri") << Enc42p << events("3 1 0") << "1011 111"
                         << "0000 000" << events("1") << "0010 011"
                         << "0000 000" << QByteArray();
    QTest::newRow("dec") << Dec24 << events("E 1 0") << "111 1000"
                         << "000 0000" << events("E") << "100 0001"
                         << "000 0000" << QByteArray();
    // The coloured mode is kept: all open and dark, the output in the colour of line 0.
    QTest::newRow("4x1") << Mult41 << events("colored 1 0 L3 R0") << "11 1001 1000 1 3 colored"
                         << "00 0000 0000 0 0 colored" << events("1 colored") << "10 0000 0000 0 2 plain"
                         << "00 0000 0000 0 0 plain" << QByteArray("mSettingsColored");
    QTest::newRow("1x4") << Demult14 << events("colored 1 0 I") << "11 1 1000 3 colored"
                         << "00 0 0000 0 colored" << events("1 colored") << "10 0 0000 2 plain"
                         << "00 0 0000 0 plain" << QByteArray("mSettingsColored");
}

void TestResetAtShowing::resetAtEveryShowing()
{
    QFETCH(Window, window);
    QFETCH(QStringList, first);
    QFETCH(QString, played);
    QFETCH(QString, reset);
    QFETCH(QStringList, second);
    QFETCH(QString, playedAgain);
    QFETCH(QString, resetAgain);
    QFETCH(QByteArray, checked);
    const std::unique_ptr<CircuitWindow> w = makeWindow(window);

    whileShown(
        w.get(),
        [&] {
            compareState(w.get(), window, openingState(window));
            QCOMPARE(closingDialogs([&] { play(w.get(), first); }).size(), size_t(0));
            compareState(w.get(), window, played);
            // Coming back to the window, or restoring it, is no new showing.
            QEvent activate(QEvent::WindowActivate);
            QApplication::sendEvent(w.get(), &activate);
            w->showMinimized();
            w->showNormal();
            compareState(w.get(), window, played);
        },
        true);

    whileShown(w.get(), [&] {
        compareState(w.get(), window, reset);
        if (!checked.isEmpty())
            QVERIFY(w->component<QAction>(checked.constData())->isChecked());
        QCOMPARE(closingDialogs([&] { play(w.get(), second); }).size(), size_t(0));
        compareState(w.get(), window, playedAgain);
    });

    whileShown(w.get(), [&] { compareState(w.get(), window, resetAgain); });
}

QTEST_MAIN(TestResetAtShowing)
#include "test_reset_at_showing.moc"
