// SPDX-License-Identifier: GPL-3.0-or-later
// What every circuit window reads as after relabelling: the captions of its line names, labels,
// Boolean functions and details with their subscripts, and the texts that stay as written: the
// window title, the Settings menu, the hint, and the truth tables' plain level cells.
#include "platform/memo.h"
#include "platform/statictext.h"
#include "support/parts.h"
#include "support/showing.h"
#include "support/windowdrive.h"
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

namespace {

// Builds a fresh circuit window for each data row and compares what its parts hold with literal
// expected text. Each test slot has a partner ending in _data that fills a table; Qt Test runs the
// slot once per row, and the slot fetches the columns by name, so names and types must agree on
// both sides. Captions and menu items are looked up by component name, truth table cells by their
// position in the window. The switch hint below is shared by the fixedTexts rows except the
// multiplexer's.
const QString kSwitchHint = QStringLiteral("To simulate the circuit, just click on the switch symbols...");

} // namespace

// Keeps no state between rows: each test slot holds its window in a local unique_ptr, so the
// window goes away when the slot returns, also when a failed check returns early.
class TestCaptions : public QObject
{
    Q_OBJECT
private slots:
    void captionsAsRead_data();
    void captionsAsRead();
    void fixedTexts_data();
    void fixedTexts();
    void truthTableCellsStayPlain_data();
    void truthTableCellsStayPlain();
};

// One row per component, so a wrong caption is reported under its own name and leaves the other
// rows running.
void TestCaptions::captionsAsRead_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QByteArray>("component");
    QTest::addColumn<QString>("caption");

    // Names the row after the window and the component, because names such as stY0 and laA0 occur
    // in several windows. The text goes through fromUtf8 since subscripts, hats and arrows lie
    // outside ASCII.
    auto row = [](Window window, const char *component, const char *caption) {
        QTest::addRow("%s %s", windowTag(window), component)
            << window << QByteArray(component) << QString::fromUtf8(caption);
    };
    using enum Window;
    row(Enc42, "stTitle", "4-to-2 Encoder.");
    // The expected text begins with a carriage return and line feed. The comparison is exact, so a
    // caption without the break, or with a lone line feed, fails.
    row(Enc42, "stY3", "\r\nY₃");
    row(Enc42, "stY0", "\r\nY₀");
    row(Enc42, "stA1", "\r\nA₁");
    row(Enc42, "laY2", "Y₂");
    row(Enc42, "laA0", "A₀");
    row(Enc42, "laIn", "Input");
    row(Enc42, "stBoolean", "A₁ = Y₃ + Y₂\r\nA₀ = Y₃ + Y₁");
    // The double spaces and the full stop before the colon belong to the expected text; tidying
    // them here makes the row fail.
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
    // Each sum lists the inputs whose number has that output's bit set: 6 is 110 in binary, so Y₆
    // stands in A₂ and A₁ but not in A₀.
    row(Enc83, "stBoolean", "A₂ = Y₇ + Y₆ + Y₅ + Y₄\r\nA₁ = Y₇ + Y₆ + Y₃ + Y₂\r\nA₀ = Y₇ + Y₅ + Y₃ + Y₁");
    row(Enc83, "stDetails",
        "The 8-to-3 (octal to binary) encoder encodes the eight inputs with three bits.: "
        "Y₀ → 000, Y₁ → 001, Y₂ → 010, Y₃ → 011, Y₄ → 100, etc.\r\n"
        "The Y₀ input line is not connected: As it is supposed that there is always exactly one line High, "
        "Y₁ to Y₇ being Low does mean that Y₀ is actually High.");
    row(Enc42p, "stTitle", "4-to-2 Priority Encoder.");
    row(Enc42p, "stY3", "\r\nY₃");
    row(Enc42p, "stY0", "\r\nY₀");
    row(Enc42p, "stA1", "\r\nA₁");
    row(Enc42p, "stA0", "\r\nA₀");
    row(Enc42p, "stV", "\r\nV");
    row(Enc42p, "laY2", "Y₂");
    row(Enc42p, "laA0", "A₀");
    row(Enc42p, "laV", "V");
    // QString compares code units without normalising, so a hatted letter written as one character
    // does not equal a plain letter followed by a combining hat. The three spaces after V are
    // compared too.
    row(Enc42p, "stBoolean", "A₁ = Y₃ + Y₂\r\nA₀ = Y₃ + (Ŷ₂ • Y₁)\r\nV   = Y₃ + Y₂ + Y₁ + Y₀");
    row(Enc42p, "stDetails",
        "The 4-to-2 priority encoder resolves the drawbacks of the normal 4-to-2 encoder:\r\n"
        "1. The validity output V is only High, when (at least) one of the 4 input lines is High.\r\n"
        "2. If more than one input is High at the same time, the output will be the binary code "
        "corresponding to the input with the higher priority.");
    row(Dec24, "stTitle", "2-to-4 Decoder.");
    row(Dec24, "stA1", "\r\nA₁");
    row(Dec24, "stA0", "\r\nA₀");
    row(Dec24, "stE", "\r\nE");
    row(Dec24, "stY3", "\r\nY₃");
    row(Dec24, "stY0", "\r\nY₀");
    row(Dec24, "laE", "E");
    row(Dec24, "laA1", "A₁");
    row(Dec24, "laY1", "Y₁");
    row(Dec24, "laIn", "Input");
    // A hat marks an inverted input: Y₂ has A₁ plain and A₀ hatted, so it is High for address 10
    // while E is High.
    row(Dec24, "stBoolean", "Y₃ = E • A₁ • A₀\r\nY₂ = E • A₁ • Â₀\r\nY₁ = E • Â₁ • A₀\r\nY₀ = E • Â₁ • Â₀");
    row(Dec24, "stDetails",
        "The 2-to-4 decoder decodes two bits to the four outputs.: 00 → Y₀, 01 → Y₁, 10 → Y₂, 11 → Y₃.\r\n"
        "However, decoding is only done, if the Enable input E is active High!");
    row(Mult41, "stTitle", "4x1 Multiplexer.");
    row(Mult41, "stS1", "\r\nS₁");
    row(Mult41, "stS0", "\r\nS₀");
    row(Mult41, "stY", "\r\nY");
    row(Mult41, "laI3", "I₃");
    row(Mult41, "laI0", "I₀");
    row(Mult41, "laY3", "Y₃");
    row(Mult41, "laY0", "Y₀");
    row(Mult41, "laS1", "S₁");
    row(Mult41, "laS0", "S₀");
    row(Mult41, "laY", "Y");
    // laI00 to laI03 read the same as laI0 to laI3 but are components of their own, so each needs
    // its own row.
    row(Mult41, "laI00", "I₀");
    row(Mult41, "laI01", "I₁");
    row(Mult41, "laI02", "I₂");
    row(Mult41, "laI03", "I₃");
    row(Mult41, "laSel", "Selection");
    row(Mult41, "stExpl",
        "If the input line i is selected, i.e. if  S₁S₀ is the  binary code  for i, the  output Y is Low or High as is "
        "the input Iᵢ.");
    row(Mult41, "stBoolean",
        "Y₃ = S₁ • S₀ • I₃\r\nY₂ = S₁ • Ŝ₀ • I₂\r\nY₁ = Ŝ₁ • S₀ • I₁\r\nY₀ = Ŝ₁ • Ŝ₀ • I₀\r\nY   = Y₃ + Y₂ + Y₁ + Y₀");
    row(Mult41, "stDetails",
        "The 4x1 multiplexer connects one of the 4 input lines to the output Y, based on the combination of inputs "
        "(the binary code) present at the two selection lines S₁ and S₀: 00 → I₀, 01 → I₁, 10 → I₂, 11 → I₃.");
    row(Demult14, "stTitle", "1x4 Demultiplexer.");
    row(Demult14, "stS1", "\r\nS₁");
    row(Demult14, "stS0", "\r\nS₀");
    row(Demult14, "stI", "\r\nI");
    row(Demult14, "stY3", "\r\nY₃");
    row(Demult14, "stY2", "\r\nY₂");
    row(Demult14, "stY1", "\r\nY₁");
    row(Demult14, "stY0", "\r\nY₀");
    row(Demult14, "laS1", "S₁");
    row(Demult14, "laS0", "S₀");
    row(Demult14, "laY3", "Y₃");
    row(Demult14, "laY0", "Y₀");
    row(Demult14, "laOutput", "Output");
    row(Demult14, "stExpl",
        "If the line  i is  selected, i.e. if  S₁S₀ is the  binary code for i, the output Yᵢ is  Low or High as is the "
        "input I.");
    row(Demult14, "stBoolean", "Y₃ = S₁ • S₀ • I\r\nY₂ = S₁ • Ŝ₀ • I\r\nY₁ = Ŝ₁ • S₀ • I\r\nY₀ = Ŝ₁ • Ŝ₀ • I");
    row(Demult14, "stDetails",
        "The  1x4 demultiplexer connects the input to one of the  4 output lines, based on the combination of inputs  "
        "(the binary code) present at the two selection lines S₁ and S₀: 00 → Y₀, 01 → Y₁, 10 → Y₂, 11 → Y₃.");
}

// Checks one caption per run. The window is never shown here, so the caption has to be in place
// once makeWindow returns.
void TestCaptions::captionsAsRead()
{
    QFETCH(Window, window);
    QFETCH(QByteArray, component);
    QFETCH(QString, caption);
    const std::unique_ptr<CircuitWindow> w = makeWindow(window);
    QCOMPARE(w->caption(component.constData()), caption);
}

void TestCaptions::fixedTexts_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("items"); // the Settings items: name, then text
    QTest::addColumn<QString>("hint");
    using enum Window;
    // Names and texts alternate, and fixedTexts walks the list in pairs; a name without a text at
    // the end would be skipped silently.
    const QStringList encoderItems{"mSettingsSwitchesOff", "Automatically push switches off", "mSettingsNoWarnings",
                                   "Do not display warning messages"};
    QTest::newRow("4-2") << Enc42 << "4-to-2 Encoder" << encoderItems << kSwitchHint;
    QTest::newRow("8-3") << Enc83 << "8-to-3 Encoder" << encoderItems << kSwitchHint;
    // An empty list means that the window has no Settings menu, and sends fixedTexts down its
    // other branch.
    QTest::newRow("pri") << Enc42p << "4-to-2 Priority Encoder" << QStringList() << kSwitchHint;
    QTest::newRow("dec") << Dec24 << "2-to-4 Decoder" << QStringList() << kSwitchHint;
    // This window needs a hint of its own, as its data lines are set by clicking LEDs and not
    // switches.
    QTest::newRow("4x1") << Mult41 << "4x1 Multiplexer" << QStringList{"mSettingsColored", "Use colored input LEDs"}
                         << QStringLiteral("To simulate the circuit: To open/close a switch, just click on its symbol. "
                                           "To set an input line High/Low, click on the corr. LED symbol.");
    QTest::newRow("1x4") << Demult14 << "1x4 Demultiplexer"
                         << QStringList{"mSettingsColored", "Use colored output LEDs"} << kSwitchHint;
}

void TestCaptions::fixedTexts()
{
    QFETCH(Window, window);
    QFETCH(QString, title);
    QFETCH(QStringList, items);
    QFETCH(QString, hint);
    const std::unique_ptr<CircuitWindow> w = makeWindow(window);
    QCOMPARE(w->windowTitle(), title);
    // Comparing with a list of one entry also checks that the hint is a single line of the memo,
    // with no empty line after it.
    QCOMPARE(w->component<Memo>("Memo1")->lines(), QStringList{hint});
    if (items.isEmpty()) {
        // No Settings: no menu bar takes room above the drawing.
        whileShown(w.get(), [&] {
            // A child widget counts as visible only while its window is shown, so the check would
            // pass for a hidden window whatever its menu bar. A bar that exists but stays hidden
            // is accepted.
            const QMenuBar *bar = w->findChild<QMenuBar *>();
            QVERIFY(!bar || !bar->isVisible());
            // findChildren searches the whole tree below the window, so an action left on a nested
            // widget is caught as well.
            QCOMPARE(w->findChildren<QAction *>().size(), 0);
        });
        // The lookups below expect a Settings menu, which this window has been shown not to have.
        return;
    }
    QCOMPARE(w->component<QMenu>("mSettings")->title(), QStringLiteral("Settings"));
    // Steps over name and text together: for the encoders i is 0 and then 2, which checks two
    // actions. The bound i + 1 keeps the text's index inside the list.
    for (qsizetype i = 0; i + 1 < items.size(); i += 2)
        QCOMPARE(w->component<QAction>(items[i].toLatin1().constData())->text(), items[i + 1]);
}

void TestCaptions::truthTableCellsStayPlain_data()
{
    QTest::addColumn<Window>("window");
    // The width of 10000 leaves the right side open in practice, so left edge, top and height do
    // the selecting.
    QTest::addColumn<QRect>("area");        // of the level cells, in client coordinates
    QTest::addColumn<bool>("digitsOnly");   // count the 0 and 1 cells only
    QTest::addColumn<QStringList>("cells"); // sorted
    // Builds the given number of "0" entries followed by the "1" entries; digits(4, 4) gives
    // eight.
    auto digits = [](int zeros, int ones) {
        return QStringList(zeros, QStringLiteral("0")) + QStringList(ones, QStringLiteral("1"));
    };
    using enum Window;
    // One cell per line and row: 4 rows of 4 inputs and 2 outputs, 8 rows of 8 and 3.
    QTest::newRow("4-2") << Enc42 << QRect(717, 177, 10000, 39 * 4) << true << digits(16, 8);
    // The counts come from 8 rows of 11 cells: the inputs hold 8 ones and 56 zeros, the three
    // output bits of the codes 0 to 7 hold 12 of each, which makes 68 zeros and 20 ones.
    QTest::newRow("8-3") << Enc83 << QRect(717, 177, 10000, 39 * 8) << true << digits(68, 20);
    // The multiplexer's data cells read I with a subscript; the demultiplexer's I cells are no signal names.
    QTest::newRow("4x1") << Mult41 << QRect(1020, 178, 10000, 118) << false
                         << digits(4, 4) + QStringList{"I₀", "I₁", "I₂", "I₃"};
    QTest::newRow("1x4") << Demult14 << QRect(716, 178, 10000, 118) << false
                         << digits(16, 4) + QStringList{"I", "I", "I", "I"};
}

void TestCaptions::truthTableCellsStayPlain()
{
    QFETCH(Window, window);
    QFETCH(QRect, area);
    QFETCH(bool, digitsOnly);
    QFETCH(QStringList, cells);
    const std::unique_ptr<CircuitWindow> w = makeWindow(window);
    QStringList found;
    // A text belongs to the area if its top left corner lies inside; one that merely reaches into
    // it is not counted. With digitsOnly set, other captions in the area are passed over.
    for (const StaticText *t : drawnParts<StaticText>(w.get()))
        if (area.contains(QPoint(t->x(), t->y())))
            if (!digitsOnly || t->caption() == QLatin1String("0") || t->caption() == QLatin1String("1"))
                found << t->caption();
    // Sorting both lists makes the result independent of the order in which the parts are found.
    // Duplicates still count, so a missing or extra cell fails, but two cells that changed places
    // do not.
    found.sort();
    cells.sort();
    QCOMPARE(found, cells);
}

QTEST_MAIN(TestCaptions)
#include "test_captions.moc"
