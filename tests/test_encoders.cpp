// The two plain encoder windows as the user drives them: clicks on the real click targets with
// the Settings chosen, against the switches, LEDs and outputs shown and the warnings raised; the
// opening pattern at every showing; settings that last and stay with their window; the captions
// as they read after relabelling.
#include "circuits/encoder_4to2.h"
#include "circuits/encoder_8to3.h"
#include "platform/memo.h"
#include "platform/picture.h"
#include "platform/shape.h"
#include "platform/statictext.h"
#include "support/dialogs.h"
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include "support/parts.h"
#include "support/showing.h"
#include <QtTest>
#include <memory>

namespace {

// Drives both encoder windows through real mouse clicks and menu actions, then compares what is
// drawn with what is stored. A snapshot turns switches, LEDs and levels into bit strings with the
// highest line first, so one expected string can be checked against several sources. Clicks run
// inside a helper that closes the warnings they raise and lets the test look at the window while a
// warning is still up. Most of the tests build their own window and take its kind from a data row,
// so settings and patterns do not leak between rows.
const QString kTitle = QStringLiteral("Encoder issue");
const QString kAllLow = QStringLiteral("All input lines shouldn't be Low at the same time!");
const QString kSeveral = QStringLiteral("Only one single input line should be active High at a time!");

enum Window { Enc42, Enc83 };

// Each window's drawing: how many lines, and the blade tops of its open switches (Y0 first).
struct Drawn
{
    // The index into openTops is the line number, the reverse of the display order in the bit
    // strings. For the 4-to-2 window openTops[0] is 465, the lowest switch on screen, and
    // openTops[3] is 96.
    int inputs, outputs;
    std::vector<int> openTops;
};
const Drawn &drawn(int window)
{
    static const Drawn enc42{4, 2, {465, 344, 214, 96}};
    static const Drawn enc83{8, 3, {560, 492, 428, 359, 293, 227, 161, 96}};
    return window == Enc42 ? enc42 : enc83;
}

std::unique_ptr<CircuitWindow> make(int window)
{
    if (window == Enc42)
        return std::unique_ptr<CircuitWindow>(new TfEnc42);
    return std::unique_ptr<CircuitWindow>(new TfEnc83);
}

// A component named by a prefix, a line number and a suffix: "shSwitch" 3 "a".
template <class T>
T *part(const CircuitWindow *w, const char *prefix, int i, const char *suffix = "")
{
    // The pieces are joined into one name, so "shSwitch", 3 and "a" give "shSwitch3a". The
    // temporary array lives until the call returns, which is long enough for the lookup.
    return w->component<T>((prefix + QByteArray::number(i) + suffix).constData());
}

// The two settings flags as the window holds them.
std::pair<bool, bool> flags(const CircuitWindow *w)
{
    // The two classes are asked separately for the same pair, switches off first and no warnings
    // second. The second cast is used without a test, so the window passed in must be one of these
    // two kinds.
    if (auto *e = qobject_cast<const TfEnc42 *>(w))
        return {e->switchesOff(), e->noWarnings()};
    auto *e = qobject_cast<const TfEnc83 *>(w);
    return {e->switchesOff(), e->noWarnings()};
}

// '1' for a solid LED, '0' for a hatched one, '?' for anything else.
QChar ledState(const Shape *led)
{
    // The brush pattern, not the colour, tells lit from dark, so input and output LEDs can share
    // this function.
    switch (led->brushStyle()) {
    case Qt::SolidPattern: return u'1';
    case Qt::DiagCrossPattern: return u'0';
    default: return u'?';
    }
}

// Index 0 is the lowest line and ends up as the last character: levels with only 0 and 2 set give
// "0101" for four lines.
template <size_t N>
QString bits(const std::array<bool, N> &levels)
{
    QString s;
    // The decrement sits in the condition because size_t is unsigned. The body sees N - 1 down to
    // 0, and the loop ends without testing for a negative index.
    for (size_t i = N; i-- > 0;)
        s += levels[i] ? u'1' : u'0';
    return s;
}

// What the window shows and stores, each as a bit string with the highest line first ("Y3..Y0").
struct View
{
    QString closed;  // switches: '1' closed (blade 12 below its open top), '0' open, '?' elsewhere
    QString inLeds;
    QString inputs;  // stored levels
    QString outLeds; // "A1 A0"
    QString outputs;
};

// Takes a copy of the whole visible and stored state at one moment, so that snapshots from before,
// during and after a click can be compared. The window number must match the class of w, since it
// chooses the line counts and blade positions.
View view(const CircuitWindow *w, int window)
{
    const Drawn &d = drawn(window);
    View v;
    // Counting down puts the highest line first, so line p is found at index inputs - 1 - p.
    for (int i = d.inputs - 1; i >= 0; --i) {
        const Shape *blade = part<Shape>(w, "shSwitch", i, "a");
        const Shape *knob = part<Shape>(w, "shSwitch", i, "b");
        const int top = blade->top(), open = d.openTops[size_t(i)];
        // The knob is a separate shape that has to move with its blade. If only one of them moved,
        // the line reads '?' and matches no expected pattern.
        const bool knobOnBlade = knob->top() == top - 15;
        // For Y3 of the 4-to-2 window a blade top of 96 reads '0' and 108 reads '1'. A value
        // between them, such as 100, reads '?', so a blade stopped halfway fails the comparison.
        v.closed += !knobOnBlade ? u'?' : top == open ? u'0' : top == open + 12 ? u'1' : u'?';
        v.inLeds += ledState(part<Shape>(w, "shLedY", i));
    }
    for (int j = d.outputs - 1; j >= 0; --j)
        v.outLeds += ledState(part<Shape>(w, "shLedA", j));
    // Levels come from the class itself rather than the drawing. That is how a display that
    // disagrees with the stored state is noticed.
    if (auto *e = qobject_cast<const TfEnc42 *>(w)) {
        v.inputs = bits(e->inputs());
        v.outputs = bits(e->outputs());
    } else if (auto *e8 = qobject_cast<const TfEnc83 *>(w)) {
        v.inputs = bits(e8->inputs());
        v.outputs = bits(e8->outputs());
    }
    return v;
}

// Switches, input LEDs and stored inputs all show `closedBits`; output LEDs and outputs `outBits`.
#define COMPARE_PATTERN(w, window, closedBits, outBits)                                            \
    do {                                                                                           \
        const View v_ = view(w, window);                                                           \
        QCOMPARE(v_.closed, QString(closedBits));                                                  \
        QCOMPARE(v_.inLeds, QString(closedBits));                                                  \
        QCOMPARE(v_.inputs, QString(closedBits));                                                  \
        QCOMPARE(v_.outLeds, QString(outBits));                                                    \
        QCOMPARE(v_.outputs, QString(outBits));                                                    \
    } while (false)

// A new showing starts with Y0 alone closed, the last character of the string.
QString openingPattern(int window) { return window == Enc42 ? QStringLiteral("0001") : QStringLiteral("00000001"); }
// Y0 has the code zero, so the opening pattern leaves the output LEDs dark.
QString darkOutputs(int window) { return window == Enc42 ? QStringLiteral("00") : QStringLiteral("000"); }

// Points inside a 46 x 35 click target, corners included; successive clicks use the next one.
const QPoint kPoints[] = {{23, 17}, {0, 0}, {45, 34}, {0, 34}, {45, 0}, {10, 25}};

// Clicks switch p where the user would, at one of the points; the target must be what lies there.
void clickSwitch(CircuitWindow *w, int p, int n)
{
    auto *target = part<Picture>(w, "imSwitch", p);
    // The remainder keeps any click number inside the table: with six points, click 7 uses the
    // second one, (0, 0). The far corner is (45, 34), the last pixel of a 46 x 35 area.
    const QPoint at = kPoints[size_t(n) % std::size(kPoints)];
    // Looks up what lies at that point in window coordinates before clicking, so a component
    // covering the target is reported. A failed comparison returns from this helper only, and the
    // calling test carries on.
    QCOMPARE(partAt(w, target->geometry().topLeft() + at), static_cast<QObject *>(target));
    clickPart(w, target->objectName().toLatin1().constData(), Qt::LeftButton, at);
}


QAction *item(CircuitWindow *w, const char *name) { return w->component<QAction>(name); }

} // namespace

// Qt Test runs each slot once per row of its _data partner. Expected results are for the end of a
// sequence, and warnings are listed in the order they should appear.
class TestEncoders : public QObject
{
    Q_OBJECT
private slots:
    void clickSequences_data();
    void clickSequences();
    void openingPatternAtEveryShowing_data();
    void openingPatternAtEveryShowing();
    void settingsStayWithTheirWindow();
    void choosingAnItemTwiceClearsIt_data();
    void choosingAnItemTwiceClearsIt();
    void captionsAsRead_data();
    void captionsAsRead();
    // Needs just the window column, so it borrows the rows of the showing test.
    void plainCellsAndFixedTexts_data() { openingPatternAtEveryShowing_data(); }
    void plainCellsAndFixedTexts();
};

void TestEncoders::clickSequences_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<bool>("switchesOff");
    QTest::addColumn<bool>("noWarnings");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("closed"); // highest line first
    QTest::addColumn<QString>("out");
    QTest::addColumn<QStringList>("warnings");

    // Taking the window as int matters: the column is declared int, and streaming the enum itself
    // would not match that type.
    auto row = [](const char *name, int window, bool off, bool quiet, QList<int> clicks, const char *closed,
                  const char *out, QStringList warnings) {
        QTest::newRow(name) << window << off << quiet << clicks << QString(closed) << QString(out) << warnings;
    };

    // 4-to-2 encoder.
    row("4-2 opening Y0 leaves all Low", Enc42, false, false, {0}, "0000", "00", {kAllLow});
    // The showing starts at 0001, so closing Y2 gives 0101, two lines High and one warning. A1 =
    // Y3 + Y2 is 1 and A0 = Y3 + Y1 is 0, hence "10".
    row("4-2 Y2 beside Y0 warns, then 10", Enc42, false, false, {2}, "0101", "10", {kSeveral});
    // The first click gives 0011 and warns; the second opens Y0 and leaves 0010, which is valid
    // and adds no warning.
    row("4-2 Y1 alone after Y0 opens", Enc42, false, false, {1, 0}, "0010", "01", {kSeveral});
    row("4-2 Y3 with Y0 gives 11", Enc42, false, false, {3}, "1001", "11", {kSeveral});
    // Opening Y0 warns that all are Low, Y2 alone is valid, and adding Y1 warns again. The codes
    // 10 and 01 merge by OR into 11, the same output as Y3.
    row("4-2 Y2 and Y1 give Y3's code", Enc42, false, false, {0, 2, 1}, "0110", "11", {kAllLow, kSeveral});
    row("4-2 closing and opening Y2 again", Enc42, false, false, {2, 2}, "0001", "00", {kSeveral});
    row("4-2 exclusive Y2", Enc42, true, false, {2}, "0100", "10", {});
    row("4-2 exclusive Y1 then Y3", Enc42, true, false, {1, 3}, "1000", "11", {});
    // The first click opens the only closed switch and warns. The second closes it again, giving a
    // valid pattern, so one warning is expected and not two.
    row("4-2 exclusive Y0 reclosed", Enc42, true, false, {0, 0}, "0001", "00", {kAllLow});
    row("4-2 exclusive closed switch opens", Enc42, true, false, {2, 2}, "0000", "00", {kAllLow});
    row("4-2 exclusive, no warnings", Enc42, true, true, {2, 2}, "0000", "00", {});
    row("4-2 no warnings, all High", Enc42, false, true, {3, 2, 1}, "1111", "11", {});
    row("4-2 no warnings, all Low", Enc42, false, true, {0}, "0000", "00", {});

    // 8-to-3 encoder.
    row("8-3 opening Y0 leaves all Low", Enc83, false, false, {0}, "00000000", "000", {kAllLow});
    row("8-3 Y4 beside Y0 warns, then 100", Enc83, false, false, {4}, "00010001", "100", {kSeveral});
    row("8-3 Y7 alone after Y0 opens", Enc83, false, false, {7, 0}, "10000000", "111", {kSeveral});
    // All three clicks warn: after Y6 and Y5 join Y0, opening Y0 still leaves two lines High.
    // Codes 110 and 101 combine to 111.
    row("8-3 Y6 and Y5 give Y7's code", Enc83, false, false, {6, 5, 0}, "01100000", "111", {kSeveral, kSeveral, kSeveral});
    row("8-3 Y4 and Y3 give 111", Enc83, false, false, {0, 4, 3}, "00011000", "111", {kAllLow, kSeveral});
    row("8-3 Y1 and Y2 give 011", Enc83, false, false, {0, 1, 2}, "00000110", "011", {kAllLow, kSeveral});
    row("8-3 closing and opening Y5 again", Enc83, false, false, {5, 5}, "00000001", "000", {kSeveral});
    const char *codes[] = {"000", "001", "010", "011", "100", "101", "110", "111"};
    // Starts at 1 because Y0 is already closed in the opening pattern and a click would open it.
    // The code of line k is k in binary.
    for (int k = 1; k < 8; ++k) {
        // Line k belongs at index 7 - k, so k = 5 gives "00100000" with the expected output "101".
        QString closed(8, u'0');
        closed[7 - k] = u'1';
        const QByteArray name = "8-3 exclusive Y" + QByteArray::number(k);
        QTest::newRow(name.constData()) << int(Enc83) << true << false << QList<int>{k} << closed << QString(codes[k])
                                        << QStringList{};
    }
    row("8-3 exclusive, Y3 then Y6", Enc83, true, false, {3, 6}, "01000000", "110", {});
    row("8-3 exclusive closed switch opens", Enc83, true, false, {5, 5}, "00000000", "000", {kAllLow});
    row("8-3 exclusive, no warnings", Enc83, true, true, {5, 5}, "00000000", "000", {});
    // Y0 stays closed from the opening pattern, so two clicks give three High lines. Y7 alone
    // already sets every output.
    row("8-3 no warnings, Y7 Y1 and Y0", Enc83, false, true, {7, 1}, "10000011", "111", {});
    row("8-3 no warnings, all Low", Enc83, false, true, {0}, "00000000", "000", {});
}

void TestEncoders::clickSequences()
{
    QFETCH(int, window);
    QFETCH(bool, switchesOff);
    QFETCH(bool, noWarnings);
    QFETCH(QList<int>, clicks);
    QFETCH(QString, closed);
    QFETCH(QString, out);
    QFETCH(QStringList, warnings);

    const std::unique_ptr<CircuitWindow> w = make(window);
    const int lines = drawn(window).inputs;
    QStringList seen;
    whileShown(w.get(), [&] {
        // The settings are off in a newly built window, so one trigger each switches them on. They
        // must be set before the first click.
        if (switchesOff)
            item(w.get(), "mSettingsSwitchesOff")->trigger();
        if (noWarnings)
            item(w.get(), "mSettingsNoWarnings")->trigger();
        for (int n = 0; n < clicks.size(); ++n) {
            const int p = clicks[n];
            // The state before every click is kept, because the outputs are expected to hold it
            // until the warning is closed.
            const View before = view(w.get(), window);
            View during;
            QMessageBox::Icon icon = QMessageBox::NoIcon;
            // The first function does the click and the second runs while a dialog is open. The
            // snapshot has to be taken there, since once the click returns the dialog is gone and
            // the outputs have changed.
            const auto dialogs = closingDialogs([&] { clickSwitch(w.get(), p, n); }, [&](const SeenDialog &) {
                during = view(w.get(), window);
                // The icon is read from the live box, as it must be captured before the dialog
                // closes.
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                    icon = box->icon();
            });
            const View after = view(w.get(), window);
            // The clicked switch toggled; exclusive mode may have opened the others.
            QVERIFY(after.closed[lines - 1 - p] != before.closed[lines - 1 - p]);
            // A click yields one pattern, which can be all Low or have several High but not both,
            // so a second dialog would be an error.
            QVERIFY(dialogs.size() <= 1);
            for (const SeenDialog &d : dialogs) {
                QCOMPARE(d.title, kTitle);
                QCOMPARE(icon, QMessageBox::Warning);
                // Texts are collected over the whole sequence, so the final comparison covers
                // their number and order as well as their wording.
                seen << d.text;
                // While the warning is up the inputs show the new pattern, the outputs the old one.
                QCOMPARE(during.closed, after.closed);
                QCOMPARE(during.inLeds, after.inLeds);
                QCOMPARE(during.inputs, after.inputs);
                // Closing Y2 beside Y0 on the 4-to-2 window, for example, must show inputs 0101
                // with outputs still 00 during the warning, and outputs 10 afterwards.
                QCOMPARE(during.outLeds, before.outLeds);
                QCOMPARE(during.outputs, before.outputs);
            }
        }
        // Closing the warnings reset nothing: the last pattern and its outputs are on screen.
        COMPARE_PATTERN(w.get(), window, closed, out);
    });
    QCOMPARE(seen, warnings);
}

void TestEncoders::openingPatternAtEveryShowing_data()
{
    QTest::addColumn<int>("window");
    QTest::newRow("4-to-2") << int(Enc42);
    QTest::newRow("8-to-3") << int(Enc83);
}

void TestEncoders::openingPatternAtEveryShowing()
{
    QFETCH(int, window);
    const std::unique_ptr<CircuitWindow> w = make(window);
    // The highest line has a code of all ones, so closing it is enough to light every output in
    // either window.
    const int top = drawn(window).inputs - 1;

    whileShown(w.get(), [&] {
        COMPARE_PATTERN(w.get(), window, openingPattern(window), darkOutputs(window));
        // Silenced because the clicks below pass through patterns with several lines High, each of
        // which would raise a warning.
        item(w.get(), "mSettingsNoWarnings")->trigger();
        const auto dialogs = closingDialogs([&] {
            clickSwitch(w.get(), top, 0);
            clickSwitch(w.get(), 1, 1);
            clickSwitch(w.get(), 0, 2);
        });
        QCOMPARE(dialogs.size(), size_t(0));
        // The three clicks close the top line and Y1 and open Y0. In the 4-to-2 window that runs
        // 0001, 1001, 1011, 1010, with both outputs lit.
        QCOMPARE(view(w.get(), window).outLeds, QString(drawn(window).outputs, u'1'));
        // Coming back to the window, or restoring it, is no new showing.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(w.get(), &activate);
        w->showMinimized();
        w->showNormal();
        // Two lines are still closed. A reset to the opening pattern would leave one, so the count
        // tells the two cases apart.
        QCOMPARE(view(w.get(), window).inputs.count(u'1'), 2);
    }, true);

    // Shown again after Close: the opening pattern again, the setting still checked and in force.
    whileShown(w.get(), [&] {
        COMPARE_PATTERN(w.get(), window, openingPattern(window), darkOutputs(window));
        QVERIFY(item(w.get(), "mSettingsNoWarnings")->isChecked());
        // Opening Y0 leaves all lines Low, which would warn if the setting were merely checked in
        // the menu and not applied.
        const auto dialogs = closingDialogs([&] { clickSwitch(w.get(), 0, 3); });
        QCOMPARE(dialogs.size(), size_t(0));
        QCOMPARE(view(w.get(), window).closed, QString(drawn(window).inputs, u'0'));
    });

    // And after the title-bar close box.
    whileShown(w.get(), [&] { COMPARE_PATTERN(w.get(), window, openingPattern(window), darkOutputs(window)); });
}

void TestEncoders::settingsStayWithTheirWindow()
{
    TfEnc42 enc42;
    TfEnc83 enc83;
    // Each window gets a different setting, so a flag shared between the two would show up in both
    // pairs below.
    whileShown(&enc42, [&] { item(&enc42, "mSettingsSwitchesOff")->trigger(); });
    whileShown(&enc83, [&] { item(&enc83, "mSettingsNoWarnings")->trigger(); });

    // The flags are read after the showings have ended, so they must survive the window being
    // closed.
    QCOMPARE(flags(&enc42), std::make_pair(true, false));
    QCOMPARE(flags(&enc83), std::make_pair(false, true));
    QVERIFY(item(&enc42, "mSettingsSwitchesOff")->isChecked() && !item(&enc42, "mSettingsNoWarnings")->isChecked());
    QVERIFY(!item(&enc83, "mSettingsSwitchesOff")->isChecked() && item(&enc83, "mSettingsNoWarnings")->isChecked());

    // The 4-to-2 encoder is exclusive but still warns; the 8-to-3 adds lines and stays quiet.
    whileShown(&enc42, [&] {
        // Closing Y2 opens Y0 in the same step, so one line is High throughout and no warning is
        // due. A second click on Y2 then leaves none High.
        QCOMPARE(closingDialogs([&] { clickSwitch(&enc42, 2, 0); }).size(), size_t(0));
        COMPARE_PATTERN(&enc42, Enc42, "0100", "10");
        const auto dialogs = closingDialogs([&] { clickSwitch(&enc42, 2, 1); });
        QCOMPARE(dialogs.size(), size_t(1));
        QCOMPARE(dialogs.front().text, kAllLow);
    });
    whileShown(&enc83, [&] {
        // Y4 and Y2 join Y0 without a dialog, and codes 100 and 010 combine to 110.
        QCOMPARE(closingDialogs([&] { clickSwitch(&enc83, 4, 0); clickSwitch(&enc83, 2, 1); }).size(), size_t(0));
        COMPARE_PATTERN(&enc83, Enc83, "00010101", "110");
    });
}

void TestEncoders::choosingAnItemTwiceClearsIt_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QByteArray>("item");
    QTest::newRow("4-to-2, switches off") << int(Enc42) << QByteArray("mSettingsSwitchesOff");
    QTest::newRow("4-to-2, no warnings") << int(Enc42) << QByteArray("mSettingsNoWarnings");
    QTest::newRow("8-to-3, switches off") << int(Enc83) << QByteArray("mSettingsSwitchesOff");
    QTest::newRow("8-to-3, no warnings") << int(Enc83) << QByteArray("mSettingsNoWarnings");
}

void TestEncoders::choosingAnItemTwiceClearsIt()
{
    QFETCH(int, window);
    QFETCH(QByteArray, item);
    const std::unique_ptr<CircuitWindow> w = make(window);
    // The fetched variable hides the helper of the same name, so the helper is called with a
    // leading ::.
    QAction *a = ::item(w.get(), item.constData());
    QVERIFY(a->isCheckable());
    QVERIFY(!a->isChecked());
    whileShown(w.get(), [&] {
        a->trigger();
        QVERIFY(a->isChecked());
        a->trigger();
        QVERIFY(!a->isChecked());
        // Neither exclusive nor quiet: Y1 joins Y0 and the warning comes.
        const auto dialogs = closingDialogs([&] { clickSwitch(w.get(), 1, 0); });
        QCOMPARE(dialogs.size(), size_t(1));
        QCOMPARE(dialogs.front().text, kSeveral);
        // Taking the last two characters checks Y1 and Y0 in windows of either width.
        QCOMPARE(view(w.get(), window).closed.right(2), QStringLiteral("11"));
    });
    QCOMPARE(flags(w.get()), std::make_pair(false, false));
}

void TestEncoders::captionsAsRead_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QByteArray>("component");
    QTest::addColumn<QString>("caption");

    // Captions hold subscript digits and arrows, so the literals are decoded as UTF-8. The
    // comparison is exact: CR LF pairs, leading line breaks and double spaces all count.
    auto row = [](int window, const char *component, const char *caption) {
        const QByteArray name = QByteArray(window == Enc42 ? "4-2 " : "8-3 ") + component;
        QTest::newRow(name.constData()) << window << QByteArray(component) << QString::fromUtf8(caption);
    };
    row(Enc42, "stTitle", "4-to-2 Encoder.");
    row(Enc42, "stY3", "\r\nY₃");
    row(Enc42, "stY0", "\r\nY₀");
    row(Enc42, "stA1", "\r\nA₁");
    row(Enc42, "laY2", "Y₂");
    row(Enc42, "laA0", "A₀");
    row(Enc42, "laIn", "Input");
    row(Enc42, "stBoolean", "A₁ = Y₃ + Y₂\r\nA₀ = Y₃ + Y₁");
    row(Enc42, "stDetails",
        "The 4-to-2 encoder encodes the four inputs with two bits.: Y₀ → 00, Y₁ → 01, Y₂ → 10, Y₃ → 11.\r\n"
        "In this simple circuit, the  Y₀  input line is not connected:  As it is supposed that there is always "
        "exactly one line High,  Y₁, Y₂ and Y₃  being Low does mean that  Y₀  is actually  High.\r\n"
        "If no input line is High, or if  more than one input lines are High at the same time, the output is  "
        "senseless. These drawbacks may be solved by using a  priority encoder.");

    row(Enc83, "stTitle", "8-to-3 Encoder.");
    row(Enc83, "stY7", "\r\nY₇");
    row(Enc83, "stY4", "\r\nY₄");
    row(Enc83, "stY0", "\r\nY₀");
    row(Enc83, "stA2", "\r\nA₂");
    row(Enc83, "stA0", "\r\nA₀");
    row(Enc83, "laY7", "Y₇");
    row(Enc83, "laY1", "Y₁");
    row(Enc83, "laA2", "A₂");
    row(Enc83, "laOut", "Output");
    row(Enc83, "stBoolean", "A₂ = Y₇ + Y₆ + Y₅ + Y₄\r\nA₁ = Y₇ + Y₆ + Y₃ + Y₂\r\nA₀ = Y₇ + Y₅ + Y₃ + Y₁");
    row(Enc83, "stDetails",
        "The 8-to-3 (octal to binary) encoder encodes the eight inputs with three bits.: "
        "Y₀ → 000, Y₁ → 001, Y₂ → 010, Y₃ → 011, Y₄ → 100, etc.\r\n"
        "The Y₀ input line is not connected: As it is supposed that there is always exactly one line High, "
        "Y₁ to Y₇ being Low does mean that Y₀ is actually High.");
}

void TestEncoders::captionsAsRead()
{
    QFETCH(int, window);
    QFETCH(QByteArray, component);
    QFETCH(QString, caption);
    const std::unique_ptr<CircuitWindow> w = make(window);
    // Captions are read from a window that has not been shown, so relabelling has to be complete
    // after construction.
    QCOMPARE(w->caption(component.constData()), caption);
}

void TestEncoders::plainCellsAndFixedTexts()
{
    QFETCH(int, window);
    const std::unique_ptr<CircuitWindow> w = make(window);

    // The truth table's cells keep plain digits: one cell per line and row.
    const Drawn &d = drawn(window);
    // The table has one row per input line, 39 pixels high from y = 177, and a cell for each input
    // and output. That makes 4 x 6 = 24 cells for the 4-to-2 window and 8 x 11 = 88 for the 8-to-3
    // one.
    int cells = 0;
    // Position limits the search to the table, and the exact match on "0" or "1" leaves out other
    // texts there. A cell turned into a subscript would lower the count.
    for (const StaticText *t : drawnParts<StaticText>(w.get()))
        if (t->x() > 716 && t->y() >= 177 && t->y() < 177 + 39 * d.inputs
            && (t->caption() == QLatin1String("0") || t->caption() == QLatin1String("1")))
            ++cells;
    QCOMPARE(cells, d.inputs * (d.inputs + d.outputs));

    // The window title has no full stop, unlike the stTitle caption inside the window.
    QCOMPARE(w->windowTitle(), QString(window == Enc42 ? "4-to-2 Encoder" : "8-to-3 Encoder"));
    QCOMPARE(w->component<QMenu>("mSettings")->title(), QStringLiteral("Settings"));
    QCOMPARE(item(w.get(), "mSettingsSwitchesOff")->text(), QStringLiteral("Automatically push switches off"));
    QCOMPARE(item(w.get(), "mSettingsNoWarnings")->text(), QStringLiteral("Do not display warning messages"));
    QCOMPARE(w->component<Memo>("Memo1")->lines(),
             QStringList{QStringLiteral("To simulate the circuit, just click on the switch symbols...")});
}

QTEST_MAIN(TestEncoders)
#include "test_encoders.moc"
