// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard as a user's keyboard reaches the program: real key events from the X server
// (xdotool), not events made inside the program. Tab to Show and Enter opens the circuit; a window
// opened from the keyboard shows where the keyboard is at once; every showing starts at the
// window's first switch.
#include "app/kelvo.h"
#include "app/windowset.h"
#include "common/circuitwindow.h"
#include "common/exercise.h"
#include "platform/form.h"
#include "platform/part.h"
#include "platform/sceneview.h"
#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// Types a key as the X server delivers it to the window with the input focus.
bool type(const char *key)
{
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QString::fromLatin1(key)})
           == 0;
}

QString keyboardAt()
{
    QWidget *focus = QApplication::focusWidget();
    if (auto *view = qobject_cast<SceneView *>(focus); view && view->currentPart())
        return view->currentPart()->objectName();
    return focus ? focus->objectName() : QString();
}

QString firstSwitch(Form *w)
{
    const std::vector<Part *> parts = w->view()->keyboardParts();
    return parts.empty() ? QString() : parts.front()->objectName();
}

// Runs `whileOpen` once `open` has brought `w` up modally and it has the keyboard; the window
// is closed afterwards if it is still up, so no test can hang on it.
bool whileOpen(Form *w, const std::function<void()> &open, const std::function<void()> &whileOpen)
{
    bool ran = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (ran || QApplication::activeModalWidget() != w || QApplication::activeWindow() != w
            || !QApplication::focusWidget())
            return;
        ran = true;
        whileOpen();
        if (w->isVisible())
            w->close();
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [w] { w->close(); });
    poll.start();
    limit.start(15000);
    open();
    // A key that opens the window returns once it has closed; give a late one its chance.
    (void)QTest::qWaitFor([&] { return ran || !w->isVisible(); }, 15000);
    poll.stop();
    return ran;
}

// Where the keyboard lands in a window opened with Enter, and whether the focus mark shows there.
struct Landing
{
    bool opened = false;
    QString at;
    bool marked = false;
};

// Opens `w` with Enter from where the keyboard is, notes where it lands, and closes it with Escape.
Landing openWithEnter(Form *w)
{
    Landing landing;
    landing.opened = whileOpen(
        w,
        [] {
            QVERIFY(type("Return"));
            QTest::qWait(200);
        },
        [&] {
            landing.at = keyboardAt();
            landing.marked = w->view()->showsFocusMark();
            QVERIFY(type("Escape"));
            QTRY_VERIFY(!w->isVisible());
        });
    return landing;
}

} // namespace

class TestKeysDisplay : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowSet> m_windows;

private slots:
    void initTestCase()
    {
#ifdef _WIN32
        QSKIP("xdotool, which types the keys on the X display, is a Linux program");
#endif
        QVERIFY2(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("version")}) == 0, "xdotool is needed");
        m_windows = std::make_unique<WindowSet>();
        QVERIFY(m_windows->complete());
        fKelvo->show();
        fKelvo->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fKelvo));
    }
    void cleanupTestCase() { m_windows.reset(); }

    // Tab walks to Show; Enter there opens the circuit, with the focus mark on its first switch.
    void enterOnShow()
    {
        fKelvo->component<QRadioButton>("rbCircuit0")->click();
        fKelvo->component<QWidget>("rbCircuit0")->setFocus();
        QTRY_COMPARE(keyboardAt(), QStringLiteral("rbCircuit0"));
        for (int i = 0; i < 8 && keyboardAt() != QLatin1String("btShow"); ++i) {
            const QString before = keyboardAt();
            QVERIFY(type("Tab"));
            QTRY_VERIFY(keyboardAt() != before);
        }
        QCOMPARE(keyboardAt(), QStringLiteral("btShow"));

        Form *w = circuitWindow(0);
        const Landing landing = openWithEnter(w);
        QVERIFY2(landing.opened, "Enter on Show opens the circuit window");
        QCOMPARE(landing.at, firstSwitch(w));
        QVERIFY(landing.marked);
        QTRY_COMPARE(keyboardAt(), QStringLiteral("btShow"));
    }

    // Opened again from the keyboard, each window starts at its first switch, wherever the
    // keyboard was when it closed, and shows its focus mark there.
    void reopensAtFirstSwitch_data()
    {
        QTest::addColumn<int>("circuit");
        for (const WindowEntry &entry : windowEntries())
            if (entry.circuit >= 0)
                QTest::newRow(entry.name) << entry.circuit;
    }
    void reopensAtFirstSwitch()
    {
        QFETCH(int, circuit);
        auto *radio = fKelvo->component<QRadioButton>(("rbCircuit" + QByteArray::number(circuit)).constData());
        radio->click();
        radio->setFocus();
        QTRY_COMPARE(keyboardAt(), radio->objectName());
        Form *w = circuitWindow(circuit);
        QVERIFY(w);

        QString left;
        QVERIFY(whileOpen(
            w,
            [] {
                QVERIFY(type("Return"));
                QTest::qWait(200);
            },
            [&] {
                QVERIFY(type("Tab"));
                QVERIFY(type("Tab"));
                QTRY_VERIFY(keyboardAt() != firstSwitch(w));
                left = keyboardAt();
                QVERIFY(type("Escape"));
                QTRY_VERIFY(!w->isVisible());
            }));
        QVERIFY(!left.isEmpty());
        QTRY_COMPARE(keyboardAt(), radio->objectName());

        const Landing landing = openWithEnter(w);
        QVERIFY(landing.opened);
        QCOMPARE(landing.at, firstSwitch(w));
        QVERIFY(landing.marked);
    }

    // While the truth table is filled in, Tab still walks every switch, then the table (at an
    // output cell of the present row), Check and Close, and round again.
    void tabWhileFillingIn()
    {
        auto *radio = fKelvo->component<QRadioButton>("rbCircuit0");
        radio->click();
        radio->setFocus();
        QTRY_COMPARE(keyboardAt(), radio->objectName());
        auto *w = static_cast<CircuitWindow *>(circuitWindow(0));
        QStringList walked;
        QString cell;
        QVERIFY(whileOpen(
            w,
            [] {
                QVERIFY(type("Return"));
                QTest::qWait(200);
            },
            [&] {
                // From the drawing's menu: its eighth item opens "Exercise", whose second fills in.
                for (const char *key : {"shift+F10", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down",
                                        "Right", "Down", "Return"}) {
                    QVERIFY(type(key));
                    QTest::qWait(100);
                }
                QTRY_VERIFY(w->exercise() && w->exercise()->running() == Exercise::Table);
                QTRY_COMPARE(keyboardAt(), QStringLiteral("imSwitch3"));
                walked << keyboardAt();
                for (int i = 0; i < 7; ++i) {
                    const QString before = keyboardAt();
                    QVERIFY(type("Tab"));
                    (void)QTest::qWaitFor([&] { return keyboardAt() != before; }, 2000);
                    walked << keyboardAt();
                }
                const std::vector<Part *> cells = w->exercise()->outputCells();
                for (Part *c : cells)
                    if (c->objectName() == walked.value(4))
                        cell = c->objectName();
                // Escape ends the exercise first (nothing was entered, so nothing is asked), then
                // closes the window.
                QVERIFY(type("Escape"));
                QTRY_COMPARE(w->exercise()->running(), Exercise::None);
                QVERIFY(type("Escape"));
                QTRY_VERIFY(!w->isVisible());
            }));
        QVERIFY2(!cell.isEmpty(), qPrintable(walked.join(u' ')));
        QCOMPARE(walked, (QStringList{"imSwitch3", "imSwitch2", "imSwitch1", "imSwitch0", cell, "btCheck", "btClose",
                                      "imSwitch3"}));
    }
};

QTEST_MAIN(TestKeysDisplay)
#include "test_keys_display.moc"
