// SPDX-License-Identifier: GPL-3.0-or-later
// The selector on a real display: a screenshot of the window as the screen shows it, checked at a
// few pixels (the description's frame, its blue text, the block diagram, the cleared area).
#include "app/kelvo.h"
#include "support/dialogs.h"
#include "support/selectorgrid.h"
#include <QDir>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>
#include <memory>

class TestSelectorDisplay : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TfKelvo> m_window;
    QString m_previousDir;

    // The client area as the screen shows it.
    QImage screenshot() const
    {
        QWidget *client = m_window->centralWidget();
        const QPoint at = client->mapToGlobal(QPoint(0, 0));
        const QPixmap shot = m_window->screen()->grabWindow(0, at.x(), at.y(), client->width(), client->height());
        return shot.toImage().convertToFormat(QImage::Format_RGB32);
    }

    static int count(const QImage &image, QRect area, const std::function<bool(QColor)> &test)
    {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += test(image.pixelColor(x, y));
        return n;
    }

private slots:
    void initTestCase()
    {
        // The repository's own pictures: the test runs in the repository's folder.
        m_previousDir = QDir::currentPath();
        QVERIFY(QFile::exists(QStringLiteral("img/encoder_4to2.jpg")));
        DiagramFolders().clear();
        QCOMPARE(closingDialogs([&] { m_window = std::make_unique<TfKelvo>(); }).size(), size_t(0));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanupTestCase()
    {
        m_window.reset();
        fKelvo = nullptr;
        QDir::setCurrent(m_previousDir);
    }

    void pictures()
    {
        QTest::qWait(200);
        QImage shot = screenshot();
        QCOMPARE(shot.size(), selectorClient() * m_window->devicePixelRatio());
        const qreal r = m_window->devicePixelRatio();
        // Every place read here lies below the grid, given as designed for six circuits.
        auto at = [r](int x, int y) { return QPoint(qRound(x * r), qRound((y + selectorDrop()) * r)); };

        // The frame behind the description: a black outline round a white panel.
        QCOMPARE(shot.pixelColor(at(8, 300)), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(at(300, 454)), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(at(12, 450)), QColor(Qt::white));
        // Blue text in the frame.
        auto blue = [](QColor c) { return c.blue() > 150 && c.red() < 100 && c.green() < 100; };
        QVERIFY(count(shot, QRect(at(15, 205), at(565, 260)), blue) > 200);
        // The block diagram: dark lines on white inside the picture area.
        auto dark = [](QColor c) { return c.lightness() < 80; };
        const QRect diagramArea(at(584, 200), at(1018, 454));
        const int diagramInk = count(shot, diagramArea, dark);
        QVERIFY(diagramInk > 500);

        // The priority encoder has no picture: only the window's background is left.
        auto *rb = m_window->component<QRadioButton>("rbCircuit2");
        QCOMPARE(
            closingDialogs([&] { QTest::mouseClick(rb, Qt::LeftButton, {}, QPoint(12, rb->height() / 2)); }).size(),
            size_t(0));
        QTest::qWait(200);
        shot = screenshot();
        QCOMPARE(count(shot, diagramArea, dark), 0);
        QCOMPARE(count(shot, diagramArea, [](QColor c) { return c == QColor(Qt::white); }), 0);
    }
};

QTEST_MAIN(TestSelectorDisplay)
#include "test_selector_display.moc"
