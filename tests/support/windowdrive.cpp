// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/windowdrive.h"
#include "circuits/decoder_2to4.h"
#include "circuits/demultiplexer_1x4.h"
#include "circuits/encoder_4to2.h"
#include "circuits/encoder_4to2pri.h"
#include "circuits/encoder_8to3.h"
#include "circuits/multiplexer_4x1.h"
#include "platform/picture.h"
#include "platform/shape.h"
#include "support/parts.h"
#include <QAction>
#include <QtTest>

namespace {

// Drives the six circuit windows with short event words and reads their state back as strings of
// digits. A fixed table for each window names its switches and LEDs in truth-table order; view
// turns the drawn shapes and the window's own levels into strings in that order, and compareState
// holds them against an expected line. A test makes a window, plays events into it and compares
// after them. The checks are QCOMPAREs, so a mismatch fails the running test but returns only from
// the helper it is in.
constexpr TColor kSelectColor = 0x2FFFAD;
constexpr TColor kAndColor = 0xB0FFFF;

// Each window's switches in truth-table order, with the blade's open top, and its LEDs.
struct Drawn
{
    std::vector<std::pair<QByteArray, int>> switches; // id, open top
    std::vector<QByteArray> inputLeds, outputLeds;
};

const Drawn &drawn(Window window)
{
    // An id is the tail of several part names: "3" stands for the shapes shSwitch3a and shSwitch3b
    // and the click target imSwitch3. The number beside it is the blade's top while the switch is
    // open.
    static const Drawn enc42{{{"3", 96}, {"2", 214}, {"1", 344}, {"0", 465}},
                             {"shLedY3", "shLedY2", "shLedY1", "shLedY0"},
                             {"shLedA1", "shLedA0"}};
    static const Drawn enc83{
        {{"7", 96}, {"6", 161}, {"5", 227}, {"4", 293}, {"3", 359}, {"2", 428}, {"1", 492}, {"0", 560}},
        {"shLedY7", "shLedY6", "shLedY5", "shLedY4", "shLedY3", "shLedY2", "shLedY1", "shLedY0"},
        {"shLedA2", "shLedA1", "shLedA0"}};
    static const Drawn enc42p{{{"3", 96}, {"2", 214}, {"1", 344}, {"0", 465}},
                              {"shLedY3", "shLedY2", "shLedY1", "shLedY0"},
                              {"shLedA1", "shLedA0", "shLedV"}};
    static const Drawn dec24{{{"E", 465}, {"1", 89}, {"0", 214}},
                             {"shLedE", "shLedA1", "shLedA0"},
                             {"shLedY3", "shLedY2", "shLedY1", "shLedY0"}};
    // Only the selects have switches here; the data lines are worked by pressing their LEDs. The
    // output LED comes last, after the four gates, and compareMultiplexer builds its expected
    // string in that order.
    static const Drawn mult41{
        {{"1", 89}, {"0", 214}}, {"shLedS1", "shLedS0"}, {"shLedY3", "shLedY2", "shLedY1", "shLedY0", "shLedY"}};
    static const Drawn demult14{{{"1", 89}, {"0", 214}, {"I", 340}},
                                {"shLedS1", "shLedS0", "shLedI"},
                                {"shLedY3", "shLedY2", "shLedY1", "shLedY0"}};
    switch (window) {
    case Window::Enc42: return enc42;
    case Window::Enc83: return enc83;
    case Window::Enc42p: return enc42p;
    case Window::Dec24: return dec24;
    case Window::Mult41: return mult41;
    case Window::Demult14: break;
    }
    return demult14;
}

// Writes the highest index first, as the truth tables do: only element 0 set among four gives
// "0001". Testing before the decrement lets the unsigned index stop at 0 without wrapping.
template <size_t N>
QString bits(const std::array<bool, N> &levels)
{
    QString s;
    for (size_t i = N; i-- > 0;)
        s += levels[i] ? u'1' : u'0';
    return s;
}

QChar bit(bool level) { return level ? u'1' : u'0'; }

// '1' for a solid LED, '0' for a hatched one, '?' for anything else.
QChar ledState(const CircuitWindow *w, const QByteArray &name)
{
    switch (w->component<Shape>(name.constData())->brushStyle()) {
    case Qt::SolidPattern: return u'1';
    case Qt::DiagCrossPattern: return u'0';
    default: return u'?';
    }
}

QString leds(const CircuitWindow *w, const std::vector<QByteArray> &names)
{
    QString s;
    for (const QByteArray &name : names)
        s += ledState(w, name);
    return s;
}

TColor ledColor(const CircuitWindow *w, const QString &name)
{
    return w->component<Shape>(name.toLatin1().constData())->brushColor();
}

// Points inside a 46 x 35 click target, corners included; successive clicks use the next one.
const QPoint kPoints[] = {{23, 17}, {0, 0}, {45, 34}, {0, 34}, {45, 0}, {10, 25}};

void compareMultiplexer(const TfMult41 &m, const QStringList &f)
{
    // The fields are selects, data, gates, output, selected line and colour word, as in "00 0000
    // 0000 0 0 plain". A wrong count returns here, before any field is indexed.
    QCOMPARE(f.size(), 6);
    const QString &selects = f[0], &data = f[1], &gates = f[2];
    const bool output = f[3] == u'1';
    const int selected = f[4].toInt();
    const bool colored = f[5] == QLatin1String("colored");
    const View v = view(&m, Window::Mult41);
    QCOMPARE(v.closed, selects);
    QCOMPARE(v.inLeds, selects);
    QCOMPARE(v.inputs, selects);
    QCOMPARE(leds(&m, {"shLedI3", "shLedI2", "shLedI1", "shLedI0"}), data);
    QCOMPARE(bits(m.inputs()), data);
    QCOMPARE(v.outLeds, gates + bit(output));
    QCOMPARE(m.output(), output);
    QCOMPARE(m.selected(), selected);

    QCOMPARE(m.colored(), colored);
    QCOMPARE(m.component<QAction>("mSettingsColored")->isChecked(), colored);
    for (int k = 0; k < 4; ++k) {
        // In colour, input k and gate k share InputColors[k]; otherwise the inputs are lime and
        // the gates have their own fixed colour.
        QCOMPARE(ledColor(&m, QStringLiteral("shLedI%1").arg(k)), colored ? InputColors[size_t(k)] : clLime);
        QCOMPARE(ledColor(&m, QStringLiteral("shLedY%1").arg(k)), colored ? InputColors[size_t(k)] : kAndColor);
    }
    // The output takes the colour of the selected input, so this also checks that the colours
    // follow the selects.
    QCOMPARE(ledColor(&m, "shLedY"), colored ? InputColors[size_t(selected)] : clYellow);
    QCOMPARE(ledColor(&m, "shLedS0"), kSelectColor);
    QCOMPARE(ledColor(&m, "shLedS1"), kSelectColor);
}

void compareDemultiplexer(const TfDemult14 &d, const QStringList &f)
{
    QCOMPARE(f.size(), 5);
    const QString &selects = f[0], &outputs = f[2];
    const bool input = f[1] == u'1';
    const int selected = f[3].toInt();
    const bool colored = f[4] == QLatin1String("colored");
    const View v = view(&d, Window::Demult14);
    QCOMPARE(v.closed, selects + bit(input));
    QCOMPARE(v.inLeds, selects + bit(input));
    QCOMPARE(v.inputs, selects + bit(input));
    QCOMPARE(v.outLeds, outputs);
    QCOMPARE(v.outputs, outputs);
    QCOMPARE(d.selected(), selected);

    QCOMPARE(d.colored(), colored);
    QCOMPARE(d.component<QAction>("mSettingsColored")->isChecked(), colored);
    for (int k = 0; k < 4; ++k)
        QCOMPARE(ledColor(&d, QStringLiteral("shLedY%1").arg(k)), colored ? InputColors[size_t(k)] : clYellow);
    // The mirror of the multiplexer: here the single input takes the colour of the selected
    // output.
    QCOMPARE(ledColor(&d, "shLedI"), colored ? InputColors[size_t(selected)] : clLime);
    QCOMPARE(ledColor(&d, "shLedS0"), kSelectColor);
    QCOMPARE(ledColor(&d, "shLedS1"), kSelectColor);
}

} // namespace

const char *windowTag(Window window)
{
    switch (window) {
    case Window::Enc42: return "4-2";
    case Window::Enc83: return "8-3";
    case Window::Enc42p: return "pri";
    case Window::Dec24: return "dec";
    case Window::Mult41: return "4x1";
    case Window::Demult14: break;
    }
    return "1x4";
}

std::unique_ptr<CircuitWindow> makeWindow(Window window)
{
    // The enumerator's value is the row in circuitTable, so the two orders must stay in step, and
    // the row must make a CircuitWindow for the cast to hold. The caller owns the window.
    return std::unique_ptr<CircuitWindow>(static_cast<CircuitWindow *>(circuitTable()[size_t(window)].window.make()));
}

QStringList switchIds(Window window)
{
    QStringList ids;
    for (const auto &sw : drawn(window).switches)
        ids << QString::fromLatin1(sw.first);
    return ids;
}

// Menu words are matched first, then a button letter with a data line, and the rest is taken as a
// switch id: "R2" presses shLedI2 with the right button, "E" clicks imSwitchE. The number n only
// picks the point within a switch's target, so n = 7 takes kPoints[1], the top left corner.
void play(CircuitWindow *w, const QString &event, int n)
{
    if (event == QLatin1String("off")) {
        w->component<QAction>("mSettingsSwitchesOff")->trigger();
    } else if (event == QLatin1String("quiet")) {
        w->component<QAction>("mSettingsNoWarnings")->trigger();
    } else if (event == QLatin1String("colored")) {
        w->component<QAction>("mSettingsColored")->trigger();
    } else if (event.size() == 2 && QStringLiteral("LRM").contains(event[0])) {
        const Qt::MouseButton button = event[0] == u'L'   ? Qt::LeftButton
                                       : event[0] == u'R' ? Qt::RightButton
                                                          : Qt::MiddleButton;
        pressPart(w, ("shLedI" + event.mid(1).toLatin1()).constData(), button);
    } else {
        // Where the user would click: the target must be what lies there.
        auto *target = w->component<Picture>(("imSwitch" + event.toLatin1()).constData());
        const QPoint at = kPoints[size_t(n) % std::size(kPoints)];
        // If another part covers the target at this point, the check returns before the click is
        // sent.
        QCOMPARE(partAt(w, target->geometry().topLeft() + at), static_cast<QObject *>(target));
        clickPart(w, target->objectName().toLatin1().constData(), Qt::LeftButton, at);
    }
}

void play(CircuitWindow *w, const QStringList &events)
{
    for (int n = 0; n < events.size(); ++n)
        play(w, events[n], n);
}

// Skipping empty parts lets words be set apart by several spaces without making an empty event.
QStringList events(const char *words) { return QString::fromLatin1(words).split(u' ', Qt::SkipEmptyParts); }

View view(const CircuitWindow *w, Window window)
{
    const Drawn &d = drawn(window);
    View v;
    for (const auto &[id, open] : d.switches) {
        const int top = w->component<Shape>("shSwitch" + id + "a")->top();
        // The knob must sit 15 above its blade, so a switch whose two shapes have come apart reads
        // as '?'.
        const bool knobOnBlade = w->component<Shape>("shSwitch" + id + "b")->top() == top - 15;
        // A closed blade lies 12 lower than an open one. For switch 3 of the 4-to-2 encoder, a top
        // of 96 gives '0', 108 gives '1' and anything else '?'.
        v.closed += !knobOnBlade ? u'?' : top == open ? u'0' : top == open + 12 ? u'1' : u'?';
    }
    v.inLeds = leds(w, d.inputLeds);
    v.outLeds = leds(w, d.outputLeds);
    if (const auto *e = qobject_cast<const TfEnc42 *>(w)) {
        v.inputs = bits(e->inputs());
        v.outputs = bits(e->outputs());
    } else if (const auto *e8 = qobject_cast<const TfEnc83 *>(w)) {
        v.inputs = bits(e8->inputs());
        v.outputs = bits(e8->outputs());
    } else if (const auto *p = qobject_cast<const TfEnc42p *>(w)) {
        v.inputs = bits(p->inputs());
        // The valid flag goes last because shLedV is last among this window's output LEDs.
        v.outputs = bits(p->outputs()) + bit(p->valid());
    } else if (const auto *dec = qobject_cast<const TfDec24 *>(w)) {
        // Enable goes first, matching the switch order E, 1, 0.
        v.inputs = bit(dec->enable()) + bits(dec->inputs());
        v.outputs = bits(dec->outputs());
    } else if (const auto *m = qobject_cast<const TfMult41 *>(w)) {
        // The outputs string stays empty for the multiplexer; compareMultiplexer asks the window
        // for its output directly.
        v.inputs = bits(m->selects());
    } else if (const auto *dm = qobject_cast<const TfDemult14 *>(w)) {
        v.inputs = bits(dm->selects()) + bit(dm->input());
        v.outputs = bits(dm->outputs());
    }
    return v;
}

void compareState(const CircuitWindow *w, Window window, const QString &expected)
{
    const QStringList f = expected.split(u' ', Qt::SkipEmptyParts);
    // The window argument must match the real class of w, because the result of the cast is
    // dereferenced at once.
    if (window == Window::Mult41) {
        compareMultiplexer(*qobject_cast<const TfMult41 *>(w), f);
        return;
    }
    if (window == Window::Demult14) {
        compareDemultiplexer(*qobject_cast<const TfDemult14 *>(w), f);
        return;
    }
    QCOMPARE(f.size(), 2);
    const View v = view(w, window);
    // One expected string is held against three sources: the blade positions, the input LEDs and
    // the levels the window stores. The outputs are then checked against both LEDs and levels.
    QCOMPARE(v.closed, f[0]);
    QCOMPARE(v.inLeds, f[0]);
    QCOMPARE(v.inputs, f[0]);
    QCOMPARE(v.outLeds, f[1]);
    QCOMPARE(v.outputs, f[1]);
}

QString openingState(Window window)
{
    // Each string has the form compareState expects for that window. The two plain encoders open
    // with input 0 on, while the priority encoder opens with every input off and its valid digit
    // 0.
    switch (window) {
    case Window::Enc42: return QStringLiteral("0001 00");
    case Window::Enc83: return QStringLiteral("00000001 000");
    case Window::Enc42p: return QStringLiteral("0000 000");
    case Window::Dec24: return QStringLiteral("000 0000");
    case Window::Mult41: return QStringLiteral("00 0000 0000 0 0 plain");
    case Window::Demult14: break;
    }
    return QStringLiteral("00 0 0000 0 plain");
}
