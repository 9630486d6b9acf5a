// SPDX-License-Identifier: GPL-3.0-or-later
// The six circuits against their truth tables, and the rule for changing an input with its
// exclusive mode and its two encoder warnings.
#include "common/logic.h"
#include "platform/shape.h"
#include "support/dialogs.h"
#include "support/parts.h"
#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsScene>
#include <QMessageBox>
#include <QWidget>
#include <QtTest>
#include <vector>

namespace {

enum Circuit { Enc42, Enc83, PriEnc42, Dec24, Mux41, Demux14 };

// Truth tables are written as they are read: most significant line first. Arrays hold line i at
// index i, so a written pattern is reversed into an array.
QList<bool> lines(const QString &written)
{
    QList<bool> result;
    for (auto it = written.crbegin(); it != written.crend(); ++it)
        result.append(*it == QLatin1Char('1'));
    return result;
}

QString binary(int value, int width) { return QString::number(value, 2).rightJustified(width, QLatin1Char('0')); }

// "X" in a pattern matches either level.
bool matches(const QString &pattern, const QString &written)
{
    if (pattern.size() != written.size())
        return false;
    for (qsizetype i = 0; i < pattern.size(); ++i)
        if (pattern[i] != QLatin1Char('X') && pattern[i] != written[i])
            return false;
    return true;
}

struct TableRow
{
    const char *in;
    const char *out;
};

QString lookUp(const std::vector<TableRow> &table, const QString &written)
{
    for (const TableRow &row : table)
        if (matches(QString::fromLatin1(row.in), written))
            return QString::fromLatin1(row.out);
    qFatal("no truth-table row matches %s", qPrintable(written));
}

// Per-position state of an input: '1' closed switch, lit LED and High level; '0' all three open,
// dark and Low; '?' when they disagree or a shape is out of place.
struct InputRig
{
    QGraphicsScene host;
    std::vector<TSwitch> switches;
    std::vector<TLed> leds;
    QList<bool> inputs;

    static constexpr int kTop = 100;

    explicit InputRig(const QString &start)
    {
        const QList<bool> closed = lines(start);
        for (int i = 0; i < int(closed.size()); ++i) {
            TSwitch sw;
            sw.ShapeA = addShape(host);
            sw.ShapeB = addShape(host);
            sw.Top = kTop;
            sw.Closed = closed[i];
            sw.ShapeA->setGeometry(60 * i, kTop + (closed[i] ? 12 : 0), 40, 6);
            sw.ShapeB->setGeometry(60 * i + 17, sw.ShapeA->y() - 15, 6, 15);
            switches.push_back(sw);

            auto *circle = addShape(host);
            circle->setKind(Shape::Circle);
            circle->setGeometry(60 * i, 140, 50, 50);
            circle->setBrushColor(clLime);
            circle->setBrushStyle(closed[i] ? Qt::SolidPattern : Qt::DiagCrossPattern);
            leds.push_back(TLed{circle, closed[i]});
            inputs.append(closed[i]);
        }
    }

    QString switchStates() const
    {
        QString s;
        for (const TSwitch &sw : switches) {
            const int blade = sw.Top + (sw.Closed ? 12 : 0);
            const bool placed = sw.ShapeA->y() == blade && sw.ShapeB->y() == blade - 15;
            s.prepend(!placed ? QLatin1Char('?') : sw.Closed ? QLatin1Char('1') : QLatin1Char('0'));
        }
        return s;
    }

    QString ledStates() const
    {
        QString s;
        for (size_t i = 0; i < leds.size(); ++i) {
            const bool lit = leds[i].Lit;
            const bool styled = leds[i].Shape->brushStyle() == (lit ? Qt::SolidPattern : Qt::DiagCrossPattern);
            s.prepend(!styled || lit != inputs[qsizetype(i)] ? QLatin1Char('?')
                      : lit                                  ? QLatin1Char('1')
                                                             : QLatin1Char('0'));
        }
        return s;
    }

    // Both views together: a position reads '1' or '0' only when switch, LED and level agree.
    QString states() const
    {
        const QString sw = switchStates(), led = ledStates();
        QString s;
        for (qsizetype i = 0; i < sw.size(); ++i)
            s.append(sw[i] == led[i] ? sw[i] : QLatin1Char('?'));
        return s;
    }
};

// What a warning box showed while it was up, and the inputs as they stood at that moment.
struct SeenWarning
{
    QString shownText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    QString statesDuring;
};

SeenWarning inspectBox(const std::function<QString()> &states)
{
    SeenWarning seen;
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
        seen.shownText = box->text();
        seen.icon = box->icon();
        for (QAbstractButton *button : box->buttons())
            seen.buttons.append(box->standardButton(button));
    }
    seen.statesDuring = states();
    return seen;
}

const QString kAllLow = QStringLiteral("All input lines shouldn't be Low at the same time!");
const QString kSeveralHigh = QStringLiteral("Only one single input line should be active High at a time!");

} // namespace

class TestLogic : public QObject
{
    Q_OBJECT
private slots:
    void circuits_data();
    void circuits();
    void setInput_data();
    void setInput();
    void setInputWithoutSwitches_data();
    void setInputWithoutSwitches();
};

// One row per input combination of every circuit. a and b are the procedure's input arrays
// (encoders: Y; decoder: A and {E}; multiplexer: S and I; demultiplexer: S and {I}); levels are
// the stored outputs and leds the output LEDs, in the order the procedure takes them.
void TestLogic::circuits_data()
{
    QTest::addColumn<int>("circuit");
    QTest::addColumn<QList<bool>>("a");
    QTest::addColumn<QList<bool>>("b");
    QTest::addColumn<QList<bool>>("levels");
    QTest::addColumn<QList<bool>>("leds");
    QTest::addColumn<int>("selected");

    // Y3 Y2 Y1 -> A1 A0; Y0 is never read.
    const std::vector<TableRow> enc42 = {{"000", "00"}, {"001", "01"}, {"010", "10"}, {"011", "11"}, {"1XX", "11"}};
    for (int v = 0; v < 16; ++v) {
        const QString y = binary(v, 4);
        const QList<bool> a = lines(lookUp(enc42, y.left(3)));
        QTest::addRow("enc42 Y3..Y0=%s", qPrintable(y)) << int(Enc42) << lines(y) << QList<bool>{} << a << a << -1;
    }

    // Each output bit is the OR of that bit over the codes of the High inputs.
    const char *codes[8] = {"000", "001", "010", "011", "100", "101", "110", "111"};
    for (int v = 0; v < 256; ++v) {
        const QString y = binary(v, 8);
        QString code = QStringLiteral("000");
        for (int k = 0; k < 8; ++k)
            if (y[7 - k] == QLatin1Char('1'))
                for (int bit = 0; bit < 3; ++bit)
                    if (codes[k][bit] == '1')
                        code[bit] = QLatin1Char('1');
        const QList<bool> a = lines(code);
        QTest::addRow("enc83 Y7..Y0=%s", qPrintable(y)) << int(Enc83) << lines(y) << QList<bool>{} << a << a << -1;
    }

    // Y3 Y2 Y1 Y0 -> A1 A0 V; read as V A1 A0 reversed it is [A0, A1, V], the procedure's order.
    const std::vector<TableRow> prio = {
        {"0000", "000"}, {"0001", "001"}, {"001X", "011"}, {"01XX", "101"}, {"1XXX", "111"}};
    for (int v = 0; v < 16; ++v) {
        const QString y = binary(v, 4);
        const QString out = lookUp(prio, y); // A1 A0 V
        const QList<bool> expected{out[1] == QLatin1Char('1'), out[0] == QLatin1Char('1'), out[2] == QLatin1Char('1')};
        QTest::addRow("prio42 Y3..Y0=%s", qPrintable(y))
            << int(PriEnc42) << lines(y) << QList<bool>{} << expected << expected << -1;
    }

    // E A1 A0 -> Y3 Y2 Y1 Y0.
    const std::vector<TableRow> dec = {
        {"0XX", "0000"}, {"100", "0001"}, {"101", "0010"}, {"110", "0100"}, {"111", "1000"}};
    for (int v = 0; v < 8; ++v) {
        const QString in = binary(v, 3);
        const QList<bool> y = lines(lookUp(dec, in));
        QTest::addRow("dec24 E=%c A1A0=%s", in[0].toLatin1(), qPrintable(in.mid(1)))
            << int(Dec24) << lines(in.mid(1)) << QList<bool>{in[0] == QLatin1Char('1')} << y << y << -1;
    }

    // S1 S0 -> Selected and the one gate whose output equals its data input; the others are 0.
    struct MuxRow
    {
        const char *s;
        int selected;
        int gate;
    };
    const MuxRow mux[] = {{"00", 0, 0}, {"01", 1, 1}, {"10", 2, 2}, {"11", 3, 3}};
    for (const MuxRow &row : mux)
        for (int v = 0; v < 16; ++v) {
            const QString written = binary(v, 4);
            const QList<bool> data = lines(written);
            QList<bool> leds{false, false, false, false};
            leds[row.gate] = data[row.gate];
            const bool y = data[row.gate];
            leds.append(y);
            QTest::addRow("mux41 S1S0=%s I3..I0=%s", row.s, qPrintable(written))
                << int(Mux41) << lines(QString::fromLatin1(row.s)) << data << QList<bool>{y} << leds << row.selected;
        }

    // S1 S0 -> Selected and Y3 Y2 Y1 Y0, where "I" is the data input's level.
    struct DemuxRow
    {
        const char *s;
        int selected;
        const char *y;
    };
    const DemuxRow demux[] = {{"00", 0, "000I"}, {"01", 1, "00I0"}, {"10", 2, "0I00"}, {"11", 3, "I000"}};
    for (const DemuxRow &row : demux)
        for (bool i : {false, true}) {
            const QList<bool> y = lines(QString::fromLatin1(row.y).replace('I', i ? '1' : '0'));
            QTest::addRow("demux14 S1S0=%s I=%d", row.s, int(i))
                << int(Demux14) << lines(QString::fromLatin1(row.s)) << QList<bool>{i} << y << y << row.selected;
        }
}

void TestLogic::circuits()
{
    QFETCH(int, circuit);
    QFETCH(QList<bool>, a);
    QFETCH(QList<bool>, b);
    QFETCH(QList<bool>, levels);
    QFETCH(QList<bool>, leds);
    QFETCH(int, selected);

    // The priority encoder and the multiplexer have one output (V, Y) and one LED outside the arrays.
    const bool hasExtra = circuit == PriEnc42 || circuit == Mux41;
    const qsizetype arrayLevels = hasExtra ? levels.size() - 1 : levels.size();
    const qsizetype arrayLeds = hasExtra ? leds.size() - 1 : leds.size();

    // Every output starts at the opposite of what it should become, so each one must be written.
    // One more entry after each array is a sentinel that must be left alone.
    QList<bool> outputs;
    for (qsizetype i = 0; i < arrayLevels; ++i)
        outputs.append(!levels[i]);
    outputs.append(true);
    bool extraLevel = !levels.last();
    int selectedOut = -7;

    QGraphicsScene host;
    auto makeLed = [&](bool lit) {
        auto *circle = addShape(host);
        circle->setKind(Shape::Circle);
        circle->setBrushColor(clYellow);
        circle->setBrushStyle(lit ? Qt::SolidPattern : Qt::DiagCrossPattern);
        return TLed{circle, lit};
    };
    std::vector<TLed> outLeds;
    for (qsizetype i = 0; i < arrayLeds; ++i)
        outLeds.push_back(makeLed(!leds[i]));
    outLeds.push_back(makeLed(false)); // dark beside a High sentinel level, so a stray copy shows
    TLed extraLed = makeLed(!leds.last());

    const std::span<const bool> in(a.constData(), size_t(a.size()));
    const std::span<bool> out(outputs.data(), size_t(outputs.size()));
    switch (Circuit(circuit)) {
    case Enc42: Encoder4to2(in, out, outLeds); break;
    case Enc83: Encoder8to3(in, out, outLeds); break;
    case PriEnc42: PriorityEncoder4to2(in, out, outLeds, extraLevel, extraLed); break;
    case Dec24: Decoder2to4(b[0], in, out, outLeds); break;
    case Mux41:
        Multiplexer4x1(in, std::span<const bool>(b.constData(), size_t(b.size())), selectedOut, extraLevel, outLeds,
                       extraLed);
        break;
    case Demux14: Demultiplexer1x4(in, b[0], selectedOut, out, outLeds); break;
    }

    QList<bool> gotLevels = outputs.first(arrayLevels);
    QList<bool> gotLeds;
    for (qsizetype i = 0; i < arrayLeds; ++i)
        gotLeds.append(outLeds[size_t(i)].Lit);
    if (hasExtra) {
        gotLevels.append(extraLevel);
        gotLeds.append(extraLed.Lit);
    }
    QCOMPARE(gotLevels, levels);
    QCOMPARE(gotLeds, leds);
    for (qsizetype i = 0; i < arrayLeds; ++i)
        QCOMPARE(outLeds[size_t(i)].Shape->brushStyle(), leds[i] ? Qt::SolidPattern : Qt::DiagCrossPattern);
    if (hasExtra)
        QCOMPARE(extraLed.Shape->brushStyle(), leds.last() ? Qt::SolidPattern : Qt::DiagCrossPattern);
    QCOMPARE(selectedOut, selected < 0 ? -7 : selected);

    QVERIFY2(outputs.last(), "the entry after the outputs was written");
    QVERIFY2(!outLeds.back().Lit && outLeds.back().Shape->brushStyle() == Qt::DiagCrossPattern,
             "the LED after the output LEDs was changed");
    for (const TLed &led : outLeds)
        QCOMPARE(led.Shape->brushColor(), clYellow);
}

// Patterns are written most significant position first; a warning of "" means no dialog.
void TestLogic::setInput_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("state");
    QTest::addColumn<bool>("switchesOff");
    QTest::addColumn<bool>("noWarnings");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("warning");

    QTest::newRow("close the only one") << "0000" << 3 << true << false << false << "1000"
                                        << "";
    QTest::newRow("close a second") << "0001" << 2 << true << false << false << "0101" << kSeveralHigh;
    QTest::newRow("open the last closed") << "0001" << 0 << false << false << false << "0000" << kAllLow;
    QTest::newRow("open one of two") << "0110" << 1 << false << false << false << "0100"
                                     << "";
    QTest::newRow("open one of three") << "1011" << 3 << false << false << false << "0011" << kSeveralHigh;
    QTest::newRow("close a closed one") << "0010" << 1 << true << false << false << "0010"
                                        << "";
    QTest::newRow("eight, close a second") << "00000001" << 7 << true << false << false << "10000001" << kSeveralHigh;
    QTest::newRow("exclusive, close an open one") << "0101" << 1 << true << true << false << "0010"
                                                  << "";
    QTest::newRow("exclusive, from all open") << "0000" << 0 << true << true << false << "0001"
                                              << "";
    QTest::newRow("exclusive, click the closed one") << "0100" << 2 << false << true << false << "0000" << kAllLow;
    QTest::newRow("exclusive, eight") << "11110000" << 0 << true << true << false << "00000001"
                                      << "";
    QTest::newRow("no warnings, close a second") << "0001" << 3 << true << false << true << "1001"
                                                 << "";
    QTest::newRow("no warnings, open the last") << "0001" << 0 << false << false << true << "0000"
                                                << "";
    QTest::newRow("no warnings, exclusive, click the closed one") << "0100" << 2 << false << true << true << "0000"
                                                                  << "";
}

void TestLogic::setInput()
{
    QFETCH(QString, start);
    QFETCH(int, index);
    QFETCH(bool, state);
    QFETCH(bool, switchesOff);
    QFETCH(bool, noWarnings);
    QFETCH(QString, after);
    QFETCH(QString, warning);

    InputRig rig(start);
    QCOMPARE(rig.states(), start);
    std::vector<SeenWarning> boxes;
    const auto seen = closingDialogs(
        [&] {
            SetInput(index, true, state, rig.switches, rig.leds,
                     std::span<bool>(rig.inputs.data(), size_t(rig.inputs.size())), switchesOff, noWarnings);
        },
        [&](const SeenDialog &) { boxes.push_back(inspectBox([&] { return rig.states(); })); });

    QCOMPARE(rig.states(), after);
    if (warning.isEmpty()) {
        QCOMPARE(seen.size(), size_t(0));
        return;
    }
    QCOMPARE(seen.size(), size_t(1));
    QCOMPARE(seen[0].title, QStringLiteral("Encoder issue"));
    QCOMPARE(seen[0].text, warning);
    QCOMPARE(boxes.size(), size_t(1));
    QCOMPARE(boxes[0].shownText, warning);
    QCOMPARE(boxes[0].icon, QMessageBox::Warning);
    QCOMPARE(boxes[0].buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    // The change is already made while the warning is up.
    QCOMPARE(boxes[0].statesDuring, after);
}

// An input set by clicking its LED: HasSwitch False. Clearing and counting run over the switch
// array, so with NoSwitches they cover no position. Patterns are the LEDs and levels.
void TestLogic::setInputWithoutSwitches_data()
{
    QTest::addColumn<bool>("realSwitches");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("state");
    QTest::addColumn<bool>("switchesOff");
    QTest::addColumn<bool>("noWarnings");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("warning");

    QTest::newRow("light an LED") << false << "0001" << 2 << true << false << true << "0101"
                                  << "";
    QTest::newRow("darken an LED") << false << "0101" << 0 << false << false << true << "0100"
                                   << "";
    QTest::newRow("exclusive clears nothing") << false << "0011" << 3 << true << true << true << "1011"
                                              << "";
    QTest::newRow("count covers nothing") << false << "0000" << 1 << true << false << false << "0010" << kAllLow;
    QTest::newRow("switches passed, exclusive") << true << "0110" << 0 << true << true << true << "0001"
                                                << "";
    QTest::newRow("switches passed, plain") << true << "0110" << 1 << false << false << true << "0100"
                                            << "";
}

void TestLogic::setInputWithoutSwitches()
{
    QFETCH(bool, realSwitches);
    QFETCH(QString, start);
    QFETCH(int, index);
    QFETCH(bool, state);
    QFETCH(bool, switchesOff);
    QFETCH(bool, noWarnings);
    QFETCH(QString, after);
    QFETCH(QString, warning);

    InputRig rig(start);
    std::vector<QRect> designed;
    for (const TSwitch &sw : rig.switches)
        designed.push_back(sw.ShapeA->geometry().united(sw.ShapeB->geometry()));
    const auto seen = closingDialogs([&] {
        SetInput(index, false, state, realSwitches ? rig.switches : NoSwitches, rig.leds,
                 std::span<bool>(rig.inputs.data(), size_t(rig.inputs.size())), switchesOff, noWarnings);
    });

    QCOMPARE(rig.ledStates(), after);
    // No switch is touched.
    QVERIFY(NoSwitches.empty());
    QCOMPARE(rig.switchStates(), start);
    for (size_t i = 0; i < rig.switches.size(); ++i)
        QCOMPARE(rig.switches[i].ShapeA->geometry().united(rig.switches[i].ShapeB->geometry()), designed[i]);
    QCOMPARE(seen.size(), size_t(warning.isEmpty() ? 0 : 1));
    if (!warning.isEmpty())
        QCOMPARE(seen[0].text, warning);
}

QTEST_MAIN(TestLogic)
#include "test_logic.moc"
