// The 4x1 multiplexer and the 1x4 demultiplexer as the user drives them: switch clicks, data-LED
// presses with any mouse button and the colour item, against the switches, LED states and colours,
// the stored levels and the selected line; the reset at every showing with the colours of the mode
// chosen; the captions as they read after relabelling.
#include "circuits/demultiplexer_1x4.h"
#include "circuits/multiplexer_4x1.h"
#include "platform/memo.h"
#include "platform/shape.h"
#include "platform/statictext.h"
#include "support/parts.h"
#include "support/showing.h"
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {

// The select LEDs have this colour in both modes; the colour item must leave them alone.
constexpr TColor kSelectColor = 0x2FFFAD;
// The plain colour of the AND-gate LEDs. In coloured mode each takes the colour of its own data
// line instead.
constexpr TColor kAndColor = 0xB0FFFF;

// '1' for a solid LED, '0' for a hatched one, '?' for anything else.
QChar ledState(const CircuitWindow *w, const QString &name)
{
    switch (w->component<Shape>(name.toLatin1().constData())->brushStyle()) {
    case Qt::SolidPattern: return u'1';
    case Qt::DiagCrossPattern: return u'0';
    default: return u'?';
    }
}

// Gives the brush colour whether the LED is lit or dark, so a hatched LED's colour can be checked
// as well.
TColor ledColor(const CircuitWindow *w, const QString &name)
{
    return w->component<Shape>(name.toLatin1().constData())->brushColor();
}

// LED states of a group named prefix + line number, highest line first ("shLedY" 3 -> "Y3..Y0").
QString leds(const CircuitWindow *w, const char *prefix, int lines)
{
    QString s;
    for (int i = lines - 1; i >= 0; --i)
        s += ledState(w, QLatin1String(prefix) + QString::number(i));
    return s;
}

// Writes stored levels in the same order as leds(), so one expected text serves for both. Testing
// i before lowering it lets the unsigned counter reach index 0 and stop without wrapping round.
template <size_t N>
QString bits(const std::array<bool, N> &levels)
{
    QString s;
    for (size_t i = N; i-- > 0;)
        s += levels[i] ? u'1' : u'0';
    return s;
}

// '1' closed, '0' open, '?' when blade or knob stands anywhere else.
QChar switchState(const CircuitWindow *w, const char *id, int openTop)
{
    const int blade = w->component<Shape>(("shSwitch" + QByteArray(id) + "a").constData())->top();
    const int knob = w->component<Shape>(("shSwitch" + QByteArray(id) + "b").constData())->top();
    // The knob must sit 15 px above the blade. This is tested first, so a blade in the right place
    // with a stray knob still gives '?'.
    if (knob != blade - 15)
        return u'?';
    // A closed blade is 12 px lower than an open one. With an open top of 89, a blade at 89 gives
    // '0', one at 101 gives '1', and one at 95 gives '?'.
    return blade == openTop ? u'0' : blade == openTop + 12 ? u'1' : u'?';
}

// Puts S1 before S0, so the text is the binary code of the selected line. The numbers 89 and 214
// are the blade tops of the two switches when open.
QString selectSwitches(const CircuitWindow *w) { return QString(switchState(w, "1", 89)) + switchState(w, "0", 214); }

// What one event of a sequence does: "S0", "S1" click a select switch, "I" the demultiplexer's
// data switch, "L2", "R2", "M2" press data LED 2 with the left, right or middle button, "C"
// chooses the colour item.
void play(CircuitWindow *w, const QStringList &events)
{
    // The order of the tests matters: "C" and "I" are compared as whole words, then anything
    // starting with S is a switch. The rest is read as a button letter and a line number, and a
    // letter other than L or R means the middle button.
    for (const QString &e : events) {
        if (e == QLatin1String("C")) {
            w->component<QAction>("mSettingsColored")->trigger();
        } else if (e == QLatin1String("I")) {
            clickPart(w, "imSwitchI");
        } else if (e.startsWith(u'S')) {
            // "S0" becomes a click on "imSwitch0".
            clickPart(w, ("imSwitch" + e.mid(1).toLatin1()).constData());
        } else {
            const Qt::MouseButton button = e[0] == u'L' ? Qt::LeftButton : e[0] == u'R' ? Qt::RightButton : Qt::MiddleButton;
            // "R2" becomes a press on "shLedI2" with the right button.
            pressPart(w, ("shLedI" + e.mid(1).toLatin1()).constData(), button);
        }
    }
}


// The multiplexer's whole visible and stored state, checked against what the events should give.
void compareMultiplexer(const TfMult41 &m, const QString &selects, const QString &data, const QString &gates,
                        bool output, int selected, bool colored)
{
    // One expected text is held against the switch drawings, the LEDs and the stored levels, so
    // the three cannot drift apart unnoticed. A failing QCOMPARE leaves only this function; the
    // test is marked as failed, but the caller carries on.
    QCOMPARE(selectSwitches(&m), selects);
    QCOMPARE(leds(&m, "shLedS", 2), selects);
    QCOMPARE(bits(m.selects()), selects);
    QCOMPARE(leds(&m, "shLedI", 4), data);
    QCOMPARE(bits(m.inputs()), data);
    // With a line number the name means an AND-gate LED, shLedY0 to shLedY3; the plain name shLedY
    // is the output.
    QCOMPARE(leds(&m, "shLedY", 4), gates);
    QCOMPARE(ledState(&m, "shLedY"), output ? u'1' : u'0');
    QCOMPARE(m.output(), output);
    QCOMPARE(m.selected(), selected);

    QCOMPARE(m.colored(), colored);
    QCOMPARE(m.component<QAction>("mSettingsColored")->isChecked(), colored);
    // Colours are compared for all four lines whatever their levels, since the mode alone decides
    // them.
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(ledColor(&m, QStringLiteral("shLedI%1").arg(k)), colored ? InputColors[size_t(k)] : clLime);
        QCOMPARE(ledColor(&m, QStringLiteral("shLedY%1").arg(k)), colored ? InputColors[size_t(k)] : kAndColor);
    }
    QCOMPARE(ledColor(&m, "shLedY"), colored ? InputColors[size_t(selected)] : clYellow);
    QCOMPARE(ledColor(&m, "shLedS0"), kSelectColor);
    QCOMPARE(ledColor(&m, "shLedS1"), kSelectColor);
}

// The mirror image of compareMultiplexer: here the four outputs keep their own colours and the
// single input takes the colour of the selected line. In plain mode the outputs are yellow and the
// input is lime.
void compareDemultiplexer(const TfDemult14 &d, const QString &selects, bool input, const QString &outputs,
                          int selected, bool colored)
{
    QCOMPARE(selectSwitches(&d), selects);
    QCOMPARE(leds(&d, "shLedS", 2), selects);
    QCOMPARE(bits(d.selects()), selects);
    // The data switch is drawn like the select switches, with its open blade at 340.
    QCOMPARE(switchState(&d, "I", 340), input ? u'1' : u'0');
    QCOMPARE(ledState(&d, "shLedI"), input ? u'1' : u'0');
    QCOMPARE(d.input(), input);
    QCOMPARE(leds(&d, "shLedY", 4), outputs);
    QCOMPARE(bits(d.outputs()), outputs);
    QCOMPARE(d.selected(), selected);

    QCOMPARE(d.colored(), colored);
    QCOMPARE(d.component<QAction>("mSettingsColored")->isChecked(), colored);
    for (int k = 0; k < 4; ++k)
        QCOMPARE(ledColor(&d, QStringLiteral("shLedY%1").arg(k)), colored ? InputColors[size_t(k)] : clYellow);
    QCOMPARE(ledColor(&d, "shLedI"), colored ? InputColors[size_t(selected)] : clLime);
    QCOMPARE(ledColor(&d, "shLedS0"), kSelectColor);
    QCOMPARE(ledColor(&d, "shLedS1"), kSelectColor);
}

// Skipping empty parts turns "" into an empty list. Otherwise it would give one empty event, and
// play() reads the first letter of any event it does not recognise.
QStringList seq(const char *sequence) { return QString::fromLatin1(sequence).split(u' ', Qt::SkipEmptyParts); }

} // namespace

// Each test makes its own windows, so rows and tests do not affect one another. Qt Test feeds a
// test slot from the slot of the same name ending in _data, so the two must be renamed together.
class TestMultiplexers : public QObject
{
    Q_OBJECT
private slots:
    void multiplexerSequences_data();
    void multiplexerSequences();
    void demultiplexerSequences_data();
    void demultiplexerSequences();
    void selectedFollowsTheSelectSwitchesWithDataLow();
    void resetAtEveryShowingKeepsTheColouredMode();
    void captionsAsRead_data();
    void captionsAsRead();
    void fixedTextsAndPlainCells();
};

// Each row is a sequence of events played from a fresh showing, with the full state expected after
// the last one. The column names must match those fetched in multiplexerSequences().
void TestMultiplexers::multiplexerSequences_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("selects"); // S1 S0
    QTest::addColumn<QString>("data");    // I3..I0
    QTest::addColumn<QString>("gates");   // the AND-gate LEDs Y3..Y0
    QTest::addColumn<bool>("output");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("colored");

    // The values are streamed in the order of the columns above, so a new column has to be added
    // at the same place in both.
    auto row = [](const char *name, const char *sequence, const char *selects, const char *data, const char *gates,
                  bool output, int selected, bool colored) {
        QTest::newRow(name) << seq(sequence) << QString(selects) << QString(data) << QString(gates) << output
                            << selected << colored;
    };
    // An empty sequence checks the state in which the window opens.
    row("opening", "", "00", "0000", "0000", false, 0, false);
    row("select with data Low lights nothing", "S1", "10", "0000", "0000", false, 2, false);
    row("both selects with data Low", "S0 S1", "11", "0000", "0000", false, 3, false);
    row("selected line High, left button", "L0", "00", "0001", "0001", true, 0, false);
    row("unselected line High, right button", "R2", "00", "0100", "0000", false, 0, false);
    row("selection moves onto the High line", "R2 S1", "10", "0100", "0100", true, 2, false);
    row("selection moves off it again", "R2 S1 S0", "11", "0100", "0000", false, 3, false);
    row("several High, the lit gate follows", "L1 M3 S0", "01", "1010", "0010", true, 1, false);
    row("several High, S1 moves it to AND 3", "L1 M3 S0 S1", "11", "1010", "1000", true, 3, false);
    row("middle button", "S0 M1", "01", "0010", "0010", true, 1, false);
    // Each press toggles the line whichever button is used, so the left and then the right one on
    // LED 2 bring it back to Low.
    row("a second press sets the line Low", "L2 R2", "00", "0000", "0000", false, 0, false);
    row("right then middle on one LED", "S1 S0 R3 M3", "11", "0000", "0000", false, 3, false);
    row("every line High", "L0 R1 M2 L3 S1", "10", "1111", "0100", true, 2, false);
    row("coloured: palette, output as line 0", "C", "00", "0000", "0000", false, 0, true);
    row("coloured: dark output follows the selection", "C S1 S0", "11", "0000", "0000", false, 3, true);
    row("coloured: lit output in line 2's colour", "C S1 L2", "10", "0100", "0100", true, 2, true);
    row("coloured: unselected lines High, output dark in line 2's colour", "C S1 L3 R1", "10", "1010", "0000", false, 2, true);
    row("coloured after selecting", "S1 S0 C", "11", "0000", "0000", false, 3, true);
    // The second C restores the plain colours; the switch and the data line set in between must
    // stay as they were.
    row("coloured and back: plain colours, states kept", "C S1 L2 C", "10", "0100", "0100", true, 2, false);
    row("plain after two choices", "C C S0 L1", "01", "0010", "0010", true, 1, false);
}

void TestMultiplexers::multiplexerSequences()
{
    QFETCH(QStringList, events);
    QFETCH(QString, selects);
    QFETCH(QString, data);
    QFETCH(QString, gates);
    QFETCH(bool, output);
    QFETCH(int, selected);
    QFETCH(bool, colored);
    TfMult41 m;
    // The events and the comparison both run while the window is shown, because the next showing
    // resets the levels.
    whileShown(&m, [&] {
        play(&m, events);
        compareMultiplexer(m, selects, data, gates, output, selected, colored);
    });
}

// Has the same layout as the multiplexer's table, but with a single input level in place of the
// data lines and with the four outputs in place of the gates.
void TestMultiplexers::demultiplexerSequences_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("selects"); // S1 S0
    QTest::addColumn<bool>("input");
    QTest::addColumn<QString>("outputs"); // Y3..Y0
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("colored");

    // As above, the streaming order has to follow the columns.
    auto row = [](const char *name, const char *sequence, const char *selects, bool input, const char *outputs,
                  int selected, bool colored) {
        QTest::newRow(name) << seq(sequence) << QString(selects) << input << QString(outputs) << selected << colored;
    };
    row("opening", "", "00", false, "0000", 0, false);
    row("I open: selects light nothing", "S1", "10", false, "0000", 2, false);
    row("I open, both selects", "S0 S1", "11", false, "0000", 3, false);
    row("I closed lights Y0", "I", "00", true, "0001", 0, false);
    row("I then S0 moves it to Y1", "I S0", "01", true, "0010", 1, false);
    row("I S1 S0 reaches Y3", "I S1 S0", "11", true, "1000", 3, false);
    row("S1 opened again: Y1", "I S1 S0 S1", "01", true, "0010", 1, false);
    row("selects first, then I", "S1 I", "10", true, "0100", 2, false);
    row("opening I darkens the output", "S0 S1 I I", "11", false, "0000", 3, false);
    row("coloured: palette, input as Y0", "C", "00", false, "0000", 0, true);
    row("coloured: dark input follows the selection", "C S1", "10", false, "0000", 2, true);
    row("coloured: lit input in Y1's colour", "C S0 I", "01", true, "0010", 1, true);
    row("coloured: I click keeps the selected colour", "C S1 S0 I", "11", true, "1000", 3, true);
    row("coloured after selecting", "S1 S0 C", "11", false, "0000", 3, true);
    row("coloured and back: plain colours, states kept", "C I S1 C", "10", true, "0100", 2, false);
}

void TestMultiplexers::demultiplexerSequences()
{
    QFETCH(QStringList, events);
    QFETCH(QString, selects);
    QFETCH(bool, input);
    QFETCH(QString, outputs);
    QFETCH(int, selected);
    QFETCH(bool, colored);
    TfDemult14 d;
    whileShown(&d, [&] {
        play(&d, events);
        compareDemultiplexer(d, selects, input, outputs, selected, colored);
    });
}

// Checks that selected() follows the switches alone. No data is ever High here, so a selection
// derived from a lit LED would fail.
void TestMultiplexers::selectedFollowsTheSelectSwitchesWithDataLow()
{
    // Gray order, so each step is one click: 00, 01, 11, 10 and back to 00.
    const std::pair<const char *, int> steps[] = {{"S0", 1}, {"S1", 3}, {"S0", 2}, {"S1", 0}};
    TfMult41 m;
    TfDemult14 d;
    // The casts give both pointers one common type, which the braced list needs in order to be
    // looped over.
    for (CircuitWindow *w : {static_cast<CircuitWindow *>(&m), static_cast<CircuitWindow *>(&d)}) {
        whileShown(w, [&] {
            for (const auto &[click, selected] : steps) {
                play(w, {QString::fromLatin1(click)});
                QCOMPARE(w == &m ? m.selected() : d.selected(), selected);
                // Works for both windows, as shLedY0 to shLedY3 are the gates of the one and the
                // outputs of the other.
                QCOMPARE(leds(w, "shLedY", 4), QStringLiteral("0000"));
            }
            // Only the multiplexer has a single output LED of this name.
            if (w == &m)
                QCOMPARE(ledState(&m, "shLedY"), u'0');
        });
    }
}

// Shows the same window object several times, since what is tested is the state carried from one
// showing to the next: levels and selection must start afresh, while the colour mode must stay.
void TestMultiplexers::resetAtEveryShowingKeepsTheColouredMode()
{
    TfMult41 m;
    whileShown(&m, [&] {
        play(&m, seq("C S1 S0 L3 R0"));
        compareMultiplexer(m, "11", "1001", "1000", true, 3, true);
    }, true);
    // All open and dark, the mode and its check mark kept, the output in the colour of line 0.
    whileShown(&m, [&] { compareMultiplexer(m, "00", "0000", "0000", false, 0, true); });
    whileShown(&m, [&] {
        // S1 leads to 10 only if the switches really started open, and C now turns the coloured
        // mode off.
        play(&m, seq("S1 C"));
        compareMultiplexer(m, "10", "0000", "0000", false, 2, false);
    });
    // The plain mode is kept over a showing just as the coloured one was, while the select switch
    // set before is open again.
    whileShown(&m, [&] { compareMultiplexer(m, "00", "0000", "0000", false, 0, false); });

    TfDemult14 d;
    whileShown(&d, [&] {
        play(&d, seq("C S1 S0 I"));
        // A state unlike the opening one in every level, so that the next showing has something to
        // reset.
        compareDemultiplexer(d, "11", true, "1000", 3, true);
    }, true);
    whileShown(&d, [&] { compareDemultiplexer(d, "00", false, "0000", 0, true); });
}

// Each row names a window, a component in it and its exact caption, with line breaks and double
// spaces counting as part of the text.
void TestMultiplexers::captionsAsRead_data()
{
    QTest::addColumn<bool>("multiplexer");
    QTest::addColumn<QByteArray>("component");
    QTest::addColumn<QString>("caption");

    auto row = [](bool mux, const char *component, const char *caption) {
        // The prefix keeps the row names apart, because both windows have components such as
        // stTitle and stS1.
        const QByteArray name = QByteArray(mux ? "4x1 " : "1x4 ") + component;
        // The captions hold subscript digits and other signs beyond Latin-1, so they have to be
        // read as UTF-8.
        QTest::newRow(name.constData()) << mux << QByteArray(component) << QString::fromUtf8(caption);
    };
    row(true, "stTitle", "4x1 Multiplexer.");
    row(true, "stS1", "\r\nS₁");
    row(true, "stS0", "\r\nS₀");
    row(true, "stY", "\r\nY");
    row(true, "laI3", "I₃");
    row(true, "laI0", "I₀");
    row(true, "laY3", "Y₃");
    row(true, "laY0", "Y₀");
    row(true, "laS1", "S₁");
    row(true, "laS0", "S₀");
    row(true, "laY", "Y");
    row(true, "laI00", "I₀");
    row(true, "laI01", "I₁");
    row(true, "laI02", "I₂");
    row(true, "laI03", "I₃");
    row(true, "laSel", "Selection");
    row(true, "stExpl",
        "If the input line i is selected, i.e. if  S₁S₀ is the  binary code  for i, the  output Y is Low or High as is "
        "the input Iᵢ.");
    row(true, "stBoolean",
        "Y₃ = S₁ • S₀ • I₃\r\nY₂ = S₁ • Ŝ₀ • I₂\r\nY₁ = Ŝ₁ • S₀ • I₁\r\nY₀ = Ŝ₁ • Ŝ₀ • I₀\r\nY   = Y₃ + Y₂ + Y₁ + Y₀");
    row(true, "stDetails",
        "The 4x1 multiplexer connects one of the 4 input lines to the output Y, based on the combination of inputs "
        "(the binary code) present at the two selection lines S₁ and S₀: 00 → I₀, 01 → I₁, 10 → I₂, 11 → I₃.");

    row(false, "stTitle", "1x4 Demultiplexer.");
    row(false, "stS1", "\r\nS₁");
    row(false, "stS0", "\r\nS₀");
    row(false, "stI", "\r\nI");
    row(false, "stY3", "\r\nY₃");
    row(false, "stY2", "\r\nY₂");
    row(false, "stY1", "\r\nY₁");
    row(false, "stY0", "\r\nY₀");
    row(false, "laS1", "S₁");
    row(false, "laS0", "S₀");
    row(false, "laY3", "Y₃");
    row(false, "laY0", "Y₀");
    row(false, "laOutput", "Output");
    row(false, "stExpl",
        "If the line  i is  selected, i.e. if  S₁S₀ is the  binary code for i, the output Yᵢ is  Low or High as is the "
        "input I.");
    row(false, "stBoolean", "Y₃ = S₁ • S₀ • I\r\nY₂ = S₁ • Ŝ₀ • I\r\nY₁ = Ŝ₁ • S₀ • I\r\nY₀ = Ŝ₁ • Ŝ₀ • I");
    row(false, "stDetails",
        "The  1x4 demultiplexer connects the input to one of the  4 output lines, based on the combination of inputs  "
        "(the binary code) present at the two selection lines S₁ and S₀: 00 → Y₀, 01 → Y₁, 10 → Y₂, 11 → Y₃.");
}

// The window is built but not shown, so the captions must already be in place after construction.
void TestMultiplexers::captionsAsRead()
{
    QFETCH(bool, multiplexer);
    QFETCH(QByteArray, component);
    QFETCH(QString, caption);
    const std::unique_ptr<CircuitWindow> w(multiplexer ? static_cast<CircuitWindow *>(new TfMult41)
                                                       : static_cast<CircuitWindow *>(new TfDemult14));
    QCOMPARE(w->caption(component.constData()), caption);
}

// Covers the texts that do not change with the state, and then the cells of the truth tables,
// where level digits must not have been turned into subscripts.
void TestMultiplexers::fixedTextsAndPlainCells()
{
    TfMult41 m;
    TfDemult14 d;
    QCOMPARE(m.windowTitle(), QStringLiteral("4x1 Multiplexer"));
    QCOMPARE(d.windowTitle(), QStringLiteral("1x4 Demultiplexer"));
    QCOMPARE(m.component<QMenu>("mSettings")->title(), QStringLiteral("Settings"));
    QCOMPARE(d.component<QMenu>("mSettings")->title(), QStringLiteral("Settings"));
    QCOMPARE(m.component<QAction>("mSettingsColored")->text(), QStringLiteral("Use colored input LEDs"));
    QCOMPARE(d.component<QAction>("mSettingsColored")->text(), QStringLiteral("Use colored output LEDs"));
    // The hint is expected as a list with one entry, so it must be stored as a single line and not
    // split where it wraps on screen.
    QCOMPARE(m.component<Memo>("Memo1")->lines(),
             QStringList{QStringLiteral("To simulate the circuit: To open/close a switch, just click on its symbol. "
                                        "To set an input line High/Low, click on the corr. LED symbol.")});
    QCOMPARE(d.component<Memo>("Memo1")->lines(),
             QStringList{QStringLiteral("To simulate the circuit, just click on the switch symbols...")});

    // The truth tables' level cells keep plain digits; the demultiplexer's I cells are no signal names.
    auto cells = [](const CircuitWindow &w, int left) {
        // Cells are found by their place: at or to the right of the given left edge, and between
        // 178 and 295 from the top.
        QStringList found;
        for (const StaticText *t : drawnParts<StaticText>(&w))
            if (t->x() >= left && t->y() >= 178 && t->y() <= 295)
                found << t->caption();
        // Sorted so that the comparison does not depend on the order in which the parts are found.
        // It therefore checks which captions occur and how often, but not which cell holds which.
        found.sort();
        return found;
    };
    // The codes 00, 01, 10 and 11 together hold four zeros and four ones; the other four cells
    // name the data line passed on.
    QCOMPARE(cells(m, 1020), QStringList({"0", "0", "0", "0", "1", "1", "1", "1", "I₀", "I₁", "I₂", "I₃"}));
    QStringList demux(12, QStringLiteral("0"));
    // The first eight are the digits of the four select codes, so 24 cells are expected in all.
    demux << "0" << "0" << "0" << "0" << "1" << "1" << "1" << "1" << "I" << "I" << "I" << "I";
    demux.sort();
    QCOMPARE(cells(d, 716), demux);
}

// Supplies main() and creates the application object first, which Qt needs before any widget is
// built.
QTEST_MAIN(TestMultiplexers)
#include "test_multiplexers.moc"
