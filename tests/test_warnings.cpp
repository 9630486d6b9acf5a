// SPDX-License-Identifier: GPL-3.0-or-later
// The warnings the circuit windows raise, and the Settings that change them: the encoders warn of
// all lines Low or several High, with the new inputs and the old outputs shown while the warning
// is up; the other windows never warn. The two settings items toggle, stay with their window and
// are in force at once.
#include "circuits/encoder_4to2.h"
#include "circuits/encoder_8to3.h"
#include "support/dialogs.h"
#include "support/showing.h"
#include "support/windowdrive.h"
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QtTest>

namespace {

// Data-driven tests play short event strings on the circuit windows and collect the dialogs that
// come up. One test replays a sequence step by step with snapshots before, during and after each
// event; another triggers a settings item twice and plays on; the last changes a different setting
// in each of two live encoders. The expected values build on a fresh encoder starting with only Y0
// High, so a changed start state would shift nearly all of them.
const QString kTitle = QStringLiteral("Encoder issue");
// Dialog texts are compared whole, so any rewording in the windows must be repeated here.
const QString kAllLow = QStringLiteral("All input lines shouldn't be Low at the same time!");
const QString kSeveral = QStringLiteral("Only one single input line should be active High at a time!");

QAction *item(CircuitWindow *w, const char *name) { return w->component<QAction>(name); }

// The two encoder settings flags as the window holds them.
std::pair<bool, bool> flags(const CircuitWindow *w)
{
    // Works for the two encoder types only: whatever is not a TfEnc42 is taken to be a TfEnc83 and
    // dereferenced, so callers must check the window kind first.
    if (const auto *e = qobject_cast<const TfEnc42 *>(w))
        return {e->switchesOff(), e->noWarnings()};
    const auto *e = qobject_cast<const TfEnc83 *>(w);
    return {e->switchesOff(), e->noWarnings()};
}

} // namespace

class TestWarnings : public QObject
{
    Q_OBJECT
private slots:
    // QtTest pairs a slot with its table by the _data suffix, so both names must change together.
    // A slot without a table runs once.
    void warningsRaised_data();
    void warningsRaised();
    void choosingAnItemTwiceClearsIt_data();
    void choosingAnItemTwiceClearsIt();
    void settingsStayWithTheirWindow();
};

void TestWarnings::warningsRaised_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("warnings");

    auto row = [](Window window, const char *name, const char *sequence, const QStringList &warnings) {
        QTest::addRow("%s %s", windowTag(window), name) << window << events(sequence) << warnings;
    };
    using enum Window;
    row(Enc42, "all Low", "0", {kAllLow});
    // Numbers toggle lines: from 0001, event 2 gives 0101 and event 1 gives 0111, and each step
    // warns anew because more than one line is High.
    row(Enc42, "several High", "2 1", {kSeveral, kSeveral});
    // 1001 warns of several, 1000 is valid and silent, 0000 warns of all Low: three events, two
    // warnings.
    row(Enc42, "several, then one, then none", "3 0 3", {kSeveral, kAllLow});
    // With exclusive switches the first 2 moves the High from Y0 to Y2 without a warning; the
    // second clears Y2 and leaves no line High.
    row(Enc42, "exclusive still warns of all Low", "off 2 2", {kAllLow});
    // The run goes up to 1111 and down to 0000, so it passes through both conditions that would
    // otherwise warn.
    row(Enc42, "no warnings", "quiet 3 2 1 0 1 2 3", {});
    row(Enc83, "all Low", "0", {kAllLow});
    row(Enc83, "several High", "6 5 0", {kSeveral, kSeveral, kSeveral});
    row(Enc83, "exclusive still warns of all Low", "off 5 5", {kAllLow});
    row(Enc83, "no warnings", "quiet 7 1 0", {});
    // The patterns that make an encoder warn make these windows warn of nothing.
    row(Enc42p, "never", "3 2 1 0 0 1 2 3", {});
    row(Dec24, "never", "E 1 0 E 0 1", {});
    row(Mult41, "never", "1 0 L0 R1 M2 L3 colored 1 0", {});
    row(Demult14, "never", "1 0 I I colored 1 I", {});
}

void TestWarnings::warningsRaised()
{
    QFETCH(Window, window);
    QFETCH(QStringList, events);
    QFETCH(QStringList, warnings);

    const std::unique_ptr<CircuitWindow> w = makeWindow(window);
    QStringList seen;
    whileShown(w.get(), [&] {
        // Events are played singly so that each warning can be tied to the state just before and
        // just after its own event.
        for (int n = 0; n < events.size(); ++n) {
            const View before = view(w.get(), window);
            View during;
            // Stays NoIcon if the dialog is not a QMessageBox, which makes the icon comparison
            // below fail.
            QMessageBox::Icon icon = QMessageBox::NoIcon;
            const auto dialogs =
                closingDialogs([&] { play(w.get(), events[n], n); },
                               [&](const SeenDialog &) {
                                   // Must be read inside the callback, while the dialog is still
                                   // open; once play returns the outputs have caught up.
                                   during = view(w.get(), window);
                                   if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                                       icon = box->icon();
                               });
            const View after = view(w.get(), window);
            // One event may raise one warning at most, which is also why a single snapshot and a
            // single icon are enough. A failed check in here leaves only the lambda, not the test
            // function.
            QVERIFY(dialogs.size() <= 1);
            for (const SeenDialog &d : dialogs) {
                QCOMPARE(d.title, kTitle);
                QCOMPARE(icon, QMessageBox::Warning);
                seen << d.text;
                // While the warning is up the inputs show the new pattern, the outputs the old one.
                QCOMPARE(during.closed, after.closed);
                QCOMPARE(during.inLeds, after.inLeds);
                QCOMPARE(during.inputs, after.inputs);
                // Outputs are held against the earlier snapshot, inputs against the later one:
                // together they pin the warning between the two updates.
                QCOMPARE(during.outLeds, before.outLeds);
                QCOMPARE(during.outputs, before.outputs);
            }
        }
    });
    // Comparing the whole list checks order and number too, and catches a warning that never came.
    QCOMPARE(seen, warnings);
}

void TestWarnings::choosingAnItemTwiceClearsIt_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QStringList>("events"); // played after the item was chosen twice
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("warnings");
    // Neither exclusive nor quiet any more: Y1 joins Y0 and the warning comes.
    QTest::newRow("4-2 switches off") << Window::Enc42 << QByteArray("mSettingsSwitchesOff") << events("1")
                                      << QStringLiteral("0011 01") << QStringList{kSeveral};
    QTest::newRow("4-2 no warnings") << Window::Enc42 << QByteArray("mSettingsNoWarnings") << events("1")
                                     << QStringLiteral("0011 01") << QStringList{kSeveral};
    QTest::newRow("8-3 switches off") << Window::Enc83 << QByteArray("mSettingsSwitchesOff") << events("1")
                                      << QStringLiteral("00000011 001") << QStringList{kSeveral};
    QTest::newRow("8-3 no warnings") << Window::Enc83 << QByteArray("mSettingsNoWarnings") << events("1")
                                     << QStringLiteral("00000011 001") << QStringList{kSeveral};
    // Plain colours again.
    QTest::newRow("4x1 colored") << Window::Mult41 << QByteArray("mSettingsColored") << events("1 L2")
                                 << QStringLiteral("10 0100 0100 1 2 plain") << QStringList{};
    QTest::newRow("1x4 colored") << Window::Demult14 << QByteArray("mSettingsColored") << events("0 I")
                                 << QStringLiteral("01 1 0010 1 plain") << QStringList{};
}

void TestWarnings::choosingAnItemTwiceClearsIt()
{
    QFETCH(Window, window);
    QFETCH(QByteArray, item);
    QFETCH(QStringList, events);
    QFETCH(QString, state);
    QFETCH(QStringList, warnings);
    const std::unique_ptr<CircuitWindow> w = makeWindow(window);
    // The fetched column named item hides the helper function, hence the leading colons.
    QAction *a = ::item(w.get(), item.constData());
    QVERIFY(a->isCheckable());
    QVERIFY(!a->isChecked());
    QStringList seen;
    whileShown(w.get(), [&] {
        a->trigger();
        QVERIFY(a->isChecked());
        a->trigger();
        QVERIFY(!a->isChecked());
        // The dialogs have to be closed by the helper, since a modal warning would otherwise hold
        // up play.
        for (const SeenDialog &d : closingDialogs([&] { play(w.get(), events); }))
            seen << d.text;
        compareState(w.get(), window, state);
    });
    QCOMPARE(seen, warnings);
    // Only the encoders have these flags; calling flags on the other two windows would dereference
    // null.
    if (window == Window::Enc42 || window == Window::Enc83)
        QCOMPARE(flags(w.get()), std::make_pair(false, false));
}

void TestWarnings::settingsStayWithTheirWindow()
{
    // Both windows live at the same time and get opposite settings, so a setting shared between
    // them would show up in the flags below.
    TfEnc42 enc42;
    TfEnc83 enc83;
    whileShown(&enc42, [&] { item(&enc42, "mSettingsSwitchesOff")->trigger(); });
    whileShown(&enc83, [&] { item(&enc83, "mSettingsNoWarnings")->trigger(); });

    QCOMPARE(flags(&enc42), std::make_pair(true, false));
    QCOMPARE(flags(&enc83), std::make_pair(false, true));
    QVERIFY(item(&enc42, "mSettingsSwitchesOff")->isChecked() && !item(&enc42, "mSettingsNoWarnings")->isChecked());
    QVERIFY(!item(&enc83, "mSettingsSwitchesOff")->isChecked() && item(&enc83, "mSettingsNoWarnings")->isChecked());

    // The 4-to-2 encoder is exclusive but still warns; the 8-to-3 adds lines and stays quiet.
    whileShown(&enc42, [&] {
        // Exclusive switching replaces Y0 by Y2, giving 0100, so there is nothing to warn of.
        QCOMPARE(closingDialogs([&] { play(&enc42, QStringLiteral("2"), 0); }).size(), size_t(0));
        compareState(&enc42, Window::Enc42, QStringLiteral("0100 10"));
        const auto dialogs = closingDialogs([&] { play(&enc42, QStringLiteral("2"), 1); });
        // This check must come before front(): on a mismatch it leaves the lambda, so an empty
        // list is never read.
        QCOMPARE(dialogs.size(), size_t(1));
        QCOMPARE(dialogs.front().text, kAllLow);
    });
    whileShown(&enc83, [&] {
        QCOMPARE(closingDialogs([&] { play(&enc83, events("4 2")); }).size(), size_t(0));
        compareState(&enc83, Window::Enc83, QStringLiteral("00010101 110"));
    });
}

// Supplies main; the moc include after it is needed because the Q_OBJECT class is defined in a
// .cpp file.
QTEST_MAIN(TestWarnings)
#include "test_warnings.moc"
