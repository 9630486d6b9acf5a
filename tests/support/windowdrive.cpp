// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/windowdrive.h"
#include "circuits/decoder_2to4.h"
#include "circuits/demultiplexer_1x4.h"
#include "circuits/encoder_4to2.h"
#include "circuits/encoder_4to2pri.h"
#include "circuits/encoder_8to3.h"
#include "circuits/multiplexer_4x1.h"
#include "common/netlist.h"
#include "platform/picture.h"
#include "platform/shape.h"
#include "support/parts.h"
#include "support/perwindow.h"
#include <QAction>
#include <QtTest>
#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace {

constexpr TColor kSelectColor = 0x2FFFAD;
constexpr TColor kAndColor = 0xB0FFFF;

// Each window's switches in truth-table order, with the blade's open top, and its LEDs: read
// from the window's own drawing, so a new window brings them with its design table.
struct Drawn
{
    std::vector<std::pair<QByteArray, int>> switches; // id, open top
    std::vector<QByteArray> inputLeds, outputLeds;
    // The parts the user sets the inputs with, switches' click targets and data LEDs, and
    // their designed rectangles.
    std::vector<std::pair<QString, QRectF>> setters;
};

// A window of the class as made, before any showing: its blades stand open where the design
// table puts them, and its netlist reads the inputs in the truth table's order.
Drawn readDrawn(Window window)
{
    const std::unique_ptr<CircuitWindow> w = makeWindow(window);
    const netlist::Netlist &n = w->netlist();
    Drawn d;
    std::set<int> inputLeds;
    for (const netlist::Input &in : n.inputs) {
        inputLeds.insert(in.led);
        if (in.sw < 0) {
            const netlist::Drawing::Led &led = n.drawing.leds[size_t(in.led)];
            d.setters.emplace_back(led.shape->objectName(), led.disc.rect);
            continue;
        }
        const netlist::Switch &sw = n.switches[size_t(in.sw)];
        d.setters.emplace_back(n.drawing.targets[size_t(sw.target)].name, n.drawing.targets[size_t(sw.target)].rect);
        const QByteArray target = n.drawing.targets[size_t(sw.target)].name.toLatin1();
        const QByteArray id = target.mid(int(qstrlen("imSwitch")));
        d.switches.push_back({id, w->component<Shape>("shSwitch" + id + "a")->top()});
        d.inputLeds.push_back(n.drawing.leds[size_t(in.led)].shape->objectName().toLatin1());
    }
    // The gates' own LEDs first, from the top, then the truth table's outputs in its columns' order.
    const netlist::TruthTable table = netlist::readTruthTable(n.drawing);
    auto column = [&](const QString &line) {
        for (size_t c = 0; c < table.columns.size(); ++c)
            if (table.columns[c].name == line)
                return int(c);
        return -1;
    };
    std::vector<std::tuple<int, qreal, QByteArray>> outputs;
    for (size_t l = 0; l < n.drawing.leds.size(); ++l)
        if (!inputLeds.contains(int(l)))
            outputs.emplace_back(column(n.drawing.leds[l].line), n.drawing.leds[l].disc.rect.top(),
                                 n.drawing.leds[l].shape->objectName().toLatin1());
    std::sort(outputs.begin(), outputs.end());
    for (const auto &output : outputs)
        d.outputLeds.push_back(std::get<2>(output));
    return d;
}

const Drawn &drawn(Window window)
{
    static std::map<Window, Drawn> read;
    const auto found = read.find(window);
    return found != read.end() ? found->second : read.emplace(window, readDrawn(window)).first->second;
}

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
        QCOMPARE(ledColor(&m, QStringLiteral("shLedI%1").arg(k)), colored ? InputColors[size_t(k)] : clLime);
        QCOMPARE(ledColor(&m, QStringLiteral("shLedY%1").arg(k)), colored ? InputColors[size_t(k)] : kAndColor);
    }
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
    QCOMPARE(ledColor(&d, "shLedI"), colored ? InputColors[size_t(selected)] : clLime);
    QCOMPARE(ledColor(&d, "shLedS0"), kSelectColor);
    QCOMPARE(ledColor(&d, "shLedS1"), kSelectColor);
}

} // namespace

const char *windowTag(Window window)
{
    static const char *const kTags[] = {"4-2", "8-3", "pri", "dec", "4x1", "1x4"};
    const auto row = size_t(window);
    return row < std::size(kTags) ? kTags[row] : circuitTable()[row].window.name;
}

std::unique_ptr<CircuitWindow> makeWindow(Window window)
{
    return std::unique_ptr<CircuitWindow>(static_cast<CircuitWindow *>(circuitTable()[size_t(window)].window.make()));
}

QStringList switchIds(Window window)
{
    QStringList ids;
    for (const auto &sw : drawn(window).switches)
        ids << QString::fromLatin1(sw.first);
    return ids;
}

QStringList keyboardChain(Window window)
{
    auto setters = drawn(window).setters;
    std::stable_sort(setters.begin(), setters.end(), [](const auto &a, const auto &b) {
        return a.second.top() != b.second.top() ? a.second.top() < b.second.top() : a.second.left() < b.second.left();
    });
    QStringList chain;
    for (const auto &setter : setters)
        chain << setter.first;
    return chain << QStringLiteral("table") << QStringLiteral("btClose");
}

QString windowCaption(int circuit)
{
    QStringList words = QString::fromUtf8(circuitTable()[size_t(circuit)].caption).split(u' ', Qt::SkipEmptyParts);
    for (QString &word : words)
        word[0] = word[0].toUpper();
    return words.join(u' ');
}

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
        QCOMPARE(partAt(w, target->geometry().topLeft() + at), static_cast<QObject *>(target));
        clickPart(w, target->objectName().toLatin1().constData(), Qt::LeftButton, at);
    }
}

void play(CircuitWindow *w, const QStringList &events)
{
    for (int n = 0; n < events.size(); ++n)
        play(w, events[n], n);
}

QStringList events(const char *words) { return QString::fromLatin1(words).split(u' ', Qt::SkipEmptyParts); }

View view(const CircuitWindow *w, Window window)
{
    const Drawn &d = drawn(window);
    View v;
    for (const auto &[id, open] : d.switches) {
        const int top = w->component<Shape>("shSwitch" + id + "a")->top();
        const bool knobOnBlade = w->component<Shape>("shSwitch" + id + "b")->top() == top - 15;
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
        v.outputs = bits(p->outputs()) + bit(p->valid());
    } else if (const auto *dec = qobject_cast<const TfDec24 *>(w)) {
        v.inputs = bit(dec->enable()) + bits(dec->inputs());
        v.outputs = bits(dec->outputs());
    } else if (const auto *m = qobject_cast<const TfMult41 *>(w)) {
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
    QCOMPARE(v.closed, f[0]);
    QCOMPARE(v.inLeds, f[0]);
    QCOMPARE(v.inputs, f[0]);
    QCOMPARE(v.outLeds, f[1]);
    QCOMPARE(v.outputs, f[1]);
}

QString openingState(Window window)
{
    static const std::map<QString, QString> kOpening = {
        {"fEnc42", "0001 00"},
        {"fEnc83", "00000001 000"},
        {"fEnc42p", "0000 000"},
        {"fDec24", "000 0000"},
        {"fMult41", "00 0000 0000 0 0 plain"},
        {"fDemult14", "00 0 0000 0 plain"},
    };
    return perWindow(kOpening, circuitTable()[size_t(window)].window.name,
                     "tests/support/windowdrive.cpp (openingState)")
        .value_or(QString());
}
