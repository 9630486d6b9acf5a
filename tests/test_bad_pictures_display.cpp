// SPDX-License-Identifier: GPL-3.0-or-later
// The selector on a real display, with a block diagram that is a named pipe and one that is a
// damaged JPEG: each choice raises the error dialog at once, the program keeps handling events,
// and the next good choice shows its diagram on the screen.
#include "app/kelvo.h"
#include "platform/picture.h"
#include "support/dialogs.h"
#include "support/selectorfixture.h"
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

#ifndef _WIN32
// Should opening the pipe ever block, this opens its other end after a while, so that the
// test fails instead of hanging.
class PipeRelease
{
public:
    explicit PipeRelease(const QString &path)
        : m_path(QFile::encodeName(path)), m_thread([this] {
              std::unique_lock lock(m_mutex);
              if (m_wake.wait_for(lock, std::chrono::seconds(5), [this] { return m_done; }))
                  return;
              const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
              m_released = fd >= 0;
              if (fd >= 0)
                  ::close(fd);
          })
    {}
    // True when the reader had to be released.
    bool finish()
    {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
        return m_released;
    }

private:
    QByteArray m_path;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    bool m_released = false;
    std::thread m_thread;
};
#endif

} // namespace

class TestBadPicturesDisplay : public QObject, SelectorFixture
{
    Q_OBJECT

private:
    QByteArray m_realDiagram;

    // The block-diagram area as the screen shows it.
    QImage diagramOnScreen() const
    {
        Picture *picture = diagram();
        const QPoint at = m_window->client()->mapToGlobal(picture->geometry().topLeft());
        return m_window->screen()->grabWindow(0, at.x(), at.y(), picture->width(), picture->height()).toImage();
    }

    static int darkPixels(const QImage &image)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += qGray(image.pixel(x, y)) < 80;
        return n;
    }

    // Chooses the circuit; expects one error dialog, up on the screen, whose text names the
    // file and matches `reason`, while events go on being handled.
    void chooseBad(int circuit, const QString &reason)
    {
        // The dialog is read and closed only once the display has shown it.
        QStringList texts;
        bool shown = false;
        qint64 appeared = -1; // ms from the click to the dialog
        QElapsedTimer clock;
        QTimer poll;
        poll.setInterval(5);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            if (appeared < 0)
                appeared = clock.elapsed();
            shown = box->windowHandle() && box->windowHandle()->isExposed();
            if (!shown && clock.elapsed() < 3000)
                return;
            const QVariant text = box->property("messageText");
            texts << box->windowTitle() + u'|' + (text.isValid() ? text.toString() : box->text());
            if (shown)
                box->grab().save(
                    QDir::temp().filePath(QStringLiteral("kelvaro_bad_picture_%1.png").arg(circuit))); // to look at
            for (QAbstractButton *button : box->buttons())
                if (box->buttonRole(button) == QMessageBox::AcceptRole) {
                    button->click();
                    return;
                }
            box->reject();
        });
        poll.start();
        clock.start();
        QRadioButton *rb = radio(circuit);
        QTest::mouseClick(rb, Qt::LeftButton, {}, QPoint(12, rb->height() / 2));
        poll.stop();
        QVERIFY2(appeared >= 0 && appeared < 2000,
                 qPrintable(QStringLiteral("the dialog came after %1 ms").arg(appeared)));
        QCOMPARE(texts.size(), 1);
        QVERIFY2(shown, "the dialog never showed on the display");
        QVERIFY2(texts[0].startsWith(QStringLiteral("Error|")), qPrintable(texts[0]));
        QVERIFY2(texts[0].contains(QStringLiteral("\"%1\"").arg(
                     QDir::toNativeSeparators(QStringLiteral("./") + pictureFile(circuit)))),
                 qPrintable(texts[0]));
        QVERIFY2(texts[0].contains(QRegularExpression(reason)), qPrintable(texts[0]));
        QCOMPARE(m_window->circuit(), circuit);

        // The program still handles events at once: a timer fires, and the window repaints.
        bool fired = false;
        QTimer::singleShot(0, this, [&] { fired = true; });
        QTRY_VERIFY_WITH_TIMEOUT(fired, 200);
        QVERIFY(m_window->isVisible());
        QVERIFY(m_window->isEnabled());
    }

private slots:
    void initTestCase()
    {
        // A real diagram, read in the repository's folder before the fixture leaves it.
        QFile real(QStringLiteral("img/decoder_2to4.jpg"));
        QVERIFY(real.open(QIODevice::ReadOnly));
        m_realDiagram = real.readAll();
        QVERIFY(m_realDiagram.size() > 1000);
        QVERIFY(enterFolder());
        QVERIFY(openSelector());
    }

    void cleanupTestCase()
    {
        closeSelector();
        leaveFolder();
    }

    void pipeAndDamagedPicture()
    {
        const int damaged = 4, good = 1;
#ifndef _WIN32
        const int pipe = 3;
        removeLeftover(pictureFile(pipe));
        QCOMPARE(mkfifo(QFile::encodeName(pictureFile(pipe)).constData(), 0600), 0);
#endif
        removeLeftover(pictureFile(damaged));
        {
            QFile file(pictureFile(damaged));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(m_realDiagram.left(m_realDiagram.size() / 2) + QByteArray("\xFF\xD9", 2));
        }

#ifndef _WIN32
        // Windows keeps its named pipes apart from the folders: none can stand for a picture.
        PipeRelease release(pictureFile(pipe));
        chooseBad(pipe, QStringLiteral(": it is a named pipe, not a file\\.$"));
        QVERIFY2(!release.finish(), "opening the named pipe blocked until its other end was opened");
        if (QTest::currentTestFailed())
            return;
#endif
        chooseBad(damaged, QStringLiteral(": Corrupt JPEG data: premature end of data segment\\.$"));
        if (QTest::currentTestFailed())
            return;

        // The next good choice shows its own diagram, on the screen.
        QCOMPARE(select(good).size(), size_t(0));
        QCOMPARE(diagram()->image().size(), pictureSize(good));
        QImage shot;
        QTRY_VERIFY_WITH_TIMEOUT(darkPixels(shot = diagramOnScreen()) > pictureSize(good).width() / 2, 2000);
        shot.save(QDir::temp().filePath(QStringLiteral("kelvaro_good_after_bad.png"))); // to look at
        // And the bad ones are reported again when chosen again.
        chooseBad(damaged, QStringLiteral("premature end of data segment"));
    }
};

QTEST_MAIN(TestBadPicturesDisplay)
#include "test_bad_pictures_display.moc"
