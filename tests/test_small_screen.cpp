// SPDX-License-Identifier: GPL-3.0-or-later
// A window larger than its screen is scaled down as a whole, drawing and controls alike, until it
// fits with its title bar on the screen; a window that fits is left as designed. Its own process,
// on a laptop screen (1366 x 768) beside a very small one (640 x 480).
#include "app/kelvo.h"
#include "app/windowset.h"
#include "circuits/encoder_4to2.h"
#include "common/export.h"
#include "platform/form.h"
#include "platform/sceneview.h"
#include "support/dialogs.h"
#include "support/parts.h"
#include "support/selectorgrid.h"
#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {

// Runs real windows from one shared WindowSet on two offscreen screens and compares what is shown
// with the design. main() chooses the screens before the application exists, and initTestCase()
// checks them and makes the windows. Each test then finds a window and a screen by name, puts one
// on the other, shows it and compares client, view and control geometry with the designed numbers
// times scale(). Because the windows live through the whole run, cleanup() hides them after each
// test row.
QScreen *screenNamed(const QString &name)
{
    for (QScreen *s : QGuiApplication::screens())
        if (s->name() == name)
            return s;
    return nullptr;
}

// Gives null for an unknown name, and also when the entry has no instance at the moment. The tests
// use the result unchecked, so a name must match an entry exactly.
Form *windowNamed(const QString &name)
{
    for (const WindowEntry &entry : windowEntries())
        if (QLatin1String(entry.name) == name)
            return entry.instance();
    return nullptr;
}

// Takes a position relative to the screen's own corner; move() wants desktop coordinates, so the
// screen's origin is added. The same offset then works on either screen.
void putOn(Form *w, QScreen *screen, QPoint at)
{
    w->setScreen(screen);
    w->move(screen->geometry().topLeft() + at);
}

// Clicks are sent to the window handle, so the control's centre is mapped to window coordinates.
// This follows the control to wherever scaling has put it.
QPoint clientPoint(Form *w, QWidget *control) { return control->mapTo(w, control->rect().center()); }

} // namespace

class TestSmallScreen : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowSet> m_windows;

private slots:
    void initTestCase()
    {
        // The tests dereference both screens without asking again, so a configuration that lacks
        // one has to stop the run here.
        QVERIFY(screenNamed(QStringLiteral("laptop")) && screenNamed(QStringLiteral("small")));
        m_windows = std::make_unique<WindowSet>();
        QVERIFY(m_windows->complete());
    }
    void cleanupTestCase() { m_windows.reset(); }
    void cleanup()
    {
        // A failed check returns early from a test and skips its own hide(); this keeps the window
        // from staying up during the next row.
        for (QWidget *w : QApplication::topLevelWidgets())
            w->hide();
    }

    void fits_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("scaled");
        QTest::addColumn<QRect>("button"); // Show or Close, as designed
        const QRect show = belowGrid(QRect(925, 472, 94, 31)), close42(1008, 700, 94, 31), close83(1257, 715, 94, 31);
        QTest::newRow("selector on the laptop") << "fKelvo"
                                                << "laptop" << QPoint(73, 30) << false << show;
        QTest::newRow("4-to-2 on the laptop") << "fEnc42"
                                              << "laptop" << QPoint(125, 5) << true << close42;
        QTest::newRow("8-to-3 on the laptop") << "fEnc83"
                                              << "laptop" << QPoint(125, 5) << true << close83;
        QTest::newRow("selector on the small screen") << "fKelvo"
                                                      << "small" << QPoint(73, 30) << true << show;
        QTest::newRow("8-to-3 on the small screen") << "fEnc83"
                                                    << "small" << QPoint(125, 5) << true << close83;
    }
    void fits()
    {
        QFETCH(QString, window);
        QFETCH(QString, screen);
        QFETCH(QPoint, at);
        QFETCH(bool, scaled);
        QFETCH(QRect, button);
        Form *w = windowNamed(window);
        QScreen *s = screenNamed(screen);
        const QSize designed = w->view()->sceneRect().size().toSize();
        putOn(w, s, at);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));

        QVERIFY2(
            s->availableGeometry().contains(w->frameGeometry()),
            qPrintable(QStringLiteral("%1 x %2").arg(w->frameGeometry().width()).arg(w->frameGeometry().height())));
        QCOMPARE(w->scale() < 1, scaled);
        if (!scaled) {
            QCOMPARE(w->client()->size(), designed);
            QCOMPARE(w->pos(), s->geometry().topLeft() + at);
            QCOMPARE(partGeometry(w, "view"), QRect(QPoint(0, 0), designed));
        }
        // Uniformly: the drawing and the controls by the same factor.
        const qreal k = w->scale();
        QCOMPARE(w->view()->transform(), QTransform::fromScale(k, k));
        QVERIFY(qAbs(w->client()->width() - designed.width() * k) <= 1);
        QVERIFY(qAbs(w->client()->height() - designed.height() * k) <= 1);
        const QWidget *control = w->component<QWidget>(window == QLatin1String("fKelvo") ? "btShow" : "btClose");
        QVERIFY(qAbs(control->x() - button.x() * k) <= 1 && qAbs(control->y() - button.y() * k) <= 1);
        QVERIFY(qAbs(control->width() - button.width() * k) <= 1 && qAbs(control->height() - button.height() * k) <= 1);
        QVERIFY(w->client()->rect().contains(control->geometry()));
        // The drawing shows whole: its bottom-right corner is inside the view.
        const QRectF shown = w->view()->transform().mapRect(w->view()->sceneRect());
        QVERIFY(shown.right() <= w->view()->width() + 0.5 && shown.bottom() <= w->view()->height() + 0.5);
        // Given out, it is at its designed size whatever the screen: its title where it was designed.
        const QImage exported = pictureImage(scenePicture(*w), 1);
        QCOMPARE(exported.size(), designed);
        if (window != QLatin1String("fKelvo")) {
            const QRect title = partGeometry(w, "stTitle");
            int ink = 0;
            for (int x = title.left(); x <= title.right(); ++x)
                ink += qGray(exported.pixel(x, title.center().y())) < 100;
            QVERIFY2(ink > 20, qPrintable(QString::number(ink)));
        }
        w->hide();
    }

    // On the small screen the user shows a circuit, works a switch and closes the window with
    // the mouse; back on a large screen the selector is as designed again.
    void useOnSmallScreen()
    {
        QScreen *small = screenNamed(QStringLiteral("small"));
        putOn(fKelvo, small, QPoint(73, 30));
        Form *circuit = windowNamed(QStringLiteral("fEnc42"));
        putOn(circuit, small, QPoint(125, 5));
        fKelvo->show();
        QVERIFY(QTest::qWaitForWindowExposed(fKelvo));

        bool fitted = false, closedByClick = false;
        QRect blade;
        std::vector<SeenDialog> warnings;
        QTimer::singleShot(0, circuit, [&] {
            QTRY_VERIFY(circuit->isVisible() && QApplication::activeModalWidget() == circuit);
            fitted = small->availableGeometry().contains(circuit->frameGeometry()) && circuit->scale() < 1;
            const QRect before = partGeometry(circuit, "shSwitch2a");
            warnings = closingDialogs([&] { clickPart(circuit, "imSwitch2"); });
            blade = partGeometry(circuit, "shSwitch2a");
            blade.translate(0, -before.y());
            QTest::mouseClick(circuit->windowHandle(), Qt::LeftButton, {},
                              clientPoint(circuit, circuit->component<QPushButton>("btClose")));
            closedByClick = !circuit->isVisible();
            if (!closedByClick)
                circuit->close();
        });
        QTest::mouseClick(fKelvo->windowHandle(), Qt::LeftButton, {},
                          clientPoint(fKelvo, fKelvo->component<QPushButton>("btShow")));
        QVERIFY(fitted);
        QCOMPARE(blade.y(), 12);              // the switch closed
        QCOMPARE(warnings.size(), size_t(1)); // Y0 and Y2 High
        QVERIFY(closedByClick);
        fKelvo->hide();

        putOn(fKelvo, screenNamed(QStringLiteral("laptop")), QPoint(73, 30));
        fKelvo->show();
        QVERIFY(QTest::qWaitForWindowExposed(fKelvo));
        QCOMPARE(fKelvo->scale(), 1.0);
        QCOMPARE(partGeometry(fKelvo, "btShow"), belowGrid(QRect(925, 472, 94, 31)));
        QCOMPARE(fKelvo->client()->size(), selectorClient());
        if (qEnvironmentVariableIsSet("KELVARO_GRABS")) {
            putOn(fKelvo, small, QPoint(73, 30));
            fKelvo->show();
            fKelvo->grab().save(qEnvironmentVariable("KELVARO_GRABS") + QStringLiteral("/fKelvo-640x480.png"));
        }
    }
};

int main(int argc, char **argv)
{
#ifdef _WIN32
    // Relative: Qt splits the platform's options at colons, and an absolute path has one after
    // its drive. The test runs in the repository's folder.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=tests/screens/small.json");
#else
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile="
                + QFileInfo(QStringLiteral("tests/screens/small.json")).absoluteFilePath().toLocal8Bit());
#endif
    QApplication app(argc, argv);
    TestSmallScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_small_screen.moc"
