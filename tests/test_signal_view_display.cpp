// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing's context menu and the two items' shortcuts with real keys on a real display
// (xdotool), and the highlight as the screen shows it.
#include "circuits/encoder_4to2pri.h"
#include "common/signalview.h"
#include "platform/sceneview.h"
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QtTest>
#include <memory>

namespace {

// Keys as a keyboard types them, into the window that has the keyboard.
bool type(const QString &keys)
{
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys})
           == 0;
}

} // namespace

class TestSignalViewDisplay : public QObject
{
    Q_OBJECT

private slots:
    void realKeys()
    {
#ifdef _WIN32
        QSKIP("xdotool, which types the keys on the X display, is a Linux program");
#endif
        TfEnc42p w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QMenu *menu = nullptr;
        for (const char *key : {"shift+F10", "Menu"}) {
            QVERIFY(type(QString::fromLatin1(key)));
            QTRY_VERIFY2((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())), key);
            QCOMPARE(menu, w.contextMenu());
            QVERIFY(type(QStringLiteral("Escape")));
            QTRY_VERIFY(!QApplication::activePopupWidget());
            QTRY_VERIFY(w.isActiveWindow());
        }
        // After the menu has been open and closed, the shortcuts still reach the window.
        QVERIFY(type(QStringLiteral("ctrl+l")));
        QTRY_VERIFY(ViewSettings::instance().levelsShown());
        QVERIFY(type(QStringLiteral("ctrl+r")));
        QTRY_VERIFY(ViewSettings::instance().rowMarked());

        // The rail, on the screen, in the highlight.
        QTest::qWait(100);
        const QPoint rail = w.view()->viewport()->mapToGlobal(QPoint(17, 300));
        const QImage shot = w.screen()->grabWindow(0, rail.x(), rail.y(), 1, 1).toImage();
        QCOMPARE(shot.pixelColor(0, 0), toQColor(kHighColor));
    }
};

QTEST_MAIN(TestSignalViewDisplay)
#include "test_signal_view_display.moc"
