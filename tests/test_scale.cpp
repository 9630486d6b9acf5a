// SPDX-License-Identifier: GPL-3.0-or-later
// At twice the scale every window is twice as large and as sharp: the same colours at the scaled
// places, and gate symbols and texts drawn for the finer pixels rather than enlarged. Its own
// process, with the scale set before the application starts, on a screen that holds the largest
// window at twice its size.
#include "app/windowset.h"
#include "platform/form.h"
#include "platform/part.h"
#include "platform/sceneview.h"
#include "support/parts.h"
#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QtTest>
#include <memory>

namespace {

// Pixels neither near the background nor near the ink: the blur of an enlarged picture.
int midTones(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int g = qGray(image.pixel(x, y));
            n += g > 60 && g < 195;
        }
    return n;
}

bool near(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) <= 8 && qAbs(qGreen(a) - qGreen(b)) <= 8 && qAbs(qBlue(a) - qBlue(b)) <= 8;
}

} // namespace

class TestScale : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowSet> m_windows;

private slots:
    void initTestCase()
    {
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        m_windows = std::make_unique<WindowSet>();
        QVERIFY(m_windows->complete());
    }
    void cleanupTestCase() { m_windows.reset(); }

    void twice_data()
    {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < windowEntries().size(); ++i)
            QTest::newRow(windowEntries()[i].name) << int(i);
    }
    void twice()
    {
        QFETCH(int, index);
        Form *w = windowEntries()[size_t(index)].instance();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // It fits as designed, so nothing is scaled down.
        QCOMPARE(w->scale(), 1.0);
        QCOMPARE(QSizeF(w->client()->size()), w->view()->sceneRect().size());

        const QImage sharp = w->client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(sharp.size(), w->client()->size() * 2);
        QImage single(w->client()->size(), QImage::Format_RGB32);
        single.setDevicePixelRatio(1);
        single.fill(w->palette().color(QPalette::Window));
        w->client()->render(&single);

        // The same colours at the scaled places: the middle of every LED, wire, blade and knob,
        // and inside every panel.
        int points = 0;
        for (Part *p : drawnParts(w)) {
            const QString role = p->property("role").toString();
            if (!QStringList{"led", "wire", "panel", "blade", "knob"}.contains(role))
                continue;
            // A panel's middle may hold text; its corner inside the outline does not.
            const QPoint at =
                role == QLatin1String("panel") ? p->geometry().topLeft() + QPoint(3, 3) : p->geometry().center();
            const QRgb one = single.pixel(at), two = sharp.pixel(2 * at.x() + 1, 2 * at.y() + 1);
            QVERIFY2(near(one, two), qPrintable(QStringLiteral("%1 at %2, %3: %4 / %5")
                                                    .arg(p->objectName())
                                                    .arg(at.x())
                                                    .arg(at.y())
                                                    .arg(one, 0, 16)
                                                    .arg(two, 0, 16)));
            ++points;
        }
        QVERIFY(points > 0);

        // Gate symbols and the title are drawn for the finer pixels: fewer blurred pixels than
        // the picture at 1x enlarged.
        QStringList sharpParts{"stTitle", "StaticText1"};
        for (Part *p : drawnParts(w))
            if (p->property("role").toString() == QLatin1String("gate"))
                sharpParts << p->objectName();
        int checked = 0;
        for (const QString &name : sharpParts) {
            Part *p = nullptr;
            for (Part *q : drawnParts(w))
                if (q->objectName() == name)
                    p = q;
            if (!p)
                continue;
            const QRect r = p->geometry();
            const QImage enlarged =
                single.copy(r).scaled(r.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const QImage drawn = sharp.copy(QRect(r.topLeft() * 2, r.size() * 2));
            QVERIFY2(midTones(drawn) * 10 < midTones(enlarged) * 7,
                     qPrintable(QStringLiteral("%1: %2 / %3").arg(name).arg(midTones(drawn)).arg(midTones(enlarged))));
            ++checked;
        }
        QVERIFY(checked > 0);
        if (qEnvironmentVariableIsSet("KELVARO_GRABS"))
            sharp.save(qEnvironmentVariable("KELVARO_GRABS") + QLatin1Char('/') + w->objectName()
                       + QStringLiteral("@2x.png"));
        w->hide();
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
#ifdef _WIN32
    // Relative: Qt splits the platform's options at colons, and an absolute path has one after
    // its drive. The test runs in the repository's folder.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=tests/screens/double.json");
#else
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile="
                + QFileInfo(QStringLiteral("tests/screens/double.json")).absoluteFilePath().toLocal8Bit());
#endif
    QApplication app(argc, argv);
    TestScale test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_scale.moc"
