// SPDX-License-Identifier: GPL-3.0-or-later
// Where the priority encoder's and the decoder's parts stand, and the frame of their windows:
// the title, the place on the screen and the client size, with no menu bar taking room.
#include "support/parts.h"
#include "support/showing.h"
#include "support/windowdrive.h"
#include <QAction>
#include <QMenuBar>
#include <QtTest>

// Checks fixed layout numbers of the priority encoder and decoder windows against tables. Each row
// builds its own window, so no row depends on another; part positions are read without showing the
// window, while client size and menu bar are checked with it on screen.
class TestWindowFrames : public QObject
{
    Q_OBJECT
private slots:
    void placed_data();
    void placed();
    void frame_data();
    void frame();
};

void TestWindowFrames::placed_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QRect>("geometry");
    // Takes one window with many parts and adds a row for each, named after window and part, so a
    // failure tells which part moved.
    auto add = [](Window window, std::initializer_list<std::pair<const char *, QRect>> parts) {
        // The name is wrapped in QByteArray to match its column; QtTest stores a bare C string as
        // a QString.
        for (const auto &[name, rect] : parts)
            QTest::addRow("%s %s", windowTag(window), name) << window << QByteArray(name) << rect;
    };
    // Rectangles are x, y, width, height. They go with the client sizes in frame_data: btClose
    // ends at 1193 + 94 = 1287, which is 9 short of the width 1296.
    add(Window::Enc42p,
        {{"shSwitch3a", {66, 96, 40, 6}},    {"shSwitch0b", {83, 450, 6, 15}},  {"imSwitch2", {63, 194, 46, 35}},
         {"stY1", {32, 298, 25, 54}},        {"shLedY3", {137, 92, 50, 50}},    {"shLedY0", {137, 462, 50, 50}},
         {"shLedA1", {704, 114, 50, 50}},    {"shLedA0", {704, 295, 50, 50}},   {"shLedV", {704, 530, 50, 50}},
         {"stA1", {779, 94, 25, 54}},        {"stA0", {779, 275, 25, 54}},      {"stV", {779, 510, 25, 54}},
         {"imGate1", {564, 101, 120, 80}},   {"imGate2", {564, 281, 120, 80}},  {"imGate3", {564, 505, 120, 100}},
         {"imGate4", {378, 304, 120, 80}},   {"imInv", {270, 290, 80, 65}},     {"stTitle", {441, 5, 414, 30}},
         {"stBoolean", {839, 453, 233, 98}}, {"stDetails", {9, 632, 1265, 72}}, {"Memo1", {4, 725, 428, 31}},
         {"btClose", {1193, 725, 94, 31}}});
    // The decoder's E switch has the same place as the encoder's Y0 switch, and btClose again ends
    // 9 short of the width: 1077 + 94 = 1171 of 1180.
    add(Window::Dec24,
        {{"shSwitch1a", {66, 89, 40, 6}},   {"shSwitch0a", {66, 214, 40, 6}},  {"shSwitchEa", {66, 465, 40, 6}},
         {"shSwitchEb", {83, 450, 6, 15}},  {"imSwitchE", {63, 445, 46, 35}},  {"stE", {32, 419, 25, 54}},
         {"shLedA1", {147, 85, 50, 50}},    {"shLedA0", {147, 211, 50, 50}},   {"shLedE", {147, 462, 50, 50}},
         {"shLedY3", {585, 114, 50, 50}},   {"shLedY0", {585, 563, 50, 50}},   {"stY2", {660, 242, 25, 54}},
         {"imGate1", {434, 89, 120, 100}},  {"imGate4", {434, 537, 120, 100}}, {"imInv2", {267, 169, 45, 55}},
         {"imInv1", {322, 316, 45, 55}},    {"stTitle", {383, 5, 414, 30}},    {"stBoolean", {724, 453, 201, 115}},
         {"stDetails", {9, 664, 1150, 52}}, {"Memo1", {4, 725, 428, 31}},      {"btClose", {1077, 725, 94, 31}}});
}

void TestWindowFrames::placed()
{
    QFETCH(Window, window);
    QFETCH(QByteArray, name);
    QFETCH(QRect, geometry);
    const std::unique_ptr<CircuitWindow> w = makeWindow(window);
    QCOMPARE(partGeometry(w.get(), name.constData()), geometry);
}

void TestWindowFrames::frame_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    // The plain literal suits the QString caption column without a conversion.
    QTest::newRow("priority encoder") << Window::Enc42p << "4-to-2 Priority Encoder" << QSize(1296, 760);
    QTest::newRow("decoder") << Window::Dec24 << "2-to-4 Decoder" << QSize(1180, 760);
}

void TestWindowFrames::frame()
{
    QFETCH(Window, window);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    const std::unique_ptr<CircuitWindow> w = makeWindow(window);
    QCOMPARE(w->windowTitle(), caption);
    // Title and place are read before the window is shown, so they are what construction set and
    // no window manager has had a say.
    QCOMPARE(w->pos(), QPoint(125, 5));
    whileShown(w.get(), [&] {
        QCOMPARE(w->client()->size(), client);
        // No Settings: no menu bar takes room above the drawing.
        const QMenuBar *bar = w->findChild<QMenuBar *>();
        // Either no bar or a hidden one will do. The test has to run while the window is shown,
        // because a child of a hidden window is never visible and the check would pass for
        // nothing.
        QVERIFY(!bar || !bar->isVisible());
        // The search goes through all descendants, so an action added anywhere below these
        // windows, even outside a menu, fails here.
        QCOMPARE(w->findChildren<QAction *>().size(), 0);
    });
}

QTEST_MAIN(TestWindowFrames)
#include "test_window_frames.moc"
