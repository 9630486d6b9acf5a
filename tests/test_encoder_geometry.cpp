// SPDX-License-Identifier: GPL-3.0-or-later
// Where the encoder windows put their named components, and how their window is set up:
// the geometry a student sees, read back from the live widgets.
#include "circuits/encoder_4to2.h"
#include "circuits/encoder_8to3.h"
#include "platform/shape.h"
#include "support/parts.h"
#include <QMenuBar>
#include <QtTest>
#include <deque>
#include <memory>

namespace {

// Checks the placement and window setup of the two encoder windows against pixel tables taken as
// the reference. Each data slot fills rows that the slot of the same base name then reads, and a
// window number in the row picks which encoder to build. Every row gets a fresh window, so no
// state passes from one row to the next. Switch parts are derived from one blade position per
// line, while the remaining components are listed with their full rectangles.
struct Placed
{
    const char *name;
    int x, y, w, h;
};

// Each switched line as its table gives it: blade, knob, click target, contacts' row, name.
struct Line
{
    const char *id;
    int bladeX, bladeY;
};

std::vector<Placed> switchParts(std::initializer_list<Line> lines)
{
    std::vector<Placed> parts;
    for (const Line &l : lines) {
        // Placed holds a bare pointer, so the built names need an owner that outlives the returned
        // vector. A static deque gives that: appending at its end leaves references to earlier
        // elements valid. Names pile up with each call and stay until the process ends.
        static std::deque<QByteArray> names;
        auto keep = [](const QByteArray &n) {
            names.push_back(n);
            return names.back().constData();
        };
        parts.push_back({keep("shSwitch" + QByteArray(l.id) + "a"), l.bladeX, l.bladeY, 40, 6});
        parts.push_back({keep("shSwitch" + QByteArray(l.id) + "b"), l.bladeX + 17, l.bladeY - 15, 6, 15});
        parts.push_back({keep("imSwitch" + QByteArray(l.id)), l.bladeX - 3, l.bladeY - 20, 46, 35});
        parts.push_back({keep("stY" + QByteArray(l.id)), l.bladeX - 34, l.bladeY - 46, 25, 54});
    }
    return parts;
}

std::unique_ptr<CircuitWindow> make(int which)
{
    // Zero selects the 4-to-2 encoder and every other number the 8-to-3 one.
    if (which == 0)
        return std::make_unique<TfEnc42>();
    return std::make_unique<TfEnc83>();
}

} // namespace

class TestEncoderGeometry : public QObject
{
    Q_OBJECT

private slots:
    void components_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        // The row title joins tag and component, as in "4-to-2 shLedY3", because both windows have
        // components of the same name and a failure must show which one is meant.
        auto add = [](int window, const char *tag, const std::vector<Placed> &parts) {
            for (const Placed &p : parts)
                QTest::addRow("%s %s", tag, p.name)
                    << window << QString::fromLatin1(p.name) << QRect(p.x, p.y, p.w, p.h);
        };
        add(0, "4-to-2", switchParts({{"3", 66, 96}, {"2", 66, 214}, {"1", 66, 344}, {"0", 66, 465}}));
        add(0, "4-to-2",
            {
                {"shLedY3", 147, 92, 50, 50},
                {"shLedY2", 147, 211, 50, 50},
                {"shLedY1", 147, 339, 50, 50},
                {"shLedY0", 147, 462, 50, 50},
                {"shLedA1", 525, 114, 50, 50},
                {"shLedA0", 525, 317, 50, 50},
                {"stA1", 660, 94, 25, 54},
                {"stA0", 660, 297, 25, 54},
                {"imGate1", 325, 101, 120, 80},
                {"imGate2", 325, 303, 120, 80},
                {"stTitle", 348, 5, 414, 30},
                {"stBoolean", 720, 414, 145, 70},
                {"stDetails", 9, 570, 1088, 120},
                {"Memo1", 4, 700, 428, 31},
                {"btClose", 1008, 700, 94, 31},
            });
        add(1, "8-to-3",
            switchParts({{"7", 66, 96},
                         {"6", 66, 161},
                         {"5", 66, 227},
                         {"4", 67, 293},
                         {"3", 66, 359},
                         {"2", 66, 428},
                         {"1", 66, 492},
                         {"0", 66, 560}}));
        add(1, "8-to-3",
            {
                {"shLedY7", 147, 92, 50, 50},     {"shLedY6", 147, 158, 50, 50},   {"shLedY5", 147, 224, 50, 50},
                {"shLedY4", 148, 290, 50, 50},    {"shLedY3", 147, 355, 50, 50},   {"shLedY2", 147, 422, 50, 50},
                {"shLedY1", 147, 488, 50, 50},    {"shLedY0", 147, 556, 50, 50},   {"shLedA2", 565, 121, 50, 50},
                {"shLedA1", 565, 344, 50, 50},    {"shLedA0", 565, 529, 50, 50},   {"stA2", 660, 101, 25, 54},
                {"stA1", 660, 324, 25, 54},       {"stA0", 660, 508, 25, 54},      {"imGate1", 405, 97, 120, 100},
                {"imGate2", 405, 320, 120, 100},  {"imGate3", 405, 503, 120, 100}, {"stTitle", 473, 5, 414, 30},
                {"stBoolean", 720, 552, 256, 89}, {"stDetails", 9, 652, 1331, 52}, {"Memo1", 4, 715, 429, 31},
                {"btClose", 1257, 715, 94, 31},
            });
    }

    void components()
    {
        QFETCH(int, window);
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        auto w = make(window);
        // The geometry is read without showing the window, so these values have to be in place
        // once the constructor has run.
        QCOMPARE(partGeometry(w.get(), name.toLatin1().constData()), geometry);
    }

    void window_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");
        QTest::newRow("4-to-2") << 0 << "4-to-2 Encoder" << QSize(1110, 735);
        QTest::newRow("8-to-3") << 1 << "8-to-3 Encoder" << QSize(1360, 750);
    }

    void window()
    {
        QFETCH(int, window);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        auto w = make(window);
        QCOMPARE(w->windowTitle(), caption);
        // Position is compared before show(), since a window manager may move a window as it
        // appears.
        QCOMPARE(w->pos(), QPoint(125, 5));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // The client size excludes the menu bar and is only compared once the window is exposed,
        // when layout has taken effect.
        QCOMPARE(w->client()->size(), client);
        QVERIFY(w->menuBar()->isVisibleTo(w.get()));
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // The design colours of the LEDs: inputs lime, outputs yellow.
        for (Shape *s : drawnParts<Shape>(w.get())) {
            // Other shapes, such as switch blades, are drawn with the same class, so the role
            // property singles out the LEDs.
            if (s->property("role").toString() != QLatin1String("led"))
                continue;
            const bool input = s->objectName().startsWith(QLatin1String("shLedY"));
            QCOMPARE(s->brushColor(), input ? clLime : clYellow);
        }
    }
};

// QTEST_MAIN creates the QApplication that widgets need. The moc include has to follow the class,
// because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestEncoderGeometry)
#include "test_encoder_geometry.moc"
