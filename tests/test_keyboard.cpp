// SPDX-License-Identifier: GPL-3.0-or-later
// Every window is usable with the keyboard alone: Tab walks the switches and the LEDs the user
// presses from the top of the drawing down, then the truth table, whose cells the arrow keys walk,
// then the controls; Space acts as a click; Escape closes a circuit window, F10 opens the menus,
// and the selector shows a circuit on Enter; its arrows go through the circuits in reading order.
#include "app/kelvo.h"
#include "app/windowset.h"
#include "circuits/encoder_4to2.h"
#include "common/frame.h"
#include "platform/form.h"
#include "platform/part.h"
#include "platform/picture.h"
#include "platform/sceneview.h"
#include "platform/shape.h"
#include "platform/statictext.h"
#include "support/dialogs.h"
#include "support/fixtures.h"
#include "support/parts.h"
#include "support/windowdrive.h"
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <map>
#include <memory>

namespace {

Form *windowNamed(const QString &name)
{
    for (const WindowEntry &entry : windowEntries())
        if (QLatin1String(entry.name) == name)
            return entry.instance();
    return nullptr;
}

// What has the keyboard: a part of the drawing, a cell of its table ("cell row,column"), or a control.
QString keyboardAt(Form *w)
{
    QWidget *focus = QApplication::focusWidget();
    const SceneView *view = w->view();
    if (focus == view && view->isTableCell(view->currentPart())) {
        const auto [row, column] = view->table()->positionOf(view->currentPart());
        return QStringLiteral("cell %1,%2").arg(row).arg(column);
    }
    if (focus == view && view->currentPart())
        return view->currentPart()->objectName();
    return focus ? focus->objectName() : QString();
}

void press(Form *w, int key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(w->windowHandle(), Qt::Key(key), modifiers);
}

bool showActive(Form *w)
{
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

// Runs `whileOpen` once `show` has shown `w` modally; the showing ends at the latest afterwards.
void whileShownModally(Form *w, const std::function<void()> &show, const std::function<void()> &whileOpen)
{
    bool done = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done || !w->isVisible() || QApplication::activeModalWidget() != w)
            return;
        done = true;
        whileOpen();
        w->close();
    });
    poll.start();
    show();
    poll.stop();
    QVERIFY(done);
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowSet> m_windows;

private slots:
    void initTestCase()
    {
        m_windows = std::make_unique<WindowSet>();
        QVERIFY(m_windows->complete());
    }
    void cleanupTestCase() { m_windows.reset(); }
    // A window a failed test left open would change the next test's modal showing.
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            w->hide();
    }

    void tabOrder_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QStringList>("pinned");
        // Every circuit window of the table, with the keyboard chain its drawing declares. The
        // truth table is one stop after the drawing's parts, entered in its first column (at the
        // row the inputs select: see truthTableWalk). The six's chains as designed pin the
        // reading of the declaration.
        static const std::map<QString, QStringList> kPinned = {
            {"fEnc42", {"imSwitch3", "imSwitch2", "imSwitch1", "imSwitch0", "table", "btClose"}},
            {"fEnc83",
             {"imSwitch7", "imSwitch6", "imSwitch5", "imSwitch4", "imSwitch3", "imSwitch2", "imSwitch1", "imSwitch0",
              "table", "btClose"}},
            {"fEnc42p", {"imSwitch3", "imSwitch2", "imSwitch1", "imSwitch0", "table", "btClose"}},
            {"fDec24", {"imSwitch1", "imSwitch0", "imSwitchE", "table", "btClose"}},
            {"fMult41", {"imSwitch1", "shLedI3", "imSwitch0", "shLedI2", "shLedI1", "shLedI0", "table", "btClose"}},
            {"fDemult14", {"imSwitch1", "imSwitch0", "imSwitchI", "table", "btClose"}},
        };
        for (const Window window : kWindows) {
            const char *name = circuitTable()[size_t(window)].window.name;
            const auto pinned = kPinned.find(QString::fromLatin1(name));
            QTest::newRow(name) << QString::fromLatin1(name) << keyboardChain(window)
                                << (pinned == kPinned.end() ? QStringList() : pinned->second);
        }
        // A data LED the user presses is a stop of its own, between the switches above and below it.
        QTest::newRow("gated") << "gated" << QStringList{"imSwitchS", "shLedD", "table", "btClose"} << QStringList();
    }

    // From the Close button, Tab goes round every switch from the top down and back to Close;
    // Shift+Tab goes the other way.
    void tabOrder()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        QFETCH(QStringList, pinned);
        if (!pinned.isEmpty())
            QCOMPARE(order, pinned);
        std::unique_ptr<GatedWindow> gated;
        Form *w = windowNamed(window);
        if (window == QLatin1String("gated"))
            w = (gated = std::make_unique<GatedWindow>()).get();
        QVERIFY(showActive(w));
        QVERIFY(!w->view()->showsFocusMark());
        w->component<QWidget>("btClose")->setFocus();

        // Any row of the table's first column.
        auto at = [w] { return keyboardAt(w).replace(QRegularExpression("^cell \\d+,0$"), "table"); };
        QStringList forward;
        for (int i = 0; i < order.size(); ++i) {
            press(w, Qt::Key_Tab);
            forward << at();
        }
        QCOMPARE(forward, order);

        QStringList back;
        QStringList expectedBack;
        for (qsizetype i = order.size() - 2; i >= 0; --i)
            expectedBack << order[i];
        expectedBack << order.back();
        for (int i = 0; i < order.size(); ++i) {
            press(w, Qt::Key_Backtab, Qt::ShiftModifier);
            back << at();
        }
        QCOMPARE(back, expectedBack);
        w->hide();
    }

    // In the truth table the arrow keys move from cell to cell and stop at its edges; Shift+Tab
    // goes back to the drawing's last part, and the table is entered again at the present row.
    void truthTableWalk()
    {
        Form *w = windowNamed(QStringLiteral("fMult41"));
        // Shown as the selector shows it, reset: every switch open.
        whileShownModally(
            w, [w] { w->showModal(); },
            [w] {
                w->component<QWidget>("btClose")->setFocus();
                press(w, Qt::Key_Tab);
                QCOMPARE(keyboardAt(w), QStringLiteral("imSwitch1"));
                press(w, Qt::Key_Space); // S1 closed: the row of I2
                press(w, Qt::Key_Backtab, Qt::ShiftModifier);
                press(w, Qt::Key_Backtab, Qt::ShiftModifier);
                QCOMPARE(keyboardAt(w), QStringLiteral("cell 2,0"));
                QVERIFY(w->view()->showsFocusMark());
                const std::pair<int, const char *> walk[] = {
                    {Qt::Key_Right, "cell 2,1"}, {Qt::Key_Right, "cell 2,2"}, {Qt::Key_Right, "cell 2,2"},
                    {Qt::Key_Down, "cell 3,2"},  {Qt::Key_Down, "cell 3,2"},  {Qt::Key_Up, "cell 2,2"},
                    {Qt::Key_Up, "cell 1,2"},    {Qt::Key_Left, "cell 1,1"},  {Qt::Key_Space, "cell 1,1"},
                };
                for (const auto &[key, at] : walk) {
                    press(w, key);
                    QCOMPARE(keyboardAt(w), QLatin1String(at));
                }
                // Space in the table toggled nothing: the row the inputs select is still I2's.
                press(w, Qt::Key_Backtab, Qt::ShiftModifier);
                QCOMPARE(keyboardAt(w), QStringLiteral("shLedI0"));
                press(w, Qt::Key_Tab);
                QCOMPARE(keyboardAt(w), QStringLiteral("cell 2,0"));
            });
    }

    // Space on a switch runs exactly what a click runs: the same levels, the same blades and LEDs,
    // the same warning.
    void spaceActsAsClick()
    {
        TfEnc42 byKey, byMouse;
        QVERIFY(showActive(&byMouse));
        const auto clicked = closingDialogs([&] {
            clickPart(&byMouse, "imSwitch2");
            clickPart(&byMouse, "imSwitch1");
        });
        QVERIFY(showActive(&byKey));
        byKey.component<QWidget>("btClose")->setFocus();
        press(&byKey, Qt::Key_Tab); // Y3
        press(&byKey, Qt::Key_Tab); // Y2
        const auto keyed = closingDialogs([&] {
            press(&byKey, Qt::Key_Space);
            press(&byKey, Qt::Key_Tab); // Y1
            press(&byKey, Qt::Key_Space);
        });
        QCOMPARE(byKey.view()->currentPart()->objectName(), QStringLiteral("imSwitch1"));

        QCOMPARE(keyed.size(), size_t(1)); // two lines High
        QCOMPARE(keyed.size(), clicked.size());
        QCOMPARE(keyed[0].title, clicked[0].title);
        QCOMPARE(keyed[0].text, clicked[0].text);
        QCOMPARE(byKey.inputs(), byMouse.inputs());
        QCOMPARE(byKey.outputs(), byMouse.outputs());
        QCOMPARE(byKey.inputs(), (std::array<bool, 4>{false, true, true, false}));
        for (const char *part : {"shSwitch1a", "shSwitch2a", "shSwitch1b", "shSwitch2b"})
            QCOMPARE(partGeometry(&byKey, part), partGeometry(&byMouse, part));
        for (const char *led : {"shLedY1", "shLedY2", "shLedA0", "shLedA1"})
            QCOMPARE(byKey.component<Shape>(led)->brushStyle(), byMouse.component<Shape>(led)->brushStyle());
    }

    // Space on a pressable LED gives the press the mouse gives.
    void spacePressesDataLed()
    {
        GatedWindow w;
        QString at;
        Qt::BrushStyle d = Qt::NoBrush, q = Qt::NoBrush;
        whileShownModally(
            &w, [&] { w.showModal(); },
            [&] {
                w.component<QWidget>("btClose")->setFocus();
                press(&w, Qt::Key_Tab);
                press(&w, Qt::Key_Tab);
                at = keyboardAt(&w);
                press(&w, Qt::Key_Space);
                d = w.component<Shape>("shLedD")->brushStyle();
                q = w.component<Shape>("shLedQ")->brushStyle();
            });
        QCOMPARE(at, QStringLiteral("shLedD"));
        QCOMPARE(d, Qt::SolidPattern);
        QCOMPARE(q, Qt::SolidPattern); // D and not S
    }

    // What the keyboard reaches is the design's word, not who listens: a signal spy on a click
    // that nothing handles yet, or on an LED's press, adds no stop and changes no part's role.
    void listenersLeaveTheKeyboardChain()
    {
        design::Table table;
        frame::appendSwitchedLine(table, {"0", 116, "stA", "\r\nA", true});
        table.push_back(design::led("shLedA", "stA", 147, 92, clLime));
        table.push_back(frame::closeButton(600, 300));
        Form w({"Listeners", 125, 5, 800, 400}, table);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto chain = [&] {
            QStringList names;
            for (Part *p : w.view()->keyboardParts())
                names << p->objectName();
            return names;
        };
        auto roleOf = [&](const char *name) {
            return QAccessible::queryAccessibleInterface(w.component<Part>(name))->role();
        };
        const QStringList before = chain();
        QCOMPARE(before, QStringList{QStringLiteral("imSwitch0")});
        QCOMPARE(roleOf("imSwitch0"), QAccessible::Button);
        QCOMPARE(roleOf("shLedA"), QAccessible::StaticText);

        QSignalSpy clicks(w.component<Picture>("imSwitch0"), &Picture::clicked);
        QSignalSpy presses(w.component<Shape>("shLedA"), &Shape::mouseDown);
        QCOMPARE(chain(), before);
        QCOMPARE(roleOf("imSwitch0"), QAccessible::Button);
        QCOMPARE(roleOf("shLedA"), QAccessible::StaticText);
        // The spies do hear the parts.
        clickPart(&w, "imSwitch0");
        clickPart(&w, "shLedA");
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(presses.size(), 1);
    }

    // The focus mark appears only once the keyboard is used, and it only adds a dotted frame
    // around the switch: nothing of the drawing moves or changes colour.
    void focusMarkOnlyFrames()
    {
        Form *w = windowNamed(QStringLiteral("fEnc42"));
        QVERIFY(showActive(w));
        const QImage before = w->client()->grab().toImage();
        w->component<QWidget>("btClose")->setFocus();
        QCOMPARE(w->client()->grab().toImage(), before);
        press(w, Qt::Key_Tab);
        QVERIFY(w->view()->showsFocusMark());
        const QImage after = w->client()->grab().toImage();
        const QRect target = partGeometry(w, "imSwitch3");
        const QRect band = target.adjusted(-4, -4, 4, 4);
        int changed = 0;
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x)
                if (before.pixel(x, y) != after.pixel(x, y)) {
                    ++changed;
                    QVERIFY2(band.contains(x, y) && !target.contains(x, y),
                             qPrintable(QStringLiteral("changed at %1, %2").arg(x).arg(y)));
                }
        QVERIFY(changed > target.width());
        // Away from the drawing, the mark goes.
        press(w, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(!w->view()->showsFocusMark());
        const QImage away = w->client()->grab().toImage();
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                QCOMPARE(away.pixel(x, y), before.pixel(x, y));
        w->hide();
    }

    // Escape ends a modal showing as Close does; F10 opens the first menu, whose captions stay.
    void escapeAndMenus()
    {
        Form *w = windowNamed(QStringLiteral("fEnc42"));
        bool menuOpened = false;
        whileShownModally(
            w, [w] { w->showModal(); },
            [&] {
                press(w, Qt::Key_F10);
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                menuOpened = menu && menu->objectName() == QLatin1String("mSettings");
                if (menu)
                    menu->close();
                press(w, Qt::Key_Escape);
            });
        QVERIFY(menuOpened);
        QVERIFY(!w->isVisible());
        QCOMPARE(w->component<QMenu>("mSettings")->title(), QStringLiteral("Settings"));
        QCOMPARE(w->component<QAction>("mSettingsNoWarnings")->text(),
                 QStringLiteral("Do not display warning messages"));
    }

    // The selector's chain: the radio buttons in rows, the description (readable, not editable),
    // Show; Enter on a radio button shows its circuit, and the keyboard is back on that button
    // when the circuit window closes.
    void selector()
    {
        Form *s = fKelvo;
        QVERIFY(showActive(s));
        s->component<QWidget>("rbCircuit0")->setFocus();
        QStringList order;
        for (int i = 0; i < 3; ++i) {
            press(s, Qt::Key_Tab);
            order << keyboardAt(s);
        }
        // The radio buttons are one stop, at the checked one; the arrow keys move between them.
        QCOMPARE(order, QStringList({"stDetails", "btShow", "rbCircuit0"}));
        QVERIFY(s->view()->showsFocusMark() == false);
        press(s, Qt::Key_Right);
        QCOMPARE(keyboardAt(s), QStringLiteral("rbCircuit1"));
        QCOMPARE(fKelvo->circuit(), 1);
        // The description is read, not edited: keys leave it as it is.
        press(s, Qt::Key_Tab);
        QCOMPARE(keyboardAt(s), QStringLiteral("stDetails"));
        const QString details = s->component<StaticText>("stDetails")->caption();
        press(s, Qt::Key_Space);
        press(s, Qt::Key_X);
        QCOMPARE(s->component<StaticText>("stDetails")->caption(), details);
        QVERIFY(s->view()->showsFocusMark());

        // The arrows go through the circuits in reading order, and round: forward once past
        // the last, then back past the first.
        s->component<QWidget>("rbCircuit0")->setFocus();
        const int n = kCircuitCount;
        std::vector<std::pair<int, int>> arrows;
        for (int k = 1; k <= n; ++k)
            arrows.push_back({k % 2 ? Qt::Key_Down : Qt::Key_Right, k % n});
        for (int k = 1; k <= n; ++k)
            arrows.push_back({k % 2 ? Qt::Key_Up : Qt::Key_Left, (n - k) % n});
        for (const auto &[key, circuit] : arrows) {
            press(s, key);
            QCOMPARE(keyboardAt(s), QString::fromLatin1(circuitTable()[size_t(circuit)].radio));
            QCOMPARE(fKelvo->circuit(), circuit);
        }

        s->component<QWidget>("rbCircuit1")->setFocus();
        Form *circuit = windowNamed(QStringLiteral("fEnc83"));
        bool shown = false;
        whileShownModally(
            circuit, [s] { press(s, Qt::Key_Return); },
            [&] {
                shown = true;
                press(circuit, Qt::Key_Escape);
            });
        QVERIFY(shown);
        QCOMPARE(fKelvo->circuit(), 1);
        QVERIFY(s->component<QRadioButton>("rbCircuit1")->isChecked());
        QTRY_COMPARE(QApplication::focusWidget(), s->component<QWidget>("rbCircuit1"));

        // Show, from the keyboard, comes back to Show.
        s->component<QWidget>("btShow")->setFocus();
        whileShownModally(
            circuit, [s] { press(s, Qt::Key_Space); }, [&] { press(circuit, Qt::Key_Escape); });
        QTRY_COMPARE(QApplication::focusWidget(), s->component<QWidget>("btShow"));
        s->hide();
    }
};

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
