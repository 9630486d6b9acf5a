// SPDX-License-Identifier: GPL-3.0-or-later
// The picture reader against a reference decoder and against djpeg -strict, over a seeded set
// of damaged copies of the five block diagrams: scan data with one bit flipped, bytes changed
// anywhere, and the file cut at every segment boundary. The reader shows a picture exactly when
// the reference accepts the file, with the reference's pixels, refuses it with the reference's
// reason otherwise, and refuses every file that djpeg -strict refuses. CMYK and YCCK pictures
// are shown as djpeg turns them into RGB.
#include "platform/picturefile.h"
#include "support/referencejpeg.h"
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QtTest>
#include <cstdio>
#include <jpeglib.h>
#include <vector>

namespace {

const char *const kDiagrams[] = {"decoder_2to4", "demultiplexer_1x4", "encoder_4to2", "encoder_8to3",
                                 "multiplexer_4x1"};

constexpr int kBitFlipsPerDiagram = 400;
constexpr int kByteChangesPerDiagram = 100;

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Where each marker starts, in file order, and where the first scan's data begins and the last
// one's ends (at the end-of-image marker).
struct Layout
{
    std::vector<int> markers;
    int scanData = 0;
    int end = 0;
};

Layout layout(const QByteArray &jpeg)
{
    Layout out;
    const auto at = [&](int i) { return uchar(jpeg[i]); };
    int i = 0;
    while (i + 1 < jpeg.size()) {
        if (at(i) != 0xFF || at(i + 1) == 0x00 || at(i + 1) == 0xFF || (at(i + 1) >= 0xD0 && at(i + 1) <= 0xD7)) {
            ++i; // entropy-coded data, a stuffed byte or a fill byte
            continue;
        }
        const uchar marker = at(i + 1);
        out.markers.push_back(i);
        if (marker == 0xD8) {
            i += 2;
        } else if (marker == 0xD9) {
            out.end = i;
            break;
        } else {
            const int length = (at(i + 2) << 8) | at(i + 3);
            i += 2 + length;
            if (marker == 0xDA && out.scanData == 0)
                out.scanData = i;
        }
    }
    return out;
}

struct Damaged
{
    QString what;
    QByteArray bytes;
};

std::vector<Damaged> damagedSet(quint32 seed)
{
    QRandomGenerator rng(seed);
    std::vector<Damaged> set;
    for (const char *name : kDiagrams) {
        const QByteArray good = fileBytes(QStringLiteral("img/%1.jpg").arg(QLatin1String(name)));
        const Layout l = layout(good);
        for (int i = 0; i < kBitFlipsPerDiagram; ++i) {
            const int at = l.scanData + int(rng.bounded(l.end - l.scanData));
            const int bit = int(rng.bounded(8));
            QByteArray bytes = good;
            bytes[at] = char(uchar(bytes[at]) ^ (1 << bit));
            set.push_back(
                {QStringLiteral("%1: bit %2 of byte %3 flipped").arg(QLatin1String(name)).arg(bit).arg(at), bytes});
        }
        for (int i = 0; i < kByteChangesPerDiagram; ++i) {
            const int at = int(rng.bounded(good.size()));
            QByteArray bytes = good;
            bytes[at] = char(uchar(bytes[at]) ^ (1 + rng.bounded(255)));
            set.push_back({QStringLiteral("%1: byte %2 changed").arg(QLatin1String(name)).arg(at), bytes});
        }
        for (int marker : l.markers) {
            for (int cut : {marker, marker + 2}) {
                if (cut <= 0 || cut >= good.size())
                    continue;
                set.push_back({QStringLiteral("%1: cut at %2").arg(QLatin1String(name)).arg(cut), good.left(cut)});
                set.push_back({QStringLiteral("%1: cut at %2, end marker added").arg(QLatin1String(name)).arg(cut),
                               good.left(cut) + QByteArray("\xFF\xD9", 2)});
            }
        }
    }
    return set;
}

quint32 seed()
{
    const QByteArray given = qgetenv("KELVARO_PICTURE_SEED");
    return given.isEmpty() ? 20261224u : given.toUInt();
}

struct Reading
{
    QImage image;
    QString reason; // empty when shown
};

Reading readerVerdict(const QByteArray &bytes)
{
    const QString head = QStringLiteral("Cannot read the picture \"damaged.jpg\": ");
    try {
        return {readPictureBytes(bytes, QStringLiteral("damaged.jpg")).convertToFormat(QImage::Format_RGB32), {}};
    } catch (const std::runtime_error &e) {
        const QString report = QString::fromStdString(e.what());
        return {{}, report.startsWith(head) ? report.mid(head.size()) : QStringLiteral("(no reason) ") + report};
    }
}

// djpeg -strict on the bytes: its exit code and, for `ppm`, the picture it writes.
struct Djpeg
{
    bool refused = true;
    QImage image;
};

Djpeg djpeg(const QByteArray &bytes, bool ppm)
{
    QProcess process;
    QStringList arguments{QStringLiteral("-strict")};
    if (ppm)
        arguments << QStringLiteral("-ppm");
    else
        arguments << QStringLiteral("-outfile") << QStringLiteral("/dev/null");
    process.start(QStringLiteral("djpeg"), arguments);
    process.write(bytes);
    process.closeWriteChannel();
    process.waitForFinished(10000);
    Djpeg out;
    out.refused = process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0;
    if (ppm && !out.refused)
        out.image = QImage::fromData(process.readAllStandardOutput(), "PPM").convertToFormat(QImage::Format_RGB32);
    return out;
}

// A picture of the diagram in CMYK, written as CMYK or as YCCK (libjpeg adds Adobe's marker).
QByteArray cmykJpeg(const QImage &rgb, J_COLOR_SPACE stored)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, stored);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(size_t(rgb.width()) * 4);
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < rgb.width(); ++x) {
            // Inverted, as Adobe stores it: 255 is no ink. K varies across the picture.
            const QRgb p = rgb.pixel(x, int(info.next_scanline));
            row[size_t(x) * 4 + 0] = uchar(qRed(p));
            row[size_t(x) * 4 + 1] = uchar(qGreen(p));
            row[size_t(x) * 4 + 2] = uchar(qBlue(p));
            row[size_t(x) * 4 + 3] = uchar(128 + (x * 127) / qMax(1, rgb.width() - 1));
        }
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    QByteArray bytes(reinterpret_cast<const char *>(out), qsizetype(size));
    jpeg_destroy_compress(&info);
    std::free(out);
    return bytes;
}

} // namespace

class TestPictureReference : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
#ifdef _WIN32
        // The reader is the same code on Windows but for opening the file, which the picture
        // reader's own test holds to Windows' files.
        QSKIP("djpeg, the reference decoder, is the Linux build's");
#endif
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("djpeg")).isEmpty(),
                 "djpeg (libjpeg-turbo-progs) is needed; make test installs it");
        for (const char *name : kDiagrams)
            QVERIFY2(fileBytes(QStringLiteral("img/%1.jpg").arg(QLatin1String(name))).size() > 1000, name);
    }

    // The undamaged diagrams first: the reference accepts them and the reader shows its pixels.
    void diagrams()
    {
        for (const char *name : kDiagrams) {
            const QByteArray good = fileBytes(QStringLiteral("img/%1.jpg").arg(QLatin1String(name)));
            const ReferenceVerdict reference = referenceDecode(good);
            QCOMPARE(reference.kind, ReferenceVerdict::Accepted);
            const Reading reader = readerVerdict(good);
            QVERIFY2(reader.reason.isEmpty(), qPrintable(reader.reason));
            QCOMPARE(reader.image, reference.image);
            QCOMPARE(reader.image, djpeg(good, true).image);
        }
    }

    void damagedDiagrams()
    {
        const std::vector<Damaged> set = damagedSet(seed());
        int shown = 0, refused = 0, referenceAccepts = 0, djpegRefuses = 0, shownBadly = 0, shownStrictRefuses = 0;
        QStringList wrong;
        for (const Damaged &d : set) {
            const Reading reader = readerVerdict(d.bytes);
            const ReferenceVerdict reference = referenceDecode(d.bytes);
            const bool strictRefuses = djpeg(d.bytes, false).refused;
            reader.reason.isEmpty() ? ++shown : ++refused;
            referenceAccepts += reference.kind == ReferenceVerdict::Accepted;
            djpegRefuses += strictRefuses;
            shownBadly += reader.reason.isEmpty()
                          && (reference.kind != ReferenceVerdict::Accepted || reader.image != reference.image);
            shownStrictRefuses += reader.reason.isEmpty() && strictRefuses;
            QString fault;
            if (reference.kind == ReferenceVerdict::Accepted) {
                if (!reader.reason.isEmpty())
                    fault = QStringLiteral("refused, which the reference accepts: ") + reader.reason;
                else if (reader.image != reference.image)
                    fault = QStringLiteral("shown, but not the reference's pixels");
            } else if (reader.reason.isEmpty()) {
                fault = QStringLiteral("shown, which the reference refuses: ") + reference.reason;
            } else if (reference.kind == ReferenceVerdict::Refused && reader.reason != reference.reason + u'.') {
                fault = QStringLiteral("refused for \"%1\", the reference says \"%2\"")
                            .arg(reader.reason, reference.reason);
            }
            if (fault.isEmpty() && strictRefuses && reader.reason.isEmpty())
                fault = QStringLiteral("shown, which djpeg -strict refuses");
            if (!fault.isEmpty())
                wrong << d.what + QStringLiteral(": ") + fault;
        }
        qInfo("%zu damaged copies (seed %u): the reader shows %d and refuses %d; the reference accepts %d; "
              "djpeg -strict refuses %d; shown unlike the reference %d, shown though djpeg -strict refuses %d; "
              "%lld disagree in all",
              set.size(), seed(), shown, refused, referenceAccepts, djpegRefuses, shownBadly, shownStrictRefuses,
              qint64(wrong.size()));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 20).join(u'\n')));
        QVERIFY(set.size() > 2500);
        // Many a flipped bit changes a picture without breaking its code: both verdicts occur.
        QVERIFY(djpegRefuses > int(set.size()) / 4);
        QVERIFY(shown > int(set.size()) / 4);
    }

    // Four-colour pictures, stored as CMYK and as YCCK, are shown as djpeg turns them into RGB.
    void cmyk_data()
    {
        QTest::addColumn<int>("stored");
        QTest::newRow("CMYK") << int(JCS_CMYK);
        QTest::newRow("YCCK") << int(JCS_YCCK);
    }

    void cmyk()
    {
        QFETCH(int, stored);
        const QImage diagram =
            readPictureBytes(fileBytes(QStringLiteral("img/encoder_4to2.jpg")), QStringLiteral("d.jpg"));
        const QByteArray bytes = cmykJpeg(diagram, J_COLOR_SPACE(stored));
        const Djpeg strict = djpeg(bytes, true);
        QVERIFY(!strict.refused);
        QCOMPARE(strict.image.size(), diagram.size());
        const Reading reader = readerVerdict(bytes);
        QVERIFY2(reader.reason.isEmpty(), qPrintable(reader.reason));
        QCOMPARE(reader.image, strict.image);
        // Not grey or black: K is half to full across the picture, so the right half is lighter.
        const QRgb left = reader.image.pixel(2, 2), right = reader.image.pixel(diagram.width() - 3, 2);
        QVERIFY2(qGray(right) > qGray(left) + 60,
                 qPrintable(QStringLiteral("%1 %2").arg(qGray(left)).arg(qGray(right))));
        // A damaged one is refused like any other.
        QByteArray damaged = bytes;
        damaged.truncate(bytes.size() / 2);
        QVERIFY(!readerVerdict(damaged).reason.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPictureReference)
#include "test_picture_reference.moc"
