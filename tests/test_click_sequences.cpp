// SPDX-License-Identifier: GPL-3.0-or-later
// Every circuit window as the user drives it: a sequence of clicks on the real click targets,
// data-LED presses and Settings choices, against the switches, LEDs, colours and stored levels
// shown after it, and the warnings it raised on the way.
#include "circuits/decoder_2to4.h"
#include "circuits/demultiplexer_1x4.h"
#include "circuits/encoder_4to2pri.h"
#include "circuits/multiplexer_4x1.h"
#include "platform/shape.h"
#include "support/dialogs.h"
#include "support/showing.h"
#include "support/windowdrive.h"
#include <QtTest>

namespace {

// Plays event lists on freshly made circuit windows and reads the result back from the window. A
// state string and the expected warning texts stand beside each list, and the main test also
// compares a view taken before and after every event, so an inconsistency in between is caught
// although the final state is right. Two smaller tests follow the selected line while the data is
// Low and the colour of an LED before and after lighting. Events run in order on one window, which
// has to be shown first; each row starts again from the opening state.
const QString kAllLow = QStringLiteral("All input lines shouldn't be Low at the same time!");
const QString kSeveral = QStringLiteral("Only one single input line should be active High at a time!");

} // namespace

// Qt Test pairs each test slot with the slot of the same name ending in _data and runs it once per
// row of that table.
class TestClickSequences : public QObject
{
    Q_OBJECT
private slots:
    void clickSequences_data();
    void clickSequences();
    void selectedFollowsTheSelectSwitchesWithDataLow_data();
    void selectedFollowsTheSelectSwitchesWithDataLow();
    void litLedsKeepTheirColours_data();
    void litLedsKeepTheirColours();
};

// Each state follows from the opening pattern by toggling one switch per click, so a changed
// opening state affects nearly the whole table. The encoders open with Y0 closed, the other
// circuits with their switches open.
void TestClickSequences::clickSequences_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("state"); // as compareState reads it
    QTest::addColumn<QStringList>("warnings");

    // Leaving out the last argument expects an empty list of warnings, so such a row fails as soon
    // as a dialog appears.
    auto row = [](Window window, const char *name, const char *sequence, const char *state,
                  const QStringList &warnings = {}) {
        QTest::addRow("%s %s", windowTag(window), name)
            << window << events(sequence) << QString::fromLatin1(state) << warnings;
    };
    using enum Window;

    // 4-to-2 encoder: Y3..Y0, then A1 A0; "off" pushes the other switches off, "quiet" warns no more.
    row(Enc42, "opening Y0 leaves all Low", "0", "0000 00", {kAllLow});
    row(Enc42, "Y2 beside Y0 warns, then 10", "2", "0101 10", {kSeveral});
    // One warning for two clicks: closing Y1 beside Y0 gives 0011 and warns, then opening Y0
    // leaves 0010, a valid pattern.
    row(Enc42, "Y1 alone after Y0 opens", "1 0", "0010 01", {kSeveral});
    row(Enc42, "Y3 with Y0 gives 11", "3", "1001 11", {kSeveral});
    // Opening Y0 leaves all Low, closing Y2 is valid, and Y1 beside it warns again. Y2 sets A1 and
    // Y1 sets A0, so the outputs read 11, as they would for Y3 alone.
    row(Enc42, "Y2 and Y1 give Y3's code", "0 2 1", "0110 11", {kAllLow, kSeveral});
    row(Enc42, "closing and opening Y2 again", "2 2", "0001 00", {kSeveral});
    row(Enc42, "exclusive Y2", "off 2", "0100 10");
    row(Enc42, "exclusive Y1 then Y3", "off 1 3", "1000 11");
    // Exclusive mode does not keep a closed switch closed: the first click opens Y0 and warns, the
    // second closes it again.
    row(Enc42, "exclusive Y0 reclosed", "off 0 0", "0001 00", {kAllLow});
    row(Enc42, "exclusive closed switch opens", "off 2 2", "0000 00", {kAllLow});
    row(Enc42, "exclusive, no warnings", "off quiet 2 2", "0000 00");
    row(Enc42, "no warnings, all High", "quiet 3 2 1", "1111 11");
    row(Enc42, "no warnings, all Low", "quiet 0", "0000 00");

    // 8-to-3 encoder: Y7..Y0, then A2 A1 A0.
    row(Enc83, "opening Y0 leaves all Low", "0", "00000000 000", {kAllLow});
    row(Enc83, "Y4 beside Y0 warns, then 100", "4", "00010001 100", {kSeveral});
    row(Enc83, "Y7 alone after Y0 opens", "7 0", "10000000 111", {kSeveral});
    // Each click ends with several lines High: Y6 and Y0, then Y6, Y5 and Y0, then Y6 and Y5. That
    // is why the same warning is expected three times.
    row(Enc83, "Y6 and Y5 give Y7's code", "6 5 0", "01100000 111", {kSeveral, kSeveral, kSeveral});
    row(Enc83, "Y4 and Y3 give 111", "0 4 3", "00011000 111", {kAllLow, kSeveral});
    row(Enc83, "Y1 and Y2 give 011", "0 1 2", "00000110 011", {kAllLow, kSeveral});
    row(Enc83, "closing and opening Y5 again", "5 5", "00000001 000", {kSeveral});
    // Indexed by the input's number: codes[5] is 101, the outputs A2 A1 A0 for Y5.
    const char *codes[] = {"000", "001", "010", "011", "100", "101", "110", "111"};
    // Starts at 1 because Y0 is closed at the opening, so a click on it would open it and raise a
    // warning.
    for (int k = 1; k < 8; ++k) {
        QString closed(8, u'0');
        // The string runs from Y7 down to Y0, so input k stands at index 7 - k: for k = 5 index 2
        // is set, giving 00100000.
        closed[7 - k] = u'1';
        QTest::addRow("8-3 exclusive Y%d", k) << Enc83 << QStringList{"off", QString::number(k)}
                                              << closed + u' ' + QLatin1String(codes[k]) << QStringList{};
    }
    row(Enc83, "exclusive, Y3 then Y6", "off 3 6", "01000000 110");
    row(Enc83, "exclusive closed switch opens", "off 5 5", "00000000 000", {kAllLow});
    row(Enc83, "exclusive, no warnings", "off quiet 5 5", "00000000 000");
    row(Enc83, "no warnings, Y7 Y1 and Y0", "quiet 7 1", "10000011 111");
    row(Enc83, "no warnings, all Low", "quiet 0", "00000000 000");

    // Priority encoder: Y3 Y2 Y1 Y0, then A1 A0 V; never a warning.
    row(Enc42p, "Y0 alone is told from nothing by V", "0", "0001 001");
    row(Enc42p, "Y0 opened again: nothing", "0 0", "0000 000");
    row(Enc42p, "Y1 alone", "1", "0010 011");
    row(Enc42p, "Y1 whatever Y0", "0 1", "0011 011");
    // Y2 takes part in A1 and blocks Y1 from A0, so both closed give 10, with V High as the third
    // digit.
    row(Enc42p, "Y2 beats Y1", "1 2", "0110 101");
    row(Enc42p, "Y2 beats Y1 and Y0", "0 1 2", "0111 101");
    row(Enc42p, "Y3 alone", "3", "1000 111");
    row(Enc42p, "Y3 beats Y2", "2 3", "1100 111");
    row(Enc42p, "all four closed", "3 2 1 0", "1111 111");
    row(Enc42p, "all closed and opened again", "3 2 1 0 0 1 2 3", "0000 000");
    row(Enc42p, "Y2 opened leaves Y1's code", "2 1 2", "0010 011");

    // Decoder: E A1 A0, then Y3 Y2 Y1 Y0; never a warning.
    row(Dec24, "A0 with E open", "0", "001 0000");
    row(Dec24, "A1 and A0 with E open", "1 0", "011 0000");
    row(Dec24, "E alone lights Y0", "E", "100 0001");
    row(Dec24, "E, A0: Y1", "E 0", "101 0010");
    row(Dec24, "E, A1: Y2", "E 1", "110 0100");
    row(Dec24, "E, A1, A0: Y3", "E 1 0", "111 1000");
    row(Dec24, "address set before E", "1 0 E", "111 1000");
    row(Dec24, "E opened: address kept, all dark", "E 1 0 E", "011 0000");
    row(Dec24, "E closed again lights the address", "E 1 E E", "110 0100");
    // E goes on, A1 on, E off, A1 off, A0 on, E on. The address changes from 10 to 01 while the
    // outputs are dark, and Y1 lights at the end.
    row(Dec24, "address changed while E open", "E 1 E 1 0 E", "101 0010");
    row(Dec24, "A1 opened again: Y0", "E 1 1", "100 0001");

    // Multiplexer: S1 S0, data I3..I0, the AND-gate LEDs Y3..Y0, Y, the selected line, the mode.
    row(Mult41, "opening", "", "00 0000 0000 0 0 plain");
    row(Mult41, "select with data Low lights nothing", "1", "10 0000 0000 0 2 plain");
    row(Mult41, "both selects with data Low", "0 1", "11 0000 0000 0 3 plain");
    row(Mult41, "selected line High, left button", "L0", "00 0001 0001 1 0 plain");
    // The letter of a data press names the mouse button and the digit the line; each of the three
    // buttons toggles the LED.
    row(Mult41, "unselected line High, right button", "R2", "00 0100 0000 0 0 plain");
    row(Mult41, "selection moves onto the High line", "R2 1", "10 0100 0100 1 2 plain");
    row(Mult41, "selection moves off it again", "R2 1 0", "11 0100 0000 0 3 plain");
    row(Mult41, "several High, the lit gate follows", "L1 M3 0", "01 1010 0010 1 1 plain");
    row(Mult41, "several High, S1 moves it to AND 3", "L1 M3 0 1", "11 1010 1000 1 3 plain");
    row(Mult41, "middle button", "0 M1", "01 0010 0010 1 1 plain");
    row(Mult41, "a second press sets the line Low", "L2 R2", "00 0000 0000 0 0 plain");
    row(Mult41, "right then middle on one LED", "1 0 R3 M3", "11 0000 0000 0 3 plain");
    row(Mult41, "every line High", "L0 R1 M2 L3 1", "10 1111 0100 1 2 plain");
    row(Mult41, "coloured: palette, output as line 0", "colored", "00 0000 0000 0 0 colored");
    row(Mult41, "coloured: dark output follows the selection", "colored 1 0", "11 0000 0000 0 3 colored");
    row(Mult41, "coloured: lit output in line 2's colour", "colored 1 L2", "10 0100 0100 1 2 colored");
    row(Mult41, "coloured: unselected lines High, output dark in line 2's colour", "colored 1 L3 R1",
        "10 1010 0000 0 2 colored");
    row(Mult41, "coloured after selecting", "1 0 colored", "11 0000 0000 0 3 colored");
    // Choosing the colour setting a second time takes it back; the switches and the data line set
    // in between must survive both changes.
    row(Mult41, "coloured and back: plain colours, states kept", "colored 1 L2 colored", "10 0100 0100 1 2 plain");
    row(Mult41, "plain after two choices", "colored colored 0 L1", "01 0010 0010 1 1 plain");

    // Demultiplexer: S1 S0, the data switch I, Y3..Y0, the selected line, the mode.
    row(Demult14, "opening", "", "00 0 0000 0 plain");
    row(Demult14, "I open: selects light nothing", "1", "10 0 0000 2 plain");
    row(Demult14, "I open, both selects", "0 1", "11 0 0000 3 plain");
    row(Demult14, "I closed lights Y0", "I", "00 1 0001 0 plain");
    row(Demult14, "I then S0 moves it to Y1", "I 0", "01 1 0010 1 plain");
    row(Demult14, "I S1 S0 reaches Y3", "I 1 0", "11 1 1000 3 plain");
    // The last click opens S1 and leaves S0 closed, so the selection drops from 3 to 1 and the lit
    // output moves from Y3 to Y1.
    row(Demult14, "S1 opened again: Y1", "I 1 0 1", "01 1 0010 1 plain");
    row(Demult14, "selects first, then I", "1 I", "10 1 0100 2 plain");
    row(Demult14, "opening I darkens the output", "0 1 I I", "11 0 0000 3 plain");
    row(Demult14, "coloured: palette, input as Y0", "colored", "00 0 0000 0 colored");
    row(Demult14, "coloured: dark input follows the selection", "colored 1", "10 0 0000 2 colored");
    row(Demult14, "coloured: lit input in Y1's colour", "colored 0 I", "01 1 0010 1 colored");
    row(Demult14, "coloured: I click keeps the selected colour", "colored 1 0 I", "11 1 1000 3 colored");
    row(Demult14, "coloured after selecting", "1 0 colored", "11 0 0000 3 colored");
    row(Demult14, "coloured and back: plain colours, states kept", "colored I 1 colored", "10 1 0100 2 plain");
}

// Checks each step as well as the end: the state comparison covers the final picture, the loop the
// relation between switches, LEDs, levels and outputs after each event.
void TestClickSequences::clickSequences()
{
    QFETCH(Window, window);
    // Inside this slot the fetched list hides the helper function of the same name that built it.
    QFETCH(QStringList, events);
    QFETCH(QString, state);
    QFETCH(QStringList, warnings);

    const std::unique_ptr<CircuitWindow> w = makeWindow(window);
    // The position in this list ties together a switch's name, its closed flag, its LED and its
    // input level in the view.
    const QStringList ids = switchIds(window);
    // Looks at the whole list, so one "off" anywhere relaxes the check on the other switches for
    // every event of the row.
    const bool exclusive = events.contains(QLatin1String("off"));
    QStringList seen;
    // A failed check inside the lambda returns from the lambda alone; the comparison of the
    // warnings after it still runs.
    whileShown(w.get(), [&] {
        compareState(w.get(), window, openingState(window));
        for (int n = 0; n < events.size(); ++n) {
            // Taken anew before each event, so that the comparison below judges this one step and
            // not the sequence so far.
            const View before = view(w.get(), window);
            // The event is played inside closingDialogs because a warning would otherwise wait for
            // an answer and stop the test.
            const auto dialogs = closingDialogs([&] { play(w.get(), events[n], n); });
            QVERIFY(dialogs.size() <= 1);
            for (const SeenDialog &d : dialogs)
                seen << d.text;
            const View after = view(w.get(), window);
            // Events that are not switches, such as "quiet" or "L0", give -1. No k matches then,
            // so outside exclusive mode each switch must have stayed as it was.
            const qsizetype clicked = ids.indexOf(events[n]);
            for (qsizetype k = 0; k < ids.size(); ++k) {
                // The clicked switch toggled; only exclusive mode may have opened the others.
                if (k == clicked)
                    QVERIFY(after.closed[k] != before.closed[k]);
                else if (!exclusive)
                    QCOMPARE(after.closed[k], before.closed[k]);
                // Its LED and its level with it.
                QCOMPARE(after.inLeds[k], after.closed[k]);
                // Compares the stored level, not just the LED, so a display that runs ahead of the
                // data is caught.
                QCOMPARE(after.inputs[k], after.closed[k]);
            }
            // The outputs follow at once.
            if (!after.outputs.isEmpty())
                QCOMPARE(after.outLeds, after.outputs);
        }
        // Closing the warnings reset nothing: the last pattern and its outputs are on screen.
        compareState(w.get(), window, state);
    });
    // Number and order of the warnings count, not just whether one appeared.
    QCOMPARE(seen, warnings);
}

void TestClickSequences::selectedFollowsTheSelectSwitchesWithDataLow_data()
{
    QTest::addColumn<Window>("window");
    QTest::newRow("4x1") << Window::Mult41;
    QTest::newRow("1x4") << Window::Demult14;
}

// With the data Low no LED shows which line is selected, so the number is read from the window
// object. Selected is twice S1 plus S0: closing S0 gives 1, closing S1 gives 3, opening S0 gives
// 2, opening S1 gives 0.
void TestClickSequences::selectedFollowsTheSelectSwitchesWithDataLow()
{
    QFETCH(Window, window);
    // Gray order, so each step is one click: 00, 01, 11, 10 and back to 00.
    const std::pair<const char *, int> steps[] = {{"0", 1}, {"1", 3}, {"0", 2}, {"1", 0}};
    const std::unique_ptr<CircuitWindow> w = makeWindow(window);
    whileShown(w.get(), [&] {
        int n = 0;
        for (const auto &[click, selected] : steps) {
            play(w.get(), QString::fromLatin1(click), n++);
            // The two windows are tried by cast: for the multiplexer row m is set, for the
            // demultiplexer row m is null and d is used.
            const auto *m = qobject_cast<const TfMult41 *>(w.get());
            const auto *d = qobject_cast<const TfDemult14 *>(w.get());
            QCOMPARE(m ? m->selected() : d->selected(), selected);
            // No line lit: the four AND-gate LEDs, and the multiplexer's output too.
            QCOMPARE(view(w.get(), window).outLeds, QString(m ? 5 : 4, u'0'));
        }
    });
}

void TestClickSequences::litLedsKeepTheirColours_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QByteArray>("led");
    // The colours are cast to uint so that named constants and literal values fit one column; Qt
    // Test requires the value's type to match the column's.
    QTest::addColumn<uint>("color");
    QTest::addColumn<QStringList>("lighting"); // events that light it
    QTest::newRow("pri V orange") << Window::Enc42p << QByteArray("shLedV") << uint(0x00A5FF) << events("0");
    QTest::newRow("pri A1 yellow") << Window::Enc42p << QByteArray("shLedA1") << uint(clYellow) << events("2");
    QTest::newRow("pri Y0 lime") << Window::Enc42p << QByteArray("shLedY0") << uint(clLime) << events("0");
    // Closing E alone is address 00, so the same event lights both the E LED here and Y0 in the
    // last row.
    QTest::newRow("dec E medium green") << Window::Dec24 << QByteArray("shLedE") << uint(0x71B33C) << events("E");
    QTest::newRow("dec A1 lime") << Window::Dec24 << QByteArray("shLedA1") << uint(clLime) << events("1");
    QTest::newRow("dec Y0 yellow") << Window::Dec24 << QByteArray("shLedY0") << uint(clYellow) << events("E");
}

// Checks the colour twice, as a lighting routine that set the brush colour along with the pattern
// would go unnoticed if just the dark LED were checked.
void TestClickSequences::litLedsKeepTheirColours()
{
    QFETCH(Window, window);
    QFETCH(QByteArray, led);
    QFETCH(uint, color);
    QFETCH(QStringList, lighting);
    const std::unique_ptr<CircuitWindow> w = makeWindow(window);
    const Shape *shape = w->component<Shape>(led.constData());
    whileShown(w.get(), [&] {
        // The crossed pattern is the unlit look. Asserting it first proves that the events below
        // are what lights the LED.
        QCOMPARE(shape->brushStyle(), Qt::DiagCrossPattern);
        QCOMPARE(uint(shape->brushColor()), color);
        // Lit, the same colour.
        play(w.get(), lighting);
        // Lighting shows in the brush pattern, which turns solid; the colour has to equal the
        // value checked before.
        QCOMPARE(shape->brushStyle(), Qt::SolidPattern);
        QCOMPARE(uint(shape->brushColor()), color);
    });
}

// Supplies main for this test. The moc file is included below because the Q_OBJECT class is
// declared in a source file and not in a header.
QTEST_MAIN(TestClickSequences)
#include "test_click_sequences.moc"
