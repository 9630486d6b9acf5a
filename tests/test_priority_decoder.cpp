// The priority encoder and the decoder as the user drives them: clicks on the real click targets
// against the switches, LEDs and levels shown; no dialog ever; the opening pattern at every
// showing; the captions as they read after relabelling.
#include "circuits/decoder_2to4.h"
#include "circuits/encoder_4to2pri.h"
#include "platform/shape.h"
#include "support/dialogs.h"
#include "support/parts.h"
#include "support/showing.h"
#include <QApplication>
#include <QMenuBar>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {

// Picks which of the two windows a helper or data row works on. Rows carry it as an int because
// the data columns are declared int, and drawn() and make() treat every value other than Enc42p as
// the decoder, so a third window needs a branch in both and in view().
enum Window { Enc42p, Dec24 };

// What each window draws: its switches and input LEDs highest line first, each switch with the
// blade's open top, and its output LEDs in the truth table's order.
struct Drawn
{
    // The order here fixes the order of the characters in View::closed, and clickSequences() uses
    // the same index for the switch and for its character in closed, inLeds and inputs. Entries of
    // inputLeds must therefore keep step with the switches.
    std::vector<std::pair<QByteArray, int>> switches; // id, open top
    std::vector<QByteArray> inputLeds, outputLeds;
};
// The tables are function statics, so the returned reference stays valid for the whole run and
// callers may hold it.
const Drawn &drawn(int window)
{
    // Switch 3 comes first, so a closed string of "1000" means only switch 3 is closed. The tops
    // are those of the blades before any click, such as 96 for shSwitch3a in placed_data().
    static const Drawn enc42p{{{"3", 96}, {"2", 214}, {"1", 344}, {"0", 465}},
                              {"shLedY3", "shLedY2", "shLedY1", "shLedY0"},
                              {"shLedA1", "shLedA0", "shLedV"}};
    // E leads although its blade is the lowest in the window, at 465, because the truth table
    // reads E A1 A0. The ids "1" and "0" belong to the LEDs shLedA1 and shLedA0.
    static const Drawn dec24{{{"E", 465}, {"1", 89}, {"0", 214}},
                             {"shLedE", "shLedA1", "shLedA0"},
                             {"shLedY3", "shLedY2", "shLedY1", "shLedY0"}};
    return window == Enc42p ? enc42p : dec24;
}

// Builds a fresh window on each call, so that no switch position carries over from one data row to
// the next.
std::unique_ptr<CircuitWindow> make(int window)
{
    if (window == Enc42p)
        return std::make_unique<TfEnc42p>();
    return std::make_unique<TfDec24>();
}

// Turns stored levels into text with the highest index on the left, as the truth tables are
// written: four levels with only index 0 set give "0001".
template <size_t N>
QString bits(const std::array<bool, N> &levels)
{
    QString s;
    // The test compares before it decrements, so the body sees N-1 down to 0 and the loop ends
    // without using a wrapped unsigned index.
    for (size_t i = N; i-- > 0;)
        s += levels[i] ? u'1' : u'0';
    return s;
}

// Tells lit from dark by the fill style, since the colour is the same in both states, as
// darkLedsShowTheirColours() checks. Another style gives '?', which matches neither digit and so
// fails the comparison with an expected pattern.
QChar ledState(const Shape *led)
{
    switch (led->brushStyle()) {
    case Qt::SolidPattern: return u'1';
    case Qt::DiagCrossPattern: return u'0';
    default: return u'?';
    }
}

// What the window shows and stores, each as a bit string in the truth table's column order:
// "Y3 Y2 Y1 Y0" and "A1 A0 V" in the priority encoder, "E A1 A0" and "Y3 Y2 Y1 Y0" in the decoder.
struct View
{
    QString closed; // '1' closed (blade 12 below its open top), '0' open, '?' elsewhere
    // The two LED strings come from the drawn shapes, while inputs and outputs come from the
    // window's stored levels. Keeping them apart lets a test notice a drawing that no longer
    // agrees with the state behind it.
    QString inLeds;
    QString inputs;
    QString outLeds;
    QString outputs;
};

// Takes a snapshot; later clicks do not change it, which is why clickSequences() takes one before
// and one after each click. The window number must match the real class of w: the number chooses
// the part names, the class chooses the level accessors.
View view(const CircuitWindow *w, int window)
{
    const Drawn &d = drawn(window);
    View v;
    for (const auto &[id, open] : d.switches) {
        const int top = w->component<Shape>("shSwitch" + id + "a")->top();
        // The knob has to sit 15 above the blade in either position. For switch 0 that is 450 over
        // an open blade at 465, and 462 over a closed one at 477.
        const bool knobOnBlade = w->component<Shape>("shSwitch" + id + "b")->top() == top - 15;
        // With an open top of 96, a blade at 96 reads '0', one at 108 reads '1' and one at 100
        // reads '?'. A knob that did not move along with its blade gives '?' wherever the blade
        // is.
        v.closed += !knobOnBlade ? u'?' : top == open ? u'0' : top == open + 12 ? u'1' : u'?';
    }
    for (const QByteArray &led : d.inputLeds)
        v.inLeds += ledState(w->component<Shape>(led.constData()));
    for (const QByteArray &led : d.outputLeds)
        v.outLeds += ledState(w->component<Shape>(led.constData()));
    // If neither cast succeeds, inputs and outputs stay empty and cannot equal a pattern of
    // digits.
    if (auto *p = qobject_cast<const TfEnc42p *>(w)) {
        v.inputs = bits(p->inputs());
        // V is stored apart from the two code bits and goes last, matching outputLeds: code 10
        // with V set reads "101".
        v.outputs = bits(p->outputs()) + (p->valid() ? u'1' : u'0');
    } else if (auto *e = qobject_cast<const TfDec24 *>(w)) {
        // E is stored apart from the address and goes first, matching the decoder's switches and
        // input LEDs: E set with address 01 reads "101".
        v.inputs = (e->enable() ? u'1' : u'0') + bits(e->inputs());
        v.outputs = bits(e->outputs());
    }
    return v;
}

// A macro, because QCOMPARE returns from the function it stands in and reports the line it is
// expanded on. Inside a lambda a failure leaves only the lambda, so code after the call that runs
// the lambda still executes. The switches, input LEDs and input levels are all held to the same
// closedBits.
#define COMPARE_PATTERN(w, window, closedBits, outBits)                                            \
    do {                                                                                           \
        const View v_ = view(w, window);                                                           \
        QCOMPARE(v_.closed, QString(closedBits));                                                  \
        QCOMPARE(v_.inLeds, QString(closedBits));                                                  \
        QCOMPARE(v_.inputs, QString(closedBits));                                                  \
        QCOMPARE(v_.outLeds, QString(outBits));                                                    \
        QCOMPARE(v_.outputs, QString(outBits));                                                    \
    } while (false)

// One '0' per switch: "0000" for the encoder and "000" for the decoder.
QString allOpen(int window) { return QString(int(drawn(window).switches.size()), u'0'); }
// One '0' per output LED, the other way round: "000" for the encoder and "0000" for the decoder.
QString allDark(int window) { return QString(int(drawn(window).outputLeds.size()), u'0'); }

// Points inside a 46 x 35 click target, corners included; successive clicks use the next one.
const QPoint kPoints[] = {{23, 17}, {0, 0}, {45, 34}, {0, 34}, {45, 0}, {10, 25}};

// n is the position of the click in its sequence and wraps after six points, so the seventh click
// lands on the centre again. A sequence thus also tries the corners of the targets.
void clickSwitch(CircuitWindow *w, const QString &id, int n)
{
    clickPart(w, ("imSwitch" + id.toLatin1()).constData(), Qt::LeftButton, kPoints[size_t(n) % std::size(kPoints)]);
}


} // namespace

// Qt Test runs each slot once per row of its _data partner, and each test builds its own window,
// so rows do not depend on one another.
class TestPriorityDecoder : public QObject
{
    Q_OBJECT
private slots:
    void clickSequences_data();
    void clickSequences();
    void openingPatternAtEveryShowing_data();
    void openingPatternAtEveryShowing();
    void darkLedsShowTheirColours_data();
    void darkLedsShowTheirColours();
    void captionsAsRead_data();
    void captionsAsRead();
    void placed_data();
    void placed();
    void window_data();
    void window();
};

void TestPriorityDecoder::clickSequences_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QStringList>("clicks"); // switch ids
    QTest::addColumn<QString>("closed");
    QTest::addColumn<QString>("out");

    // Converts the literals to QString and passes the window as int, since a value's type has to
    // match the type its column was declared with.
    auto row = [](const char *name, int window, QStringList clicks, const char *closed, const char *out) {
        QTest::newRow(name) << window << clicks << QString(closed) << QString(out);
    };

    // Priority encoder: Y3 Y2 Y1 Y0, then A1 A0 V.
    row("pri Y0 alone is told from nothing by V", Enc42p, {"0"}, "0001", "001");
    row("pri Y0 opened again: nothing", Enc42p, {"0", "0"}, "0000", "000");
    // Index 1 is binary 01, so A1 is 0, A0 is 1 and V is 1.
    row("pri Y1 alone", Enc42p, {"1"}, "0010", "011");
    row("pri Y1 whatever Y0", Enc42p, {"0", "1"}, "0011", "011");
    // With Y2 closed, Y1 no longer reaches A0: A1 A0 is 10 and V is 1, giving "101" rather than an
    // OR of both codes, "111".
    row("pri Y2 beats Y1", Enc42p, {"1", "2"}, "0110", "101");
    row("pri Y2 beats Y1 and Y0", Enc42p, {"0", "1", "2"}, "0111", "101");
    row("pri Y3 alone", Enc42p, {"3"}, "1000", "111");
    row("pri Y3 beats Y2", Enc42p, {"2", "3"}, "1100", "111");
    row("pri all four closed", Enc42p, {"3", "2", "1", "0"}, "1111", "111");
    // The switches open from the lowest line up, so Y3 holds the code until the last click. Eight
    // clicks also take clickSwitch() past the end of its points.
    row("pri all closed and opened again", Enc42p, {"3", "2", "1", "0", "0", "1", "2", "3"}, "0000", "000");
    // Opening the higher line must bring back the code of the line still closed, 01 with V set.
    row("pri Y2 opened leaves Y1's code", Enc42p, {"2", "1", "2"}, "0010", "011");

    // Decoder: E A1 A0, then Y3 Y2 Y1 Y0.
    row("dec A0 with E open", Dec24, {"0"}, "001", "0000");
    row("dec A1 and A0 with E open", Dec24, {"1", "0"}, "011", "0000");
    row("dec E alone lights Y0", Dec24, {"E"}, "100", "0001");
    row("dec E, A0: Y1", Dec24, {"E", "0"}, "101", "0010");
    row("dec E, A1: Y2", Dec24, {"E", "1"}, "110", "0100");
    row("dec E, A1, A0: Y3", Dec24, {"E", "1", "0"}, "111", "1000");
    row("dec address set before E", Dec24, {"1", "0", "E"}, "111", "1000");
    row("dec E opened: address kept, all dark", Dec24, {"E", "1", "0", "E"}, "011", "0000");
    row("dec E closed again lights the address", Dec24, {"E", "1", "E", "E"}, "110", "0100");
    // The switches go 100, 110, 010, 000, 001 and 101 in the order E A1 A0. The address moves from
    // 2 to 1 while E is open, and closing E lights Y1, "0010".
    row("dec address changed while E open", Dec24, {"E", "1", "E", "1", "0", "E"}, "101", "0010");
    row("dec A1 opened again: Y0", Dec24, {"E", "1", "1"}, "100", "0001");
}

void TestPriorityDecoder::clickSequences()
{
    QFETCH(int, window);
    QFETCH(QStringList, clicks);
    QFETCH(QString, closed);
    QFETCH(QString, out);

    const std::unique_ptr<CircuitWindow> w = make(window);
    const Drawn &d = drawn(window);
    whileShown(w.get(), [&] {
        // The loop below checks changes from one click to the next, so the starting pattern has to
        // be pinned first.
        COMPARE_PATTERN(w.get(), window, allOpen(window), allDark(window));
        for (int n = 0; n < clicks.size(); ++n) {
            const View before = view(w.get(), window);
            const auto dialogs = closingDialogs([&] { clickSwitch(w.get(), clicks[n], n); });
            QCOMPARE(dialogs.size(), size_t(0)); // no warning, whatever the pattern
            // Only the clicked switch moved, with its LED and level.
            const View after = view(w.get(), window);
            for (size_t k = 0; k < d.switches.size(); ++k) {
                const bool clicked = d.switches[k].first == clicks[n].toLatin1();
                // A character must change for the clicked switch and stay the same for the others,
                // so a click that does nothing fails as surely as one that moves a neighbour.
                QCOMPARE(after.closed[int(k)] != before.closed[int(k)], clicked);
                QCOMPARE(after.inLeds[int(k)], after.closed[int(k)]);
                // Stored levels read only '0' or '1', so this also rules out a blade that stopped
                // at '?'.
                QCOMPARE(after.inputs[int(k)], after.closed[int(k)]);
            }
            // The outputs follow at once.
            QCOMPARE(after.outLeds, after.outputs);
        }
        // Inside the loop the outputs are only compared with their LEDs; whether they are the
        // right outputs is settled here, against the row's truth table entry.
        COMPARE_PATTERN(w.get(), window, closed, out);
    });
}

// The ids within a row are all different, so each click closes one more switch and the number of
// closed switches equals the number of clicks. openingPatternAtEveryShowing() counts on that.
void TestPriorityDecoder::openingPatternAtEveryShowing_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QStringList>("clicks");
    QTest::newRow("priority encoder") << int(Enc42p) << QStringList{"3", "1", "0"};
    QTest::newRow("decoder") << int(Dec24) << QStringList{"E", "1", "0"};
}

// Uses one window for two showings, because the point is that the second starts from the opening
// pattern again.
void TestPriorityDecoder::openingPatternAtEveryShowing()
{
    QFETCH(int, window);
    QFETCH(QStringList, clicks);
    const std::unique_ptr<CircuitWindow> w = make(window);
    whileShown(w.get(), [&] {
        COMPARE_PATTERN(w.get(), window, allOpen(window), allDark(window));
        for (int n = 0; n < clicks.size(); ++n)
            clickSwitch(w.get(), clicks[n], n);
        // Makes sure something is lit, since a reset from an already dark window would prove
        // nothing.
        QVERIFY(view(w.get(), window).outLeds.contains(u'1'));
        // Coming back to the window, or restoring it, is no new showing.
        QEvent activate(QEvent::WindowActivate);
        // sendEvent delivers the event before it returns, so an event on the stack is fine here.
        QApplication::sendEvent(w.get(), &activate);
        w->showMinimized();
        w->showNormal();
        // Three switches were closed, so three '1's must survive the activation and the
        // minimising.
        QCOMPARE(view(w.get(), window).inputs.count(u'1'), clicks.size());
    });
    // Shown again: every switch open, every LED dark, every level Low.
    whileShown(w.get(), [&] { COMPARE_PATTERN(w.get(), window, allOpen(window), allDark(window)); });
}

void TestPriorityDecoder::darkLedsShowTheirColours_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QByteArray>("led");
    // The literals carry red in the low byte: 0x00A5FF is the row's orange, with red FF, green A5
    // and blue 00.
    QTest::addColumn<uint>("color");
    QTest::addColumn<QStringList>("lighting"); // clicks that light it
    QTest::newRow("pri V orange") << int(Enc42p) << QByteArray("shLedV") << uint(0x00A5FF) << QStringList{"0"};
    QTest::newRow("pri A1 yellow") << int(Enc42p) << QByteArray("shLedA1") << uint(clYellow) << QStringList{"2"};
    QTest::newRow("pri Y0 lime") << int(Enc42p) << QByteArray("shLedY0") << uint(clLime) << QStringList{"0"};
    QTest::newRow("dec E medium green") << int(Dec24) << QByteArray("shLedE") << uint(0x71B33C) << QStringList{"E"};
    // An input LED follows its switch alone, so A1 lights here although E is still open.
    QTest::newRow("dec A1 lime") << int(Dec24) << QByteArray("shLedA1") << uint(clLime) << QStringList{"1"};
    QTest::newRow("dec Y0 yellow") << int(Dec24) << QByteArray("shLedY0") << uint(clYellow) << QStringList{"E"};
}

void TestPriorityDecoder::darkLedsShowTheirColours()
{
    QFETCH(int, window);
    QFETCH(QByteArray, led);
    QFETCH(uint, color);
    QFETCH(QStringList, lighting);
    const std::unique_ptr<CircuitWindow> w = make(window);
    const Shape *shape = w->component<Shape>(led.constData());
    whileShown(w.get(), [&] {
        // Both looks are checked on the same shape, which the window owns: hatched before the
        // clicks, solid after them, with one colour throughout.
        QCOMPARE(shape->brushStyle(), Qt::DiagCrossPattern);
        QCOMPARE(uint(shape->brushColor()), color);
        // Lit, the same colour.
        for (int n = 0; n < lighting.size(); ++n)
            clickSwitch(w.get(), lighting[n], n);
        QCOMPARE(shape->brushStyle(), Qt::SolidPattern);
        QCOMPARE(uint(shape->brushColor()), color);
    });
}

void TestPriorityDecoder::captionsAsRead_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QByteArray>("component");
    QTest::addColumn<QString>("caption");

    // The captions hold subscripts and accented letters, so they must be read as UTF-8. Rows are
    // named after the component, such as "pri stTitle".
    auto row = [](int window, const char *component, const char *caption) {
        const QByteArray name = QByteArray(window == Enc42p ? "pri " : "dec ") + component;
        QTest::newRow(name.constData()) << window << QByteArray(component) << QString::fromUtf8(caption);
    };
    row(Enc42p, "stTitle", "4-to-2 Priority Encoder.");
    row(Enc42p, "stY3", "\r\nY₃");
    row(Enc42p, "stY0", "\r\nY₀");
    row(Enc42p, "stA1", "\r\nA₁");
    row(Enc42p, "stA0", "\r\nA₀");
    row(Enc42p, "stV", "\r\nV");
    row(Enc42p, "laY2", "Y₂");
    row(Enc42p, "laA0", "A₀");
    row(Enc42p, "laV", "V");
    // Comparison is exact, so the line breaks and the three spaces after V count.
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
    row(Dec24, "stBoolean", "Y₃ = E • A₁ • A₀\r\nY₂ = E • A₁ • Â₀\r\nY₁ = E • Â₁ • A₀\r\nY₀ = E • Â₁ • Â₀");
    row(Dec24, "stDetails",
        "The 2-to-4 decoder decodes two bits to the four outputs.: 00 → Y₀, 01 → Y₁, 10 → Y₂, 11 → Y₃.\r\n"
        "However, decoding is only done, if the Enable input E is active High!");
}

void TestPriorityDecoder::captionsAsRead()
{
    QFETCH(int, window);
    QFETCH(QByteArray, component);
    QFETCH(QString, caption);
    const std::unique_ptr<CircuitWindow> w = make(window);
    // Read without showing the window: the relabelling has to be finished once the constructor
    // returns.
    QCOMPARE(w->caption(component.constData()), caption);
}

void TestPriorityDecoder::placed_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QRect>("geometry");
    // Adds one row per part, so that a misplaced part fails under its own name and the others are
    // still checked.
    auto add = [](int window, std::initializer_list<std::pair<const char *, QRect>> parts) {
        for (const auto &[name, rect] : parts)
            QTest::addRow("%s %s", window == Enc42p ? "pri" : "dec", name) << window << QByteArray(name) << rect;
    };
    // Rectangles are x, y, width and height. The blade tops repeat the open tops in drawn(), and
    // the 46 by 35 click target is the size the click points are made for; a change here has to be
    // carried over there.
    add(Enc42p, {{"shSwitch3a", {66, 96, 40, 6}}, {"shSwitch0b", {83, 450, 6, 15}}, {"imSwitch2", {63, 194, 46, 35}},
                 {"stY1", {32, 298, 25, 54}}, {"shLedY3", {137, 92, 50, 50}}, {"shLedY0", {137, 462, 50, 50}},
                 {"shLedA1", {704, 114, 50, 50}}, {"shLedA0", {704, 295, 50, 50}}, {"shLedV", {704, 530, 50, 50}},
                 {"stA1", {779, 94, 25, 54}}, {"stA0", {779, 275, 25, 54}}, {"stV", {779, 510, 25, 54}},
                 {"imGate1", {564, 101, 120, 80}}, {"imGate2", {564, 281, 120, 80}}, {"imGate3", {564, 505, 120, 100}},
                 {"imGate4", {378, 304, 120, 80}}, {"imInv", {270, 290, 80, 65}},
                 {"stTitle", {441, 5, 414, 30}}, {"stBoolean", {839, 453, 233, 98}}, {"stDetails", {9, 632, 1265, 72}},
                 {"Memo1", {4, 725, 428, 31}}, {"btClose", {1193, 725, 94, 31}}});
    add(Dec24, {{"shSwitch1a", {66, 89, 40, 6}}, {"shSwitch0a", {66, 214, 40, 6}}, {"shSwitchEa", {66, 465, 40, 6}},
                {"shSwitchEb", {83, 450, 6, 15}}, {"imSwitchE", {63, 445, 46, 35}}, {"stE", {32, 419, 25, 54}},
                {"shLedA1", {147, 85, 50, 50}}, {"shLedA0", {147, 211, 50, 50}}, {"shLedE", {147, 462, 50, 50}},
                {"shLedY3", {585, 114, 50, 50}}, {"shLedY0", {585, 563, 50, 50}}, {"stY2", {660, 242, 25, 54}},
                {"imGate1", {434, 89, 120, 100}}, {"imGate4", {434, 537, 120, 100}},
                {"imInv2", {267, 169, 45, 55}}, {"imInv1", {322, 316, 45, 55}},
                {"stTitle", {383, 5, 414, 30}}, {"stBoolean", {724, 453, 201, 115}}, {"stDetails", {9, 664, 1150, 52}},
                {"Memo1", {4, 725, 428, 31}}, {"btClose", {1077, 725, 94, 31}}});
}

void TestPriorityDecoder::placed()
{
    QFETCH(int, window);
    QFETCH(QByteArray, name);
    QFETCH(QRect, geometry);
    const std::unique_ptr<CircuitWindow> w = make(window);
    // Geometry is compared before any showing, with the switches still as constructed.
    QCOMPARE(partGeometry(w.get(), name.constData()), geometry);
}

void TestPriorityDecoder::window_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    // The title bar text has no full stop, unlike the stTitle caption inside the window. Qt Test
    // stores a plain literal as a QString, which fits the column.
    QTest::newRow("priority encoder") << int(Enc42p) << "4-to-2 Priority Encoder" << QSize(1296, 760);
    QTest::newRow("decoder") << int(Dec24) << "2-to-4 Decoder" << QSize(1180, 760);
}

void TestPriorityDecoder::window()
{
    QFETCH(int, window);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    const std::unique_ptr<CircuitWindow> w = make(window);
    QCOMPARE(w->windowTitle(), caption);
    // Title and position are already set by construction, so they are read before the window is
    // shown.
    QCOMPARE(w->pos(), QPoint(125, 5));
    whileShown(w.get(), [&] {
        QCOMPARE(w->client()->size(), client);
        // No Settings: no menu bar takes room above the drawing.
        const QMenuBar *bar = w->findChild<QMenuBar *>();
        // Either no menu bar or a hidden one will do.
        QVERIFY(!bar || !bar->isVisible());
        // findChildren searches the whole tree below the window, so an action on a nested widget
        // would count too.
        QCOMPARE(w->findChildren<QAction *>().size(), 0);
    });
}

// The windows are widgets and need the QApplication this main creates. The moc file is included
// below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestPriorityDecoder)
#include "test_priority_decoder.moc"
