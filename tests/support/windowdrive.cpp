// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/windowdrive.h"
#include "common/netlist.h"
#include "common/simulation.h"
#include "platform/picture.h"
#include "platform/shape.h"
#include "support/parts.h"
#include <QAction>
#include <QtTest>
#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace {

// Points inside a 46 x 35 click target, corners included; successive clicks use the next one.
const QPoint kPoints[] = {{23, 17}, {0, 0}, {45, 34}, {0, 34}, {45, 0}, {10, 25}};

// A window of the class as made, before any showing: its blades stand open where the design
// table puts them, its LEDs have their designed colours, and its netlist reads the inputs in the
// truth table's order.
Declared readDeclared(Window window)
{
    // The window lives only for this call, so what goes into the result is copied out as names,
    // rectangles, colours and indices into the drawing, never as pointers to its parts.
    const std::unique_ptr<CircuitWindow> w = makeWindow(window);
    const netlist::Netlist &n = w->netlist();
    const netlist::TruthTable table = netlist::readTruthTable(n.drawing);
    auto column = [&](const QString &line) { return table.column(line); };
    Declared d;
    d.className = QString::fromLatin1(w->metaObject()->className());
    // Drawing indices of the LEDs that show inputs; the loop over all LEDs further down takes
    // every LED not in this set as an output.
    std::set<int> inputLeds;
    for (const netlist::Input &in : n.inputs) {
        inputLeds.insert(in.led);
        const netlist::Drawing::Led &led = n.drawing.leds[size_t(in.led)];
        // `target` and `id` start empty and are filled only for an input with a switch. The
        // functions below tell the two kinds of input apart by `target.isEmpty()`.
        Declared::Input input{led.shape->objectName(), {}, {}, column(in.line) >= 0, in.led};
        // A negative switch index marks an input with no switch: the user presses its LED, so the
        // LED's own disc is the part that sets it.
        if (in.sw < 0) {
            d.setters.emplace_back(input.led, led.disc.rect);
        } else {
            // Two steps of indices: the input gives its switch, and the switch gives its click
            // target in the drawing.
            const netlist::Drawing::Target &target = n.drawing.targets[size_t(n.switches[size_t(in.sw)].target)];
            input.target = target.name;
            // The id is what follows the prefix: "imSwitch3" gives "3". play() puts the same
            // prefix back to find the target.
            input.id = target.name.mid(int(qstrlen("imSwitch")));
            d.setters.emplace_back(target.name, target.rect);
            // The blade's top in a fresh window is kept as its open position, and bladeState()
            // measures from it. Entries are added in the order of the inputs, which stateOf()
            // relies on when it walks both lists together.
            d.switches.push_back({input.id.toLatin1(),
                                  w->component<Shape>(("shSwitch" + input.id + "a").toLatin1().constData())->top()});
        }
        d.inputs.push_back(input);
    }
    // The opening levels: the table's first row, the lines it leaves out Low.
    if (!table.rows.empty())
        for (size_t i = 0; i < d.inputs.size(); ++i) {
            // For a line without a column the negative value becomes a huge key in the lookup
            // below; the `c >= 0` test then leaves that input Low.
            const int c = column(n.inputs[i].line);
            const auto cell = table.rows.front().cells.find(size_t(c));
            d.opening.push_back(c >= 0 && cell != table.rows.front().cells.end() && cell->second == QLatin1String("1"));
        }
    // The gates' own LEDs first, from the top, then the truth table's outputs in its columns' order.
    std::vector<std::tuple<int, qreal, int>> outputs;
    for (size_t l = 0; l < n.drawing.leds.size(); ++l) {
        const netlist::Drawing::Led &led = n.drawing.leds[l];
        // Both maps get an entry for every LED, inputs included: modelColors() walks the colours
        // and looks each name up in the lines with at(), which throws if the name is absent.
        d.colors[led.shape->objectName()] = led.shape->brushColor();
        d.lines[led.shape->objectName()] = led.line;
        if (!inputLeds.contains(int(l)))
            outputs.emplace_back(column(led.line), led.disc.rect.top(), int(l));
    }
    // Tuples compare by column first, so LEDs without a column, whose value is negative, come
    // before column 0. Equal columns are settled by height, then by index in the drawing.
    std::sort(outputs.begin(), outputs.end());
    for (const auto &[c, top, l] : outputs)
        d.outputs.push_back({n.drawing.leds[size_t(l)].shape->objectName(), c >= 0, l});
    // Only the checkable Settings items are kept. Whether "mSettingsColored" is among them decides
    // later if a state string ends with the selection and the colour mode.
    for (const QAction *item : w->findChildren<QAction *>())
        if (item->isCheckable() && item->objectName().startsWith(QLatin1String("mSettings")))
            d.settings << item->objectName();
    return d;
}

// Gives the same characters as ledState() and bladeState(), so a stored level can be compared
// directly with a shown one.
QChar bit(bool level) { return level ? u'1' : u'0'; }

// '1' for a solid LED, '0' for a hatched one, '?' for anything else.
QChar ledState(const CircuitWindow *w, const QString &name)
{
    // The fill pattern carries the level, not the colour. The '?' can never equal a bit(), so an
    // unexpected pattern always shows up as a disagreement.
    switch (w->component<Shape>(name.toLatin1().constData())->brushStyle()) {
    case Qt::SolidPattern: return u'1';
    case Qt::DiagCrossPattern: return u'0';
    default: return u'?';
    }
}

// The switch's blade: '1' closed, '0' open, '?' anywhere else.
QChar bladeState(const CircuitWindow *w, const QByteArray &id, int open)
{
    const int top = w->component<Shape>("shSwitch" + id + "a")->top();
    // The knob must sit exactly kKnobHeight above the blade. This is judged first, so a blade at a
    // proper height whose knob was left behind still reads '?'.
    const bool knobOnBlade = w->component<Shape>("shSwitch" + id + "b")->top() == top - kKnobHeight;
    return !knobOnBlade ? u'?' : top == open ? u'0' : top == open + kSwitchTravel ? u'1' : u'?';
}

// The binary code the table's input columns give, as the multiplexers select by it.
int selectedBy(const Declared &d, const std::vector<bool> &inputs)
{
    // The first table column is the highest bit: levels 1, 0 give 2 * (2 * 0 + 1) + 0 = 2. Inputs
    // without a column, such as a multiplexer's data lines, add nothing.
    int code = 0;
    for (size_t i = 0; i < d.inputs.size(); ++i)
        if (d.inputs[i].column)
            code = 2 * code + int(inputs[i]);
    return code;
}

} // namespace

const Declared &declared(Window window)
{
    // Each window is built and read once per run and then served from here. A std::map never moves
    // its entries, so a reference returned earlier stays valid while further windows are added.
    static std::map<Window, Declared> read;
    const auto found = read.find(window);
    return found != read.end() ? found->second : read.emplace(window, readDeclared(window)).first->second;
}

std::vector<bool> modelOutputs(Window window, const std::vector<bool> &inputs)
{
    const Declared &d = declared(window);
    std::vector<std::unique_ptr<Shape>> shapes;
    // One TLed per declared output, in the same order, so that element j of the result belongs to
    // `d.outputs[j]`.
    std::vector<TLed> leds(d.outputs.size());
    // Every TLed gets a Shape of its own, owned by `shapes`. Holding them through unique_ptr keeps
    // the addresses fixed while that vector grows.
    for (TLed &led : leds) {
        shapes.push_back(std::make_unique<Shape>());
        led.Shape = shapes.back().get();
    }
    // A std::vector<bool> packs its bits and has no bool array to point into, so the levels are
    // copied to a plain array that lives past the call to the logic.
    std::unique_ptr<bool[]> in(new bool[inputs.size()]);
    std::copy(inputs.begin(), inputs.end(), in.get());
    circuitTable()[size_t(window)].logic({in.get(), inputs.size()}, leds);
    std::vector<bool> out;
    out.reserve(leds.size());
    for (const TLed &led : leds)
        out.push_back(led.Lit);
    return out;
}

std::map<QString, TColor> modelColors(Window window, const std::vector<bool> &inputs, bool colored)
{
    const Declared &d = declared(window);
    // A copy, because the declaration is shared by all callers and its designed colours must stay
    // as they were read.
    std::map<QString, TColor> c = d.colors;
    if (!colored)
        return c;
    // The lines the table's input columns select by keep their colour; every other LED takes its
    // line's colour, or the selected line's when its name has no number.
    std::set<QString> selecting;
    for (const Declared::Input &in : d.inputs)
        if (in.column)
            selecting.insert(in.led);
    for (auto &[led, color] : c) {
        if (selecting.contains(led))
            continue;
        const QString &line = d.lines.at(led);
        // Only the last character counts: a line "I3" takes entry 3, while "Y" with the inputs
        // selecting 2 takes entry 2. The name must not be empty for back(), and the modulo below
        // keeps the index inside the palette.
        const int k = line.back().isDigit() ? line.back().digitValue() : selectedBy(d, inputs);
        color = InputColors[size_t(k) % InputColors.size()];
    }
    return c;
}

const char *windowTag(Window window)
{
    // The tags stand in the order of the Window enumerators; a new one must be put at the matching
    // place.
    static const char *const kTags[] = {"4-2", "8-3", "pri", "dec", "4x1", "1x4"};
    const auto row = size_t(window);
    return row < std::size(kTags) ? kTags[row] : circuitTable()[row].window.name;
}

std::unique_ptr<CircuitWindow> makeWindow(Window window)
{
    // The caller owns the new window. The cast is not checked at run time, so make() in every row
    // of the table has to yield a CircuitWindow.
    return std::unique_ptr<CircuitWindow>(static_cast<CircuitWindow *>(circuitTable()[size_t(window)].window.make()));
}

QStringList switchIds(Window window)
{
    QStringList ids;
    for (const auto &sw : declared(window).switches)
        ids << QString::fromLatin1(sw.first);
    return ids;
}

QStringList keyboardChain(Window window)
{
    // Copied, since sorting through a reference would reorder the shared declaration. The sort is
    // stable, so parts at the same position keep the order of the inputs.
    auto setters = declared(window).setters;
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
    // Skipping empty parts drops a leading blank in the caption and also guarantees that each word
    // has a first character to raise. A digit such as the one in "4x1" stays as it is.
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
        // "R2" presses shLedI2 with the right button. The length is tested before the first
        // character is read, so a one-character word falls through to the switches.
        const Qt::MouseButton button = event[0] == u'L'   ? Qt::LeftButton
                                       : event[0] == u'R' ? Qt::RightButton
                                                          : Qt::MiddleButton;
        pressPart(w, ("shLedI" + event.mid(1).toLatin1()).constData(), button);
    } else {
        // Where the user would click: the target must be what lies there.
        auto *target = w->component<Picture>(("imSwitch" + event.toLatin1()).constData());
        // The index wraps round: with six points, n = 6 clicks where n = 0 did.
        const QPoint at = kPoints[size_t(n) % std::size(kPoints)];
        // If something else covers the point, QCOMPARE records the failure and returns before the
        // click is made.
        QCOMPARE(partAt(w, target->geometry().topLeft() + at), static_cast<QObject *>(target));
        clickPart(w, target->objectName().toLatin1().constData(), Qt::LeftButton, at);
    }
}

void play(CircuitWindow *w, const QStringList &events)
{
    // `n` is the word's place in the whole list, so LED and Settings words move it on too: in "L2
    // 3" the switch is clicked at the second point.
    for (int n = 0; n < events.size(); ++n)
        play(w, events[n], n);
}

// Repeated blanks are harmless, and an empty string gives an empty list, which plays nothing.
QStringList events(const char *words) { return QString::fromLatin1(words).split(u' ', Qt::SkipEmptyParts); }

View view(const CircuitWindow *w, Window window)
{
    const Declared &d = declared(window);
    const Simulation &simulation = w->simulation();
    // Stored levels are indexed like `d.inputs`. Here each source is reported by itself, whereas
    // stateOf() folds them into one character.
    const netlist::InputLevels stored = simulation.recorded();
    View v;
    for (const auto &[id, open] : d.switches)
        v.closed += bladeState(w, id, open);
    for (size_t i = 0; i < d.inputs.size(); ++i)
        if (!d.inputs[i].target.isEmpty()) {
            v.inLeds += ledState(w, d.inputs[i].led);
            v.inputs += bit(stored[i]);
        }
    for (const Declared::Output &out : d.outputs) {
        v.outLeds += ledState(w, out.led);
        v.outputs += bit(simulation.ledHigh(out.drawingLed));
    }
    return v;
}

QString stateOf(const CircuitWindow *w, Window window)
{
    const Declared &d = declared(window);
    const Simulation &simulation = w->simulation();
    // Each input once its blade, its LED and its stored level agree; each output once its LED and
    // the drawing agree.
    const netlist::InputLevels stored = simulation.recorded();
    QString columns, lines, gates, outputs;
    // Walks `d.switches`, which has entries only for inputs with a click target; it therefore
    // advances only for those, whether or not the blade agreed.
    size_t sw = 0;
    for (size_t i = 0; i < d.inputs.size(); ++i) {
        const Declared::Input &in = d.inputs[i];
        QChar level = ledState(w, in.led);
        // Once the level is '?' the blade cannot restore it: the check below can only leave it or
        // set '?' again.
        if (level != bit(stored[i]))
            level = u'?';
        if (!in.target.isEmpty()) {
            if (bladeState(w, d.switches[sw].first, d.switches[sw].second) != level)
                level = u'?';
            ++sw;
        }
        (in.column ? columns : lines) += level;
    }
    for (const Declared::Output &out : d.outputs) {
        const QChar level = ledState(w, out.led);
        (out.column ? outputs : gates) += level == bit(simulation.ledHigh(out.drawingLed)) ? level : u'?';
    }
    // Empty groups leave no gap. An encoder without separate lines or gate LEDs gives two words,
    // "0001 00", while the 4x1 multiplexer fills all four groups.
    QStringList fields;
    for (const QString &field : {columns, lines, gates, outputs})
        if (!field.isEmpty())
            fields << field;
    // Only a window with the colour setting gets the last two words. The selection is worked out
    // from the stored levels, not from the LEDs.
    if (d.settings.contains(QLatin1String("mSettingsColored"))) {
        const bool colored = w->component<QAction>("mSettingsColored")->isChecked();
        fields << QString::number(selectedBy(d, stored)) << (colored ? "colored" : "plain");
    }
    return fields.join(u' ');
}

void compareState(const CircuitWindow *w, Window window, const QString &expected)
{
    // A mismatch returns here, so colours are compared only once the state agrees.
    QCOMPARE(stateOf(w, window), expected);
    // The colours the LEDs show follow the mode and the selection.
    const Declared &d = declared(window);
    // The declaration is asked first, so the action is looked up only in windows that have it.
    const bool colored = d.settings.contains(QLatin1String("mSettingsColored"))
                         && w->component<QAction>("mSettingsColored")->isChecked();
    for (const auto &[led, color] : modelColors(window, w->simulation().recorded(), colored)) {
        const TColor shown = w->component<Shape>(led.toLatin1().constData())->brushColor();
        QVERIFY2(shown == color, qPrintable(QStringLiteral("%1 has colour $%2, expected $%3")
                                                .arg(led)
                                                .arg(shown, 6, 16, QLatin1Char('0'))
                                                .arg(color, 6, 16, QLatin1Char('0'))));
    }
}

QString openingState(Window window)
{
    // The state read from the declaration: the table's first row, the outputs its logic gives,
    // the plain look. The six's states as designed pin that reading.
    const Declared &d = declared(window);
    // Nothing here reads a running window's state: the outputs come from the logic alone, and the
    // words are put together in stateOf()'s order so that the two strings can be compared.
    const std::vector<bool> outputs = modelOutputs(window, d.opening);
    QString columns, lines, gates, shown;
    for (size_t i = 0; i < d.inputs.size(); ++i)
        (d.inputs[i].column ? columns : lines) += bit(d.opening[i]);
    for (size_t j = 0; j < d.outputs.size(); ++j)
        (d.outputs[j].column ? shown : gates) += bit(outputs[j]);
    QStringList fields;
    for (const QString &field : {columns, lines, gates, shown})
        if (!field.isEmpty())
            fields << field;
    if (d.settings.contains(QLatin1String("mSettingsColored")))
        fields << QString::number(selectedBy(d, d.opening)) << QStringLiteral("plain");
    QString state = fields.join(u' ');

    static const std::map<QString, QString> kPinned = {
        {"fEnc42", "0001 00"},
        {"fEnc83", "00000001 000"},
        {"fEnc42p", "0000 000"},
        {"fDec24", "000 0000"},
        {"fMult41", "00 0000 0000 0 0 plain"},
        {"fDemult14", "00 0 0000 0 plain"},
    };
    // Looked up by name rather than by row, so the order of the table does not matter. A window
    // that is not listed passes unpinned.
    const auto pinned = kPinned.find(QString::fromLatin1(circuitTable()[size_t(window)].window.name));
    // QFAIL would expand to a bare `return`, which a function returning a QString cannot contain.
    // qFail() only records the failure, and the derived state is still returned.
    if (pinned != kPinned.end() && pinned->second != state)
        QTest::qFail(
            qPrintable(QStringLiteral("the opening state read from %1's declaration is \"%2\", designed \"%3\"")
                           .arg(pinned->first, state, pinned->second)),
            __FILE__, __LINE__);
    return state;
}

QString changingEvent(Window window)
{
    const Declared &d = declared(window);
    const std::vector<bool> opening = modelOutputs(window, d.opening);
    for (size_t i = 0; i < d.inputs.size(); ++i) {
        // A fresh copy each time, so exactly one input differs from the opening levels. The first
        // whose flip changes any output wins.
        std::vector<bool> flipped = d.opening;
        flipped[i] = !flipped[i];
        if (modelOutputs(window, flipped) == opening)
            continue;
        const Declared::Input &in = d.inputs[i];
        // The result is a word for play(): an input without a switch gives a left press, shLedI2
        // becoming "L2"; otherwise it is the switch's id.
        return in.target.isEmpty() ? QStringLiteral("L") + in.led.mid(int(qstrlen("shLedI"))) : in.id;
    }
    // Empty when no single flip changes an output.
    return QString();
}
