// SPDX-License-Identifier: GPL-3.0-or-later
// Block-diagram files that cannot be shown: each one is reported with its file and reason,
// quickly and without a large allocation, and the selector goes on as if nothing had happened.
// Also: a picture larger than the area is drawn centred and cut, never stretched.
#include "app/circuittable.h"
#include "app/kelvo.h"
#include "platform/picture.h"
#include "platform/statictext.h"
#include "support/dialogs.h"
#include "support/memory.h"
#include "support/parts.h"
#include "support/selectorfixture.h"
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>
#include <memory>
#include <unistd.h>

namespace {

// The path as the selector builds it, which is what the report must name.
QString shownPath(int circuit)
{
    return QDir::toNativeSeparators(QStringLiteral("./") + SelectorFixture::pictureFile(circuit));
}

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 90);
    return bytes;
}

QImage noisyImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    quint32 x = 12345;
    for (int row = 0; row < size.height(); ++row)
        for (int col = 0; col < size.width(); ++col) {
            x = x * 1103515245u + 12345u;
            image.setPixel(col, row, qRgb(int(x >> 24), int(x >> 16) & 255, int(x >> 8) & 255));
        }
    return image;
}

// A valid JPEG whose frame header (SOF0) then claims width x height.
QByteArray jpegDeclaring(int width, int height)
{
    QByteArray bytes = encoded(noisyImage(QSize(64, 48)), "JPG");
    const qsizetype sof = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    if (sof < 0)
        return {};
    // Marker (2), segment length (2), sample precision (1), then height and width, big-endian.
    bytes[sof + 5] = char(height >> 8);
    bytes[sof + 6] = char(height & 255);
    bytes[sof + 7] = char(width >> 8);
    bytes[sof + 8] = char(width & 255);
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

class TestBadPictures : public QObject, SelectorFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(enterFolder()); }
    void cleanupTestCase() { leaveFolder(); }

    void init() { QVERIFY(openSelector()); }

    void cleanup() { closeSelector(); }

    void badPicture_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("circuit");
        QTest::addColumn<QString>("reason"); // a pattern the reason in the report must match

        QTest::newRow("missing") << "missing" << 3 << "does not exist";
        QTest::newRow("empty") << "empty" << 1 << "empty";
        QTest::newRow("truncated JPEG") << "truncated" << 4 << "Premature end of JPEG file";
        QTest::newRow("PNG named .jpg") << "png" << 5 << "not a JPEG";
        QTest::newRow("text named .jpg") << "text" << 3 << "not a JPEG";
        QTest::newRow("folder") << "folder" << 1 << "folder";
        QTest::newRow("huge declared size") << "huge" << 4 << "too large";
        QTest::newRow("unreadable") << "unreadable" << 5 << "cannot be opened.*permission";
        // Circuit 0 falls back on the window's own diagram rather than an empty area.
        QTest::newRow("circuit 0, text") << "text" << 0 << "not a JPEG";
        QTest::newRow("circuit 0, huge") << "huge" << 0 << "too large";
    }

    void badPicture()
    {
        QFETCH(QString, kind);
        QFETCH(int, circuit);
        QFETCH(QString, reason);
#ifdef _WIN32
        if (kind == "unreadable")
            QSKIP("Windows keeps no read permission that QFile can take away");
#else
        if (kind == "unreadable" && geteuid() == 0)
            QSKIP("root reads any file, so a file without read permission cannot be made here");
#endif

        // Some other circuit's diagram is showing before the bad one is chosen.
        const int before = circuit == 4 ? 5 : 4;
        QCOMPARE(select(before).size(), size_t(0));
        QCOMPARE(diagram()->image().size(), pictureSize(before));

        const QString file = pictureFile(circuit);
        removeLeftover(file);
        if (kind == "empty") {
            QVERIFY(writeFile(file, {}));
        } else if (kind == "truncated") {
            const QByteArray whole = encoded(noisyImage(QSize(300, 200)), "JPG");
            QVERIFY(whole.size() > 4000);
            QVERIFY(writeFile(file, whole.left(whole.size() / 2)));
        } else if (kind == "png") {
            QVERIFY(writeFile(file, encoded(noisyImage(QSize(120, 80)), "PNG")));
        } else if (kind == "text") {
            QVERIFY(writeFile(file, "This is a block diagram, honest.\r\n"));
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(file + QStringLiteral("/inside")));
        } else if (kind == "huge") {
            const QByteArray bytes = jpegDeclaring(40000, 30000);
            QVERIFY(!bytes.isEmpty());
            QVERIFY(writeFile(file, bytes));
        } else if (kind == "unreadable") {
            QVERIFY(writeFile(file, encoded(noisyImage(QSize(120, 80)), "JPG")));
            QVERIFY(QFile::setPermissions(file, {}));
        }

        const qint64 peakBefore = statusKiB("VmHWM");
        QElapsedTimer clock;
        clock.start();
        const auto dialogs = select(circuit);
        const qint64 elapsed = clock.elapsed();
        const qint64 peakAfter = statusKiB("VmHWM");

        QVERIFY2(elapsed < 2000, qPrintable(QStringLiteral("took %1 ms").arg(elapsed)));
        QVERIFY(peakBefore > 0);
        // A decoded 40000 x 30000 picture would take gigabytes; the reader must refuse long before.
        QVERIFY2(peakAfter - peakBefore < 32 * 1024LL,
                 qPrintable(QStringLiteral("peak memory grew by %1 kB").arg(peakAfter - peakBefore)));

        QCOMPARE(dialogs.size(), size_t(1));
        QCOMPARE(dialogs[0].title, QStringLiteral("Error"));
        const QString text = dialogs[0].text;
        QVERIFY2(text.contains(shownPath(circuit)), qPrintable(text));
        const QString afterFile = text.mid(text.indexOf(shownPath(circuit)) + shownPath(circuit).size());
        QVERIFY2(afterFile.contains(QRegularExpression(reason, QRegularExpression::CaseInsensitiveOption)),
                 qPrintable(text));

        // The chosen circuit stands, its description is whole and transformed, and no other
        // circuit's diagram is left beside it.
        QCOMPARE(m_window->circuit(), circuit);
        for (int c = 0; c < kCircuitCount; ++c)
            QCOMPARE(radio(c)->isChecked(), c == circuit);
        const QString shown = details();
        QVERIFY(shown.endsWith(QStringLiteral("\r\n\r\n")));
        QVERIFY2(!shown.contains(QRegularExpression(QStringLiteral("[AISY][0-9]|2n"))), qPrintable(shown));
        QVERIFY(shown.contains(QStringLiteral("Y\u2080")) || shown.contains(QStringLiteral("I\u2080")));
        QVERIFY(shown.contains(QStringLiteral("2\u207F")));
        if (circuit == 0)
            QCOMPARE(diagram()->image(), QImage(QString::fromLatin1(kDesignDiagram)));
        else
            QVERIFY(diagram()->isEmpty());

        // The selector goes on: the next good choice loads its own picture, and the bad one is
        // read again (and reported again) when it is chosen afresh.
        const int next = circuit == 3 ? 1 : 3;
        QCOMPARE(select(next).size(), size_t(0));
        QCOMPARE(m_window->circuit(), next);
        QCOMPARE(diagram()->image().size(), pictureSize(next));
        QCOMPARE(select(circuit).size(), size_t(1));
        removeLeftover(file);
        QVERIFY(writeFile(file, encoded(noisyImage(pictureSize(circuit)), "JPG")));
        QCOMPARE(select(next).size(), size_t(0));
        QCOMPARE(select(circuit).size(), size_t(0));
        QCOMPARE(diagram()->image().size(), pictureSize(circuit));
    }

    // A picture larger than its 435 x 255 area shows its middle at its own scale; what does not
    // fit is cut off at the edges.
    void largePictureIsCentredAndCut()
    {
        const QSize area(435, 255);
        QCOMPARE(diagram()->size(), area);
        const QSize big(635, 415);
        const QPoint offset((big.width() - area.width()) / 2, (big.height() - area.height()) / 2); // (100, 80)
        // Red where the area must cut the picture off (with a margin for rounding), and in the
        // middle a checkerboard of 20 px squares: black where the square number is odd.
        QImage image(big, QImage::Format_RGB32);
        for (int y = 0; y < big.height(); ++y)
            for (int x = 0; x < big.width(); ++x) {
                const bool outside = x < offset.x() - 2 || y < offset.y() - 2 || x >= offset.x() + area.width() + 2
                                     || y >= offset.y() + area.height() + 2;
                const bool odd = (((x - offset.x()) / 20 + (y - offset.y()) / 20) & 1) != 0;
                image.setPixel(x, y, outside ? qRgb(255, 0, 0) : odd ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
            }
        removeLeftover(pictureFile(3));
        QVERIFY(writeFile(pictureFile(3), encoded(image, "JPG")));
        QCOMPARE(select(3).size(), size_t(0));
        QCOMPARE(diagram()->image().size(), big);

        const QImage grabbed = grabPart(fKelvo, "imBlockDiagram").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(grabbed.size(), area);
        grabbed.save(QDir::temp().filePath(QStringLiteral("kelvaro_large_picture.png"))); // to look at
        int reddish = 0;
        for (int y = 0; y < grabbed.height(); ++y)
            for (int x = 0; x < grabbed.width(); ++x) {
                const QColor c = grabbed.pixelColor(x, y);
                reddish += c.red() > 160 && c.green() < 100;
            }
        QCOMPARE(reddish, 0);
        // The centre of every whole square is where the unscaled, centred picture puts it.
        for (int sy = 0; sy + 20 <= area.height(); sy += 20)
            for (int sx = 0; sx + 20 <= area.width(); sx += 20) {
                const bool odd = ((sx / 20 + sy / 20) & 1) != 0;
                const int grey = qGray(grabbed.pixel(sx + 10, sy + 10));
                QVERIFY2(odd ? grey < 60 : grey > 195,
                         qPrintable(QStringLiteral("square at %1,%2 reads %3").arg(sx).arg(sy).arg(grey)));
            }
    }
};

QTEST_MAIN(TestBadPictures)
#include "test_bad_pictures.moc"
