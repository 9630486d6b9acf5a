// SPDX-License-Identifier: GPL-3.0-or-later
// The switch and LED records: where the blade and knob end up, and how an LED's lit state and
// colour are kept apart.
#include "common/switchled.h"
#include "platform/shape.h"
#include "support/parts.h"
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <algorithm>
#include <climits>
#include <memory>

namespace {

// Applies the switch and LED operations to records wired to real shapes, then compares both the
// record's fields and the shapes. SwitchRig and LedRig build a fresh scene for each data row, so
// no state passes from one row to the next. Most tests are table-driven: a row gives the starting
// state and the operations or arguments, along with the result to expect. ledLooksLitOrDark() goes
// further and renders the scene to count pixels.
constexpr int kLeft = 100;
constexpr int kTop = 200; // the blade's designed (open) top

// One switch with its blade and knob in a scene of its own. The record refers to shapes made in
// that scene, so it is usable only as long as the rig is.
struct SwitchRig
{
    QGraphicsScene host;
    TSwitch sw;
    SwitchRig()
    {
        sw.ShapeA = addShape(host);
        sw.ShapeA->setGeometry(kLeft, kTop, 40, 6);
        sw.ShapeB = addShape(host);
        // Somewhere other than on the blade, so that every operation has to place the knob.
        sw.ShapeB->setGeometry(kLeft + 17, 3, 6, 15);
        // The open position from which the blade's place is worked out; the operations must leave
        // it alone.
        sw.Top = kTop;
    }
};

// A row of LEDs, each 50 wide and 60 apart, so LED 1 starts at x = 60 and two fill a 120 x 60
// picture. A count of 0 gives an empty list.
struct LedRig
{
    QGraphicsScene host;
    std::vector<TLed> leds;
    explicit LedRig(int count, TColor color = clLime, bool lit = false)
    {
        for (int i = 0; i < count; ++i) {
            auto *circle = addShape(host);
            circle->setKind(Shape::Circle);
            circle->setGeometry(60 * i, 5, 50, 50);
            circle->setBrushColor(color);
            // The lit state is held twice, in the record and in the brush style, and the two must
            // agree from the start.
            circle->setBrushStyle(lit ? Qt::SolidPattern : Qt::DiagCrossPattern);
            leds.push_back(TLed{circle, lit});
        }
    }
};

} // namespace

class TestSwitchLed : public QObject
{
    Q_OBJECT
private slots:
    void switchOperations_data();
    void switchOperations();
    void ledOperations_data();
    void ledOperations();
    void ledsSetInputColor_data();
    void ledsSetInputColor();
    void ledSetInputColorPlainIgnoresIndex_data();
    void ledSetInputColorPlainIgnoresIndex();
    void ledLooksLitOrDark();
    void kitConstants();
};

// ops: a sequence of "on", "off", "toggle" applied in order to a switch that starts open
// (or closed, for startClosed, with its shapes still where they were designed).
void TestSwitchLed::switchOperations_data()
{
    QTest::addColumn<bool>("startClosed");
    QTest::addColumn<QStringList>("ops");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("bladeTop");

    QTest::newRow("on") << false << QStringList{"on"} << true << kTop + 12;
    // The closed place is counted from Top, not from where the blade is now: twice on gives 212,
    // not 224.
    QTest::newRow("on twice stays at Top+12") << false << QStringList{"on", "on"} << true << kTop + 12;
    QTest::newRow("off never closed") << false << QStringList{"off"} << false << kTop;
    QTest::newRow("on then off") << false << QStringList{"on", "off"} << false << kTop;
    QTest::newRow("toggle open closes") << false << QStringList{"toggle"} << true << kTop + 12;
    QTest::newRow("toggle twice reopens") << false << QStringList{"toggle", "toggle"} << false << kTop;
    // The record says closed while the blade is still drawn at 200. The toggle must go by the
    // record and end open.
    QTest::newRow("toggle closed opens") << true << QStringList{"toggle"} << false << kTop;
    // Off leaves the blade at 200, then the toggle closes it to 212, with the knob's top at 212 -
    // 15 = 197.
    QTest::newRow("off then toggle") << true << QStringList{"off", "toggle"} << true << kTop + 12;
}

void TestSwitchLed::switchOperations()
{
    QFETCH(bool, startClosed);
    QFETCH(QStringList, ops);
    QFETCH(bool, closed);
    QFETCH(int, bladeTop);

    SwitchRig rig;
    // Only the flag is set and the shapes stay put, so the operations can't rely on the blade's
    // position to tell the state.
    rig.sw.Closed = startClosed;
    for (const QString &op : ops) {
        // Any word other than "on" and "off" counts as a toggle, so a new operation needs a branch
        // of its own.
        if (op == "on")
            SwitchOn(rig.sw);
        else if (op == "off")
            SwitchOff(rig.sw);
        else
            SwitchToggle(rig.sw);
    }
    QCOMPARE(rig.sw.Closed, closed);
    QCOMPARE(rig.sw.Top, kTop);
    // The whole rectangle is compared: the blade may move only vertically and must keep its size.
    QCOMPARE(rig.sw.ShapeA->geometry(), QRect(kLeft, bladeTop, 40, 6));
    // The knob's lower edge rests on the blade's upper edge.
    QCOMPARE(rig.sw.ShapeB->geometry(), QRect(kLeft + 17, bladeTop - 15, 6, 15));
}

// ops on one LED that starts with the design colour clLime: "on", "off", "onoff1", "onoff0",
// "color" (sets clNavy).
void TestSwitchLed::ledOperations_data()
{
    QTest::addColumn<bool>("startLit");
    QTest::addColumn<QStringList>("ops");
    QTest::addColumn<bool>("lit");
    QTest::addColumn<TColor>("color");

    QTest::newRow("on from dark") << false << QStringList{"on"} << true << clLime;
    QTest::newRow("off from lit") << true << QStringList{"off"} << false << clLime;
    QTest::newRow("on twice") << false << QStringList{"on", "on"} << true << clLime;
    QTest::newRow("off never lit") << false << QStringList{"off"} << false << clLime;
    QTest::newRow("onoff true") << false << QStringList{"onoff1"} << true << clLime;
    QTest::newRow("onoff false") << true << QStringList{"onoff0"} << false << clLime;
    // Setting a colour must not light a dark LED, nor put out a lit one in the next row.
    QTest::newRow("color on dark stays dark") << false << QStringList{"color"} << false << clNavy;
    QTest::newRow("color on lit stays lit") << true << QStringList{"color"} << true << clNavy;
    QTest::newRow("color then on") << false << QStringList{"color", "on"} << true << clNavy;
    QTest::newRow("color then off") << true << QStringList{"color", "off"} << false << clNavy;
}

void TestSwitchLed::ledOperations()
{
    QFETCH(bool, startLit);
    QFETCH(QStringList, ops);
    QFETCH(bool, lit);
    QFETCH(TColor, color);

    LedRig rig(1, clLime, startLit);
    // A reference, so the operations change the rig's own record and not a copy.
    TLed &led = rig.leds[0];
    // Remembered before the operations run, since none of them may move, resize or re-outline the
    // disc.
    const QRect designed = led.Shape->geometry();
    const int pen = led.Shape->penWidth();
    for (const QString &op : ops) {
        if (op == "on")
            LedOn(led);
        else if (op == "off")
            LedOff(led);
        else if (op == "onoff1")
            LedOnOff(true, led);
        else if (op == "onoff0")
            LedOnOff(false, led);
        else
            LedSetColor(clNavy, led);
    }
    QCOMPARE(led.Lit, lit);
    // Checks the drawn state apart from the Lit flag, so an operation that updates just one of the
    // two fails.
    QCOMPARE(led.Shape->brushStyle(), lit ? Qt::SolidPattern : Qt::DiagCrossPattern);
    QCOMPARE(led.Shape->brushColor(), color);
    QCOMPARE(led.Shape->geometry(), designed);
    QCOMPARE(led.Shape->penWidth(), pen);
}

void TestSwitchLed::ledsSetInputColor_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("colored");
    QTest::addColumn<QList<TColor>>("colors");

    // The palette, light sky blue to blue, in $00BBGGRR.
    QTest::newRow("coloured, four") << 4 << true << QList<TColor>{0xFACE87, 0xFFBF00, 0xFF901E, 0xFF0000};
    // Two LEDs take the first two colours of the palette, not its two ends.
    QTest::newRow("coloured, two") << 2 << true << QList<TColor>{0xFACE87, 0xFFBF00};
    QTest::newRow("plain, four") << 4 << false << QList<TColor>{clYellow, clYellow, clYellow, clYellow};
    QTest::newRow("plain, one") << 1 << false << QList<TColor>{clYellow};
    // With no LEDs the loops below do nothing; the row shows that the call accepts an empty list
    // and adds nothing to it.
    QTest::newRow("empty, coloured") << 0 << true << QList<TColor>{};
    QTest::newRow("empty, plain") << 0 << false << QList<TColor>{};
}

void TestSwitchLed::ledsSetInputColor()
{
    QFETCH(int, count);
    QFETCH(bool, colored);
    QFETCH(QList<TColor>, colors);

    // Green is in none of the expected lists, so an LED that was never coloured shows up.
    LedRig rig(count, clGreen);
    // Alternate lit and dark, to see that colouring leaves them as they are.
    for (int i = 0; i < count; ++i) {
        // Set by hand in both places, so that this test doesn't depend on LedOn() and LedOff().
        rig.leds[i].Lit = i % 2 == 1;
        rig.leds[i].Shape->setBrushStyle(rig.leds[i].Lit ? Qt::SolidPattern : Qt::DiagCrossPattern);
    }
    // Yellow is the plain colour; in the coloured rows it must appear on no LED.
    LedsSetInputColor(clYellow, colored, rig.leds);
    QCOMPARE(int(rig.leds.size()), count);
    for (int i = 0; i < count; ++i) {
        QCOMPARE(rig.leds[i].Shape->brushColor(), colors[i]);
        QCOMPARE(rig.leds[i].Lit, i % 2 == 1);
        QCOMPARE(rig.leds[i].Shape->brushStyle(), i % 2 == 1 ? Qt::SolidPattern : Qt::DiagCrossPattern);
    }
}

void TestSwitchLed::ledSetInputColorPlainIgnoresIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("colored");
    QTest::addColumn<TColor>("color");

    QTest::newRow("plain, index 0") << 0 << false << clBlue;
    QTest::newRow("plain, index 3") << 3 << false << clBlue;
    // The palette's indexes are 0 to 3, so this is the first one past its end. A plain LED must
    // get its colour without the index being used, whatever its value.
    QTest::newRow("plain, index 4") << 4 << false << clBlue;
    QTest::newRow("plain, index -1") << -1 << false << clBlue;
    QTest::newRow("plain, index INT_MAX") << INT_MAX << false << clBlue;
    QTest::newRow("plain, index INT_MIN") << INT_MIN << false << clBlue;
    // Coloured rows keep to indexes inside the palette, and the blue passed in gives way to the
    // palette's colour.
    QTest::newRow("coloured, index 0") << 0 << true << TColor(0xFACE87);
    QTest::newRow("coloured, index 2") << 2 << true << TColor(0xFF901E);
    QTest::newRow("coloured, index 3") << 3 << true << TColor(0xFF0000);
}

void TestSwitchLed::ledSetInputColorPlainIgnoresIndex()
{
    QFETCH(int, index);
    QFETCH(bool, colored);
    QFETCH(TColor, color);

    // Starts lit and green, so the checks can tell both that the colour changed and that the LED
    // stayed lit.
    LedRig rig(1, clGreen, true);
    LedSetInputColor(index, clBlue, colored, rig.leds[0]);
    QCOMPARE(rig.leds[0].Shape->brushColor(), color);
    QVERIFY(rig.leds[0].Lit);
    QCOMPARE(rig.leds[0].Shape->brushStyle(), Qt::SolidPattern);
}

// What the user sees: lit is a solid disc in the LED colour, dark a hatch in that colour with
// other pixels between its lines, both inside the black outline.
void TestSwitchLed::ledLooksLitOrDark()
{
    LedRig rig(2, clLime);
    LedOn(rig.leds[0]);
    LedOff(rig.leds[1]);
    QImage image(120, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read. Source and target rectangles
        // are equal, so one scene unit is one pixel and the rig's coordinates can be used on the
        // image.
        QPainter painter(&image);
        rig.host.render(&painter, QRectF(0, 0, 120, 60), QRectF(0, 0, 120, 60));
    }
    const QColor lime = toQColor(clLime);

    // Looks at a 30 x 30 square, 900 pixels, in the middle of the disc. Its corners are about 21
    // from the centre, within the radius of 25, so background and outline stay out of the count.
    auto countInDisc = [&](int left, const QColor &c) {
        int hits = 0, total = 0;
        for (int y = 15; y < 45; ++y)
            for (int x = left + 10; x < left + 40; ++x, ++total)
                hits += image.pixelColor(x, y) == c;
        return std::pair{hits, total};
    };
    const auto [litHits, litTotal] = countInDisc(0, lime);
    QCOMPARE(litHits, litTotal);
    const auto [darkHits, darkTotal] = countInDisc(60, lime);
    // Wide bounds, because the exact share depends on the hatch pattern: of 900 pixels, more than
    // 90 and fewer than 810 must have the LED's colour. A solid or an empty disc fails.
    QVERIFY2(darkHits > darkTotal / 10 && darkHits < darkTotal * 9 / 10,
             qPrintable(QString("%1 of %2 hatch pixels in the LED colour").arg(darkHits).arg(darkTotal)));
    // The outline: the disc's left edge on its middle row is dark.
    for (int left : {0, 60}) {
        // Takes the darkest of three neighbouring pixels, so the outline needn't begin exactly in
        // the first column.
        int darkest = 255;
        for (int x = left; x < left + 3; ++x)
            darkest = std::min(darkest, image.pixelColor(x, 30).lightness());
        QVERIFY(darkest < 128);
    }
}

void TestSwitchLed::kitConstants()
{
    QVERIFY(NoSwitches.empty());
    // The subscript digits follow one another from U+2080, so only the last UTF-8 byte changes:
    // for d = 3 it is 0x83.
    for (int d = 0; d < 10; ++d)
        QCOMPARE(Subscripts[d].toUtf8(), QByteArray("\xE2\x82") + char(0x80 + d));
}

QTEST_MAIN(TestSwitchLed)
#include "test_switchled.moc"
