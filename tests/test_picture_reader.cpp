// SPDX-License-Identifier: GPL-3.0-or-later
// The picture reader against special files and damaged pictures: it never blocks, reads only
// regular files, and gives either a picture its decoder raised no warning about or an error that
// names the file and the reason; each read is quick and small.
//
// The damaged pictures are made here from the block diagrams in img/ and a seed (set
// KELVARO_PICTURE_SEED to try others). Qt's own JPEG reader, which prints every message of the
// decoder, is the second opinion: a picture the reader accepts must decode in Qt without a word,
// to the same pixels.
#include "platform/picturefile.h"
#include "support/memory.h"
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMeasureMemory = false; // the sanitizer's own bookkeeping dwarfs the figures
#else
// Where this is false, unsound() leaves out the memory limit but still applies the time limit and
// the checks of the result.
constexpr bool kMeasureMemory = true;
#endif
// Reaching the limit already counts as too slow. This judges a read that came back; one that does
// not come back is the Watchdog's business, after 20 seconds.
constexpr qint64 kTimeLimitMs = 2000;
// In KiB, the unit of statusKiB(): 32 * 1024 = 32768, that is 32 MiB.
constexpr qint64 kMemoryLimitKiB = 32 * 1024LL;

// The first one has a part of its own: wideNameAndBinaryBytes() expects it to hold 0x1A bytes and
// to measure 401 x 233.
const char *const kDiagrams[] = {"decoder_2to4", "demultiplexer_1x4", "encoder_4to2", "encoder_8to3",
                                 "multiplexer_4x1"};

// A file that cannot be opened looks the same as an empty one here, which is why initTestCase()
// checks the size of each diagram before the tests build on them.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A short write counts as failure. The file is closed on return, so the picture reader opens it
// with its full contents.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Aborts the whole test, naming what it was doing, when one read takes far too long: a read
// that blocks must end the test rather than hang it.
class Watchdog
{
public:
    // The thread holds the mutex except while it waits, so arm() and disarm() get in during the
    // waits and the flag, name and deadline are seen as one set.
    Watchdog()
        : m_thread([this] {
              std::unique_lock lock(m_mutex);
              while (!m_stop) {
                  if (m_armed && std::chrono::steady_clock::now() > m_deadline) {
                      std::fprintf(stderr, "FAIL: the reader hangs on %s\n", m_what.c_str());
                      // The hanging read runs in another thread and cannot be broken off from
                      // here, so the process ends; the message goes out first, or the culprit
                      // would stay unknown.
                      std::abort();
                  }
                  // arm() does not wake the thread, so an overrun is noticed about 100 ms late at
                  // worst. A wake-up without cause does no harm, as the loop looks at the
                  // conditions again.
                  m_wake.wait_for(lock, std::chrono::milliseconds(100));
              }
          })
    {}
    ~Watchdog()
    {
        {
            // The inner block lets go of the mutex before join(). The thread must take it again to
            // return from its wait, so joining with the lock held would hang for good.
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    // Each call replaces the name and deadline of the read before, so one Watchdog serves one read
    // at a time.
    void arm(const QString &what)
    {
        std::lock_guard lock(m_mutex);
        m_what = what.toStdString();
        m_deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        m_armed = true;
    }
    void disarm()
    {
        std::lock_guard lock(m_mutex);
        m_armed = false;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    bool m_armed = false;
    std::string m_what;
    std::chrono::steady_clock::time_point m_deadline;
    // Must stay the last member: members are built in the order declared, and the thread uses the
    // mutex, the flags and the deadline as soon as it starts.
    std::thread m_thread;
};

// A read ends with either a picture or an error text; unsound() reports an outcome that has
// neither.
struct Outcome
{
    QImage image;
    QString error;
    qint64 ms = 0;
    qint64 addedKiB = 0; // peak resident memory above what was resident before the read
};

// Forgets the peak so far, so that the next figure is this read's own.
bool resetPeak()
{
#ifdef _WIN32
    return false; // Windows keeps the peak for the process's life: the figure is the rise of it
#else
    // On Linux, writing 5 here sets the peak (VmHWM) back to what is resident now. Where that is
    // not possible, false tells readMeasured() to start from the old peak.
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
#endif
}

// Joins the steps around one read: baseline, watchdog, clock, read, then the figures. The baseline
// has to be taken before the read and the peak after it, or the difference says nothing about this
// read.
Outcome readMeasured(Watchdog &watchdog, const QString &path)
{
    Outcome out;
    const bool reset = resetPeak();
    // The baseline must fit the reset. With 50000 kB resident, an old peak of 80000 and a peak of
    // 90000 during the read, a reset gives 90000 - 50000 = 40000 kB added; without one the old
    // peak is the baseline and 10000 are counted.
    const qint64 before = statusKiB(reset ? "VmRSS" : "VmHWM");
    watchdog.arm(path);
    QElapsedTimer clock;
    clock.start();
    // The reader reports a refusal by throwing, and the text of the exception becomes the error
    // that unsound() and the tests take apart.
    try {
        out.image = readPictureFile(path);
    } catch (const std::runtime_error &e) {
        out.error = QString::fromStdString(e.what());
    }
    out.ms = clock.elapsed();
    watchdog.disarm();
    out.addedKiB = statusKiB("VmHWM") - before;
    return out;
}

// What Qt's reader makes of the bytes, with every message the decoder printed meanwhile.
struct QtVerdict
{
    QImage image;
    QStringList messages;
};

// A Qt message handler is a plain function without a context argument, so the list to fill reaches
// it through this pointer. It is null outside qtVerdict(), and messages are then dropped.
QStringList *g_messages = nullptr;

void keepMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    if (g_messages)
        g_messages->append(text);
}

QtVerdict qtVerdict(const QByteArray &bytes)
{
    QtVerdict verdict;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpg");
    // Without this, Qt could recognise other contents, such as a PNG, and decode them with another
    // plugin; the second opinion has to be that of the JPEG decoder.
    reader.setAutoDetectImageFormat(false);
    // The limit is in megabytes and static: it holds for each QImageReader of the process from
    // here on. A picture that needs more comes back null.
    QImageReader::setAllocationLimit(64);
    g_messages = &verdict.messages;
    // The handler is swapped for the read alone, and the previous one put back, so that the test
    // framework's own messages take their usual way and do not count against the picture.
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    verdict.image = reader.read();
    qInstallMessageHandler(previous);
    g_messages = nullptr;
    // Images of different formats do not compare equal even when they show the same colours. A
    // grey JPEG may come back in a grey format, so unsound() brings both sides to RGB32.
    if (!verdict.image.isNull())
        verdict.image = verdict.image.convertToFormat(QImage::Format_RGB32);
    return verdict;
}

// Empty when the outcome of reading `bytes` from `path` is sound, else what is wrong with it.
QString unsound(const QString &what, const QString &path, const QByteArray &bytes, const Outcome &out)
{
    // Time and memory are judged first because the limits hold for refused files as well as for
    // accepted ones.
    if (out.ms >= kTimeLimitMs)
        return QStringLiteral("%1: took %2 ms").arg(what).arg(out.ms);
    if (kMeasureMemory && out.addedKiB >= kMemoryLimitKiB)
        return QStringLiteral("%1: peak memory grew by %2 kB").arg(what).arg(out.addedKiB);
    if (!out.error.isEmpty()) {
        const QString head = QStringLiteral("Cannot read the picture \"%1\": ").arg(path);
        // The reason needs at least four characters, its full stop included: "Odd." passes, "No."
        // does not.
        if (!out.error.startsWith(head) || out.error.size() < head.size() + 4 || !out.error.endsWith(u'.'))
            return QStringLiteral("%1: the report does not name the file and a reason: %2").arg(what, out.error);
        return {};
    }
    if (out.image.isNull())
        return QStringLiteral("%1: neither a picture nor an error").arg(what);
    // Qt is asked only about accepted pictures. A refusal is therefore sound here even if Qt could
    // read the bytes; a test that demands acceptance must check for it itself.
    const QtVerdict qt = qtVerdict(bytes);
    if (!qt.messages.isEmpty())
        return QStringLiteral("%1: accepted, but the decoder says: %2").arg(what, qt.messages.join(u' '));
    if (qt.image != out.image.convertToFormat(QImage::Format_RGB32))
        return QStringLiteral("%1: accepted, but not the picture the decoder makes of it").arg(what);
    return {};
}

// The segments of a JPEG up to its scan: marker position and end, the scan header last.
struct Segment
{
    // Offset of the 0xFF that opens the marker. `end` is one past the last byte, so end - start
    // covers marker, length and contents.
    int start;
    int end;
};

// Hops from one length field to the next, starting behind the two-byte start marker. Bytes that do
// not open with 0xFF end the walk, and data shorter than six bytes gives an empty list.
std::vector<Segment> segments(const QByteArray &jpeg)
{
    std::vector<Segment> found;
    int at = 2;
    while (at + 4 <= jpeg.size() && uchar(jpeg[at]) == 0xFF) {
        // The big-endian length counts its own two bytes but not the marker, hence the 2 added
        // below. A segment at 2 with the length bytes 00 10 has length 16 and ends at 2 + 2 + 16 =
        // 20.
        const int length = (uchar(jpeg[at + 2]) << 8) | uchar(jpeg[at + 3]);
        // A length that points past the data is cut to its size, so callers can slice up to `end`
        // without a check of their own.
        found.push_back({at, qMin(int(jpeg.size()), at + 2 + length)});
        // 0xDA opens the scan. Compressed data follows its header, with no length field to hop
        // over, so the walk must stop here.
        if (uchar(jpeg[at + 1]) == 0xDA)
            break;
        at += 2 + length;
    }
    return found;
}

// Changes the declared size and leaves the compressed data as it was, so header and contents
// disagree. The array is passed by value, so the caller's picture stays whole.
QByteArray withSize(QByteArray jpeg, int width, int height)
{
    for (const Segment &s : segments(jpeg)) {
        const uchar marker = uchar(jpeg[s.start + 1]);
        // The frame headers of baseline, extended and progressive pictures share one layout. A
        // width of 401 is 0x0191 and is stored as 01 91; a side above 65535 would not fit.
        if (marker >= 0xC0 && marker <= 0xC2) {
            // Marker (2), length (2), precision (1), then height and width, big-endian.
            jpeg[s.start + 5] = char(height >> 8);
            jpeg[s.start + 6] = char(height);
            jpeg[s.start + 7] = char(width >> 8);
            jpeg[s.start + 8] = char(width);
        }
    }
    return jpeg;
}

// Takes one draw per byte from the shared generator, so a changed count shifts all that is drawn
// afterwards, even with the same seed.
QByteArray randomBytes(QRandomGenerator &rng, int count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    for (char &b : bytes)
        b = char(rng.bounded(256));
    return bytes;
}

// Gives kinds of JPEG the diagrams may not cover: several scans, and a single grey component.
// Encoding loses detail, so the result must be compared with its own decoding, not with `image`.
QByteArray encodedAgain(const QImage &image, bool progressive, bool grey)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    writer.write(grey ? image.convertToFormat(QImage::Format_Grayscale8) : image);
    return bytes;
}

// One case for damagedDiagrams(). Either leaves the verdict to the reader, as long as unsound()
// finds nothing; the other two demand a refusal, or the same pixels as the undamaged base.
struct Damaged
{
    QString what;
    QByteArray bytes;
    enum Expect { Either, Refused, SameAsOriginal } expect = Either;
};

// Damaged copies of one good JPEG, all drawn from `rng`.
std::vector<Damaged> damagedCopies(const QString &name, const QByteArray &good, bool progressive, QRandomGenerator &rng)
{
    std::vector<Damaged> out;
    const QByteArray eoi("\xFF\xD9", 2);
    const int size = int(good.size());
    const auto parts = segments(good);
    // Everything before this offset is headers; the compressed data starts here. With no segments
    // found, 2 stands for the end of the start marker.
    const int scanStart = parts.empty() ? 2 : parts.back().end;

    // Cut at many points, with and without an end-of-image marker after the cut.
    for (int i = 0; i < 40; ++i) {
        // The first 20 cuts are evenly spread and the same for each seed, the rest random. For
        // 12003 bytes they fall at 1, 601, 1201 and so on up to 11401. No cut keeps more than size
        // - 3 bytes, so the end marker and at least one byte before it are lost.
        const int cut = i < 20 ? 1 + (size - 3) * i / 20 : 1 + int(rng.bounded(size - 3));
        out.push_back({QStringLiteral("%1 cut at %2").arg(name).arg(cut), good.left(cut), Damaged::Refused});
        // A progressive picture cut between two scans is whole, only coarser: no decoder can
        // tell, so only a single-scan picture must be refused then.
        out.push_back({QStringLiteral("%1 cut at %2, end marker added").arg(name).arg(cut), good.left(cut) + eoi,
                       progressive ? Damaged::Either : Damaged::Refused});
    }
    // Bytes changed: anywhere, and within the headers, where the parser reads them.
    for (int i = 0; i < 160; ++i) {
        QByteArray bytes = good;
        // The first 60 copies are hit in the headers, the other 100 anywhere. Headers are a small
        // part of the file, and few random hits would land there otherwise.
        const int limit = i < 60 ? scanStart : size;
        const int count = 1 + int(rng.bounded(8));
        QStringList where;
        for (int k = 0; k < count; ++k) {
            const int at = int(rng.bounded(limit));
            // The mask runs from 1 to 255 and is never 0, so each hit alters the byte. The same
            // place can be drawn twice and get its old value back, which Either allows for.
            bytes[at] = char(uchar(bytes[at]) ^ (1 + rng.bounded(255)));
            where << QString::number(at);
        }
        out.push_back({QStringLiteral("%1 bytes changed at %2").arg(name, where.join(u',')), bytes});
    }
    // Random bytes put in, and stretches taken out.
    for (int i = 0; i < 30; ++i) {
        // Positions from 2 to size - 3 leave the start marker in place, so the damage is met by
        // the parser behind it rather than refused at the first two bytes.
        const int at = 2 + int(rng.bounded(size - 4));
        const int length = 1 + int(rng.bounded(64));
        QByteArray inserted = good;
        inserted.insert(at, randomBytes(rng, length));
        out.push_back({QStringLiteral("%1 %2 random bytes put in at %3").arg(name).arg(length).arg(at), inserted});
        QByteArray removed = good;
        // A stretch that reaches past the end is cut there, so some of these copies lose the end
        // marker too.
        removed.remove(at, length);
        out.push_back({QStringLiteral("%1 %2 bytes taken out at %3").arg(name).arg(length).arg(at), removed});
    }
    // Each marker segment removed, and each one twice.
    for (const Segment &s : parts) {
        const QString marker = QString::number(uchar(good[s.start + 1]), 16).toUpper();
        QByteArray removed = good;
        // The verdict stays open for these: a picture can do without an optional segment such as
        // APP0, but not without its frame header.
        removed.remove(s.start, s.end - s.start);
        out.push_back({QStringLiteral("%1 segment %2 at %3 removed").arg(name, marker).arg(s.start), removed});
        QByteArray twice = good;
        twice.insert(s.end, good.mid(s.start, s.end - s.start));
        out.push_back({QStringLiteral("%1 segment %2 at %3 twice").arg(name, marker).arg(s.start), twice});
    }
    out.push_back({name + QStringLiteral(" start marker removed"), good.mid(2), Damaged::Refused});
    out.push_back({name + QStringLiteral(" start marker twice"), good.left(2) + good, Damaged::Refused});
    out.push_back({name + QStringLiteral(" end marker removed"), good.left(size - 2), Damaged::Refused});
    // The picture is complete at the first end marker, so whatever follows, here and in the cases
    // at the end of this function, must not change it.
    out.push_back({name + QStringLiteral(" end marker twice"), good + eoi, Damaged::SameAsOriginal});
    // Headers that declare other sizes, most of them far too large for the data.
    const QList<QSize> declared = {{65535, 65535}, {4096, 4096}, {2048, 2048}, {2049, 2048}, {2048, 2049},
                                   {65535, 1},     {1, 65535},   {0, 233},     {401, 0},     {3000, 1000}};
    // At four bytes a pixel 2048 x 2048 is exactly 16 MiB, the limit named in knownFaults_data(),
    // and 2049 x 2048 lies just above it. The zero sides and the 65535 ones are the ends of the
    // two-byte range.
    for (const QSize &d : declared)
        out.push_back({QStringLiteral("%1 declares %2 x %3").arg(name).arg(d.width()).arg(d.height()),
                       withSize(good, d.width(), d.height())});
    // Drawn from 1 to 65535, so both sides fit the header and none is zero.
    for (int i = 0; i < 20; ++i) {
        const int w = 1 + int(rng.bounded(65535)), h = 1 + int(rng.bounded(65535));
        out.push_back({QStringLiteral("%1 declares %2 x %3").arg(name).arg(w).arg(h), withSize(good, w, h)});
    }
    // Bytes after the end: noise, zeros, another picture.
    for (int length : {1, 31, 32, 33, 1000, 65536}) {
        // The lengths 31, 32 and 33 sit around one edge, while 65536 bytes put the true end of the
        // picture far from the end of the file.
        out.push_back({QStringLiteral("%1 with %2 random bytes after the end").arg(name).arg(length),
                       good + randomBytes(rng, length), Damaged::SameAsOriginal});
        out.push_back({QStringLiteral("%1 with %2 zeros after the end").arg(name).arg(length),
                       good + QByteArray(length, '\0'), Damaged::SameAsOriginal});
    }
    out.push_back({name + QStringLiteral(" followed by itself"), good + good, Damaged::SameAsOriginal});
    return out;
}

// The fixed default makes ordinary runs repeat the same damage. A value that is not a number
// counts as 0, and the seed in use is part of each message of damagedDiagrams().
quint32 seed()
{
    const QByteArray given = qgetenv("KELVARO_PICTURE_SEED");
    return given.isEmpty() ? 20200901u : given.toUInt();
}

} // namespace

// Each test makes or picks a file, reads it through readMeasured() under the one watchdog and
// hands the outcome to unsound(), which holds the rules common to all reads. Tests that expect a
// certain verdict check it on top. The files made here go to a temporary folder shared by the
// tests.
class TestPictureReader : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    Watchdog m_watchdog;

    QString at(const QString &name) const { return m_dir.filePath(name); }
    static QByteArray diagram(const char *name)
    {
        return fileBytes(QStringLiteral("img/%1.jpg").arg(QLatin1String(name)));
    }

private slots:
    // Qt Test calls this first and runs none of the tests if it fails, so a wrong working
    // directory shows up here and not as a string of odd failures.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        for (const char *name : kDiagrams)
            QVERIFY2(diagram(name).size() > 1000, name); // the test runs in the repository's folder
    }

    // Files that are not regular files are refused at once, saying what they are; the rest keep
    // the reasons they always had.
    void notARegularFile_data()
    {
        // `kind` selects the set-up in notARegularFile() and also gives the file its name.
        // `reason` is matched against the error after its fixed head, anchored at both ends so
        // that extra words fail.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
#ifdef _WIN32
        // Windows keeps pipes and devices under names of their own, has no sockets among the
        // files, and its links are symbolic links and junctions; a shortcut is a file.
        QTest::newRow("named pipe") << "pipe"
                                    << "^it is a named pipe, not a file\\.$";
        QTest::newRow("NUL device") << "NUL"
                                    << "^it is a character device, not a file\\.$";
        QTest::newRow("folder") << "folder"
                                << "^it is a folder, not a file\\.$";
        QTest::newRow("symbolic link to a folder") << "link to folder"
                                                   << "^it is a link to a folder \\(.*\\\\target\\), not a file\\.$";
        QTest::newRow("dangling symbolic link")
            << "dangling link"
            << "^it is a broken link \\(.*\\\\nothing\\.jpg does not exist\\), not a file\\.$";
        QTest::newRow("shortcut to a folder") << "shortcut"
                                              << "^it is not a picture in the lnk format\\.$";
        QTest::newRow("missing") << "missing"
                                 << "^the file does not exist\\.$";
        QTest::newRow("path through a regular file") << "path through file"
                                                     << "^a part of the path is a file, not a folder\\.$";
        QTest::newRow("empty") << "empty"
                               << "^the file is empty\\.$";
        QTest::newRow("larger than the cap") << "huge file"
                                             << "^the file is too large \\(\\d+ bytes; the limit is 8 MiB\\)\\.$";
#else
        // Opening a pipe for reading normally waits until someone opens it for writing, so a
        // reader that opened it without care would hang before it read a byte.
        QTest::newRow("named pipe") << "pipe"
                                    << "^it is a named pipe, not a file\\.$";
        // With a writer present the open succeeds at once, and it is the read that would wait,
        // since nothing is ever written.
        QTest::newRow("named pipe with a writer") << "pipe with writer"
                                                  << "^it is a named pipe, not a file\\.$";
        QTest::newRow("link to a named pipe") << "link to pipe"
                                              << "^it is a link to a named pipe \\(.*\\), not a file\\.$";
        // This device has no end: reading until the end of the file would go on for good.
        QTest::newRow("link to /dev/zero") << "/dev/zero"
                                           << "^it is a link to a character device \\(/dev/zero\\), not a file\\.$";
        QTest::newRow("link to /dev/urandom")
            << "/dev/urandom"
            << "^it is a link to a character device \\(/dev/urandom\\), not a file\\.$";
        // Reading this gives nothing, like an empty file, so the expected reason shows that the
        // kind of file was looked at and not just its contents.
        QTest::newRow("/dev/null itself") << "/dev/null itself"
                                          << "^it is a character device, not a file\\.$";
        QTest::newRow("socket") << "socket"
                                << "^it is a socket, not a file\\.$";
        QTest::newRow("folder") << "folder"
                                << "^it is a folder, not a file\\.$";
        QTest::newRow("missing") << "missing"
                                 << "^the file does not exist\\.$";
        QTest::newRow("dangling link") << "dangling link"
                                       << "^it is a broken link \\(.*/nothing\\.jpg does not exist\\), not a file\\.$";
        QTest::newRow("link through a regular file")
            << "link through file"
            << "^it is a broken link \\(a part of .*/notes\\.txt/x\\.jpg is a file, not a folder\\), not a file\\.$";
        QTest::newRow("path through a regular file") << "path through file"
                                                     << "^a part of the path is a file, not a folder\\.$";
        QTest::newRow("link into an unreadable folder")
            << "link into unreadable"
            << "^it is a broken link \\(a folder on the way to .*/locked/x\\.jpg cannot be opened\\), not a file\\.$";
        // The link itself can be made, because its target is just text; the 304-character name is
        // beyond the usual limit of 255 and fails when the link is followed.
        QTest::newRow("link to a name too long") << "link to long name"
                                                 << "^it is a broken link \\(a name in .*/a{300}\\.jpg is too long\\), "
                                                    "not a file\\.$";
        QTest::newRow("empty") << "empty"
                               << "^the file is empty\\.$";
        QTest::newRow("unreadable") << "unreadable"
                                    << "^the file cannot be opened \\(Permission denied\\)\\.$";
        QTest::newRow("larger than the cap") << "huge file"
                                             << "^the file is too large \\(\\d+ bytes; the limit is 8 MiB\\)\\.$";
#endif
    }

    void notARegularFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        // Slashes and spaces would make folders or awkward names, so "/dev/zero" becomes
        // _dev_zero.jpg. Some kinds below replace this path by one of their own.
        QString path = at(QString(kind).replace(u'/', u'_').replace(u' ', u'_') + QStringLiteral(".jpg"));
#ifdef _WIN32
        HANDLE pipe = INVALID_HANDLE_VALUE;
        const auto native = [](const QString &name) {
            return reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(name).utf16());
        };
        if (kind == "pipe") {
            // The process id keeps the names of two runs at the same time apart, as pipe names are
            // shared by the whole machine.
            path = QStringLiteral("\\\\.\\pipe\\kelvaro-%1.jpg").arg(QCoreApplication::applicationPid());
            pipe = CreateNamedPipeW(native(path), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1, 4096, 4096, 0, nullptr);
            QVERIFY(pipe != INVALID_HANDLE_VALUE);
        } else if (kind == "NUL") {
            path = QStringLiteral("NUL");
        } else if (kind == "link to folder" || kind == "dangling link") {
            const bool folder = kind == "link to folder";
            const QString target = at(folder ? QStringLiteral("target") : QStringLiteral("nothing.jpg"));
            QVERIFY(!folder || QDir().mkpath(target));
            if (!CreateSymbolicLinkW(native(path), native(target),
                                     (folder ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0)
                                         | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE))
                QSKIP("this Windows makes no symbolic links here (they need the developer mode or the right)");
            if (!QFileInfo(path).isSymbolicLink()) // Wine says it made one, and made none
                QSKIP("this Windows makes no symbolic links");
        } else if (kind == "shortcut") {
            path = at(QStringLiteral("shortcut.lnk"));
            QVERIFY(QDir().mkpath(at(QStringLiteral("target"))));
            QVERIFY(QFile::link(at(QStringLiteral("target")), path));
            QVERIFY(QFileInfo(path).isSymLink()); // what Qt counts among the links, Windows does not follow
        } else
#else
        if ((kind == "unreadable" || kind == "link into unreadable") && geteuid() == 0)
            QSKIP("root reads any file and enters any folder, so nothing unreadable can be made here");
        // -1 means not opened, so the clean-up after the read closes just what this row opened.
        int writer = -1;
        int listener = -1;
        if (kind.startsWith("pipe") || kind == "link to pipe") {
            // For the link the pipe gets a name of its own, since `path` has to be the link.
            const QString fifo = kind == "link to pipe" ? at(QStringLiteral("fifo")) : path;
            QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
            if (kind == "link to pipe")
                QVERIFY(QFile::link(fifo, path));
            if (kind == "pipe with writer") {
                // A reader exists only once the picture reader opens it, so open for both ends.
                writer = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK);
                QVERIFY(writer >= 0);
            }
        } else if (kind.startsWith("/dev/")) {
            if (kind.endsWith("itself"))
                path = QStringLiteral("/dev/null");
            else
                QVERIFY(QFile::link(kind, path));
        } else if (kind == "socket") {
            path = at(QStringLiteral("s.jpg"));
            listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const QByteArray name = QFile::encodeName(path);
            // The size of sun_path is small and fixed, hence the short file name. Strictly smaller
            // leaves room for the closing zero, which address{} has already put there.
            QVERIFY(size_t(name.size()) < sizeof(address.sun_path));
            std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
            // bind() creates the socket's entry in the folder; nobody connects, so listening is
            // not needed.
            QCOMPARE(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
        } else
#endif
            if (kind == "folder") {
            // Makes the folder and another one inside it, so the path is a folder that is not
            // empty.
            QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
        } else if (kind == "dangling link") {
            QVERIFY(QFile::link(at(QStringLiteral("nothing.jpg")), path));
        } else if (kind == "link through file" || kind == "path through file") {
            QVERIFY(writeFile(at(QStringLiteral("notes.txt")), "notes"));
            const QString through = at(QStringLiteral("notes.txt/x.jpg"));
            if (kind == "path through file")
                path = through;
            else
                QVERIFY(QFile::link(through, path));
        } else if (kind == "link into unreadable") {
            QVERIFY(QDir().mkpath(at(QStringLiteral("locked"))));
            QVERIFY(writeFile(at(QStringLiteral("locked/x.jpg")), diagram(kDiagrams[0])));
            QVERIFY(QFile::link(at(QStringLiteral("locked/x.jpg")), path));
            // Comes last, because with no permissions left on the folder neither the picture nor a
            // link to it could be set up through it.
            QVERIFY(QFile::setPermissions(at(QStringLiteral("locked")), {}));
        } else if (kind == "link to long name") {
            QVERIFY(QFile::link(at(QString(300, u'a') + QStringLiteral(".jpg")), path));
        } else if (kind == "empty") {
            QVERIFY(writeFile(path, {}));
        } else if (kind == "unreadable") {
            QVERIFY(writeFile(path, diagram(kDiagrams[0])));
            QVERIFY(QFile::setPermissions(path, {}));
        } else if (kind == "huge file") {
            // A good picture with 8 MiB of zeros after it, which cost no disk space.
            QVERIFY(writeFile(path, diagram(kDiagrams[0])));
            // The file measures 8388609 bytes in all, one more than the 8 MiB allowed. It starts
            // with a good picture, so its size is the one reason to refuse it.
            QVERIFY(QFile::resize(path, (8 << 20) + 1));
        }

        // Pipe and socket are still open here: the Windows pipe exists only while its handle does,
        // and the writer must be present during the read.
        const Outcome out = readMeasured(m_watchdog, path);
#ifdef _WIN32
        if (pipe != INVALID_HANDLE_VALUE)
            CloseHandle(pipe);
#else
        // Everything is closed before the checks, because a failing QVERIFY leaves the function at
        // once and would skip it.
        if (writer >= 0)
            ::close(writer);
        if (listener >= 0)
            ::close(listener);
#endif
        if (kind == "link into unreadable") // so that the temporary folder can be removed
            QVERIFY(QFile::setPermissions(at(QStringLiteral("locked")),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY2(out.image.isNull(), qPrintable(kind));
        // The bytes can be left empty: unsound() compares them with the picture only when one was
        // accepted, and the check above has ruled that out.
        QVERIFY2(unsound(kind, path, {}, out).isEmpty(), qPrintable(unsound(kind, path, {}, out)));
        const QString head = QStringLiteral("Cannot read the picture \"%1\": ").arg(path);
        QVERIFY2(out.error.mid(head.size()).contains(QRegularExpression(reason)), qPrintable(out.error));
    }

    // A name outside any one code page opens, and the file is read as the bytes it holds: a
    // comment of CR LF and 0x1A (which a text-mode read would shorten and stop at) and the
    // diagram's own 0x1A bytes, to the picture Qt decodes from the same bytes.
    void wideNameAndBinaryBytes()
    {
        const QByteArray good = diagram(kDiagrams[0]);
        // Guards the point of the test: a diagram without this byte would no longer show whether
        // the file is read in binary mode.
        QVERIFY(good.contains('\x1A'));
        // Puts a comment segment behind the start marker. Its length 00 06 counts two bytes for
        // itself and four of text: CR, LF, 0x1A, LF. The size 8 is given because the bytes include
        // a zero, where a plain string would end.
        const QByteArray bytes = good.left(2) + QByteArray("\xFF\xFE\x00\x06\r\n\x1A\n", 8) + good.mid(2);
        const QString path = at(QStringLiteral("Schaltbild \u03A9 \u0416 \u7535\u8DEF.jpg"));
        QVERIFY(writeFile(path, bytes));
        const Outcome out = readMeasured(m_watchdog, path);
        QVERIFY2(out.error.isEmpty(), qPrintable(out.error));
        QVERIFY2(unsound(QStringLiteral("wide name"), path, bytes, out).isEmpty(),
                 qPrintable(unsound(QStringLiteral("wide name"), path, bytes, out)));
        QCOMPARE(out.image.size(), QSize(401, 233));
    }

    // The faults once seen in real use, each with the verdict it must get.
    void knownFaults_data()
    {
        // `kind` selects how knownFaults() builds the bytes; unlike in damagedDiagrams(), each row
        // fixes the verdict.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason"); // empty: the whole picture, as without the damage
        QTest::newRow("31 bytes after the end") << "trailing 31"
                                                << "";
        QTest::newRow("32 bytes after the end") << "trailing 32"
                                                << "";
        QTest::newRow("4 KiB of noise after the end") << "trailing noise"
                                                      << "";
        QTest::newRow("half, end marker added") << "half plus marker"
                                                << "^Corrupt JPEG data: premature end of data segment\\.$";
        QTest::newRow("half") << "half"
                              << "^Premature end of JPEG file\\.$";
        QTest::newRow("12 KB declaring 4096 x 4096")
            << "declares 4096"
            << "^the picture is too large \\(4096 x 4096 pixels; the limit is 16 MiB of pixels\\)\\.$";
        // This size passes the limit that stops 4096 x 4096, so the decoder starts and the refusal
        // has to come from the data running out.
        QTest::newRow("12 KB declaring 2048 x 2048") << "declares 2048"
                                                     << "^Corrupt JPEG data: premature end of data segment\\.$";
        // 0x89 0x50 are the first two bytes of each PNG file; the contents decide, not the ending
        // of the name.
        QTest::newRow("PNG named .jpg") << "png"
                                        << "^Not a JPEG file: starts with 0x89 0x50\\.$";
        QTest::newRow("two frame headers") << "two frames"
                                           << "^Invalid JPEG file structure: two SOF markers\\.$";
        // Files that end or stop before their frame header: the decoder's reason, never "too large".
        QTest::newRow("start and end markers only") << "markers only"
                                                    << "^JPEG datastream contains no image\\.$";
        QTest::newRow("cut in its first segment") << "cut early"
                                                  << "^Premature end of JPEG file\\.$";
        QTest::newRow("cut just before the frame header") << "cut before frame"
                                                          << "^Premature end of JPEG file\\.$";
        // The segment claims 65535 bytes, more than the whole file holds, so skipping it runs off
        // the end.
        QTest::newRow("APP0 length 0xFFFF") << "long APP0"
                                            << "^Premature end of JPEG file\\.$";
        QTest::newRow("declares 0 x 233") << "zero width"
                                          << "^Empty JPEG image \\(DNL not supported\\)\\.$";
        // A bit of the 4-to-2 encoder's scan that the decoder's fast path once let through as grey.
        QTest::newRow("one bit of a scan flipped") << "flipped bit"
                                                   << "^Corrupt JPEG data: bad Huffman code\\.$";
    }

    void knownFaults()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QByteArray good = diagram("decoder_2to4");
        // Decoded from memory, without a file: the reference for the rows whose damage must not
        // show.
        const QImage original = readPictureBytes(good, QStringLiteral("decoder_2to4.jpg"));
        QCOMPARE(original.size(), QSize(401, 233));

        QByteArray bytes;
        if (kind == "trailing 31")
            bytes = good + QByteArray(31, '\0');
        else if (kind == "trailing 32")
            bytes = good + QByteArray(32, '\xFF');
        else if (kind == "trailing noise") {
            // A generator of its own, so the noise depends on the seed alone and not on which rows
            // ran before.
            QRandomGenerator rng(seed());
            bytes = good + randomBytes(rng, 4096);
        } else if (kind == "half plus marker")
            bytes = good.left(good.size() / 2) + QByteArray("\xFF\xD9", 2);
        else if (kind == "half")
            bytes = good.left(good.size() / 2);
        else if (kind == "declares 4096")
            bytes = withSize(good, 4096, 4096);
        else if (kind == "declares 2048")
            bytes = withSize(good, 2048, 2048);
        else if (kind == "png") {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(original.save(&buffer, "PNG"));
        } else if (kind == "two frames") {
            const auto parts = segments(good);
            // Looks for a baseline frame header, 0xC0; the diagram must therefore not be a
            // progressive JPEG, whose marker would be 0xC2.
            const auto sof = std::find_if(parts.begin(), parts.end(),
                                          [&](const Segment &s) { return uchar(good[s.start + 1]) == 0xC0; });
            QVERIFY(sof != parts.end());
            bytes = good;
            // `end` is the first byte behind the header, so the copy follows the original directly
            // and both are well formed by themselves.
            bytes.insert(sof->end, good.mid(sof->start, sof->end - sof->start));
        } else if (kind == "markers only")
            bytes = QByteArray("\xFF\xD8\xFF\xD9", 4);
        else if (kind == "cut early")
            bytes = good.left(9);
        else if (kind == "cut before frame") {
            const auto parts = segments(good);
            const auto sof = std::find_if(parts.begin(), parts.end(),
                                          [&](const Segment &s) { return uchar(good[s.start + 1]) == 0xC0; });
            QVERIFY(sof != parts.end());
            bytes = good.left(sof->start);
        } else if (kind == "long APP0") {
            // The two bytes changed below are the length field only if APP0 comes right after the
            // start marker, so that is checked first.
            QCOMPARE(uchar(good[3]), uchar(0xE0));
            bytes = good;
            bytes[4] = '\xFF';
            bytes[5] = '\xFF';
        } else if (kind == "zero width") {
            bytes = withSize(good, 0, 233);
        } else if (kind == "flipped bit") {
            bytes = diagram("encoder_4to2");
            // The mask 0x40 turns over a single bit. The offset belongs to the exact bytes of this
            // diagram: if the image is saved anew, another place that gives the same message has
            // to be found.
            bytes[1196] = char(uchar(bytes[1196]) ^ 0x40);
        }
        // All rows use the same file name; writeFile() empties the file first, so nothing of a
        // longer picture before it remains.
        const QString path = at(QStringLiteral("fault.jpg"));
        QVERIFY(writeFile(path, bytes));
        const Outcome out = readMeasured(m_watchdog, path);
        QVERIFY2(unsound(kind, path, bytes, out).isEmpty(), qPrintable(unsound(kind, path, bytes, out)));
        // unsound() accepts a refusal as well as a picture, so the verdict that belongs to the row
        // is pinned down here.
        if (reason.isEmpty()) {
            QVERIFY2(out.error.isEmpty(), qPrintable(out.error));
            QCOMPARE(out.image, original);
        } else {
            const QString head = QStringLiteral("Cannot read the picture \"%1\": ").arg(path);
            QVERIFY2(out.error.mid(head.size()).contains(QRegularExpression(reason)), qPrintable(out.error));
        }
    }

    // Thousands of damaged copies of the diagrams, and of the same diagrams written again as
    // progressive and as grey pictures.
    void damagedDiagrams()
    {
        // One generator runs through all diagrams and forms, so a case depends on every draw
        // before it. To see a failure again, run the whole function with the seed from its
        // message.
        QRandomGenerator rng(seed());
        const QString path = at(QStringLiteral("damaged.jpg"));
        int tried = 0, accepted = 0;
        qint64 slowest = 0, largest = 0;
        for (const char *name : kDiagrams) {
            const QByteArray good = diagram(name);
            const QImage picture = readPictureBytes(good, QStringLiteral("good.jpg"));
            const std::pair<QString, QByteArray> bases[] = {
                {QString::fromLatin1(name), good},
                {QStringLiteral("%1 (progressive)").arg(QLatin1String(name)), encodedAgain(picture, true, false)},
                {QStringLiteral("%1 (grey, progressive)").arg(QLatin1String(name)), encodedAgain(picture, true, true)},
            };
            for (const auto &[baseName, base] : bases) {
                // The reference is the base itself and not `picture`: the forms written again lose
                // detail, and the grey one its colours.
                const QImage whole = readPictureBytes(base, QStringLiteral("base.jpg"));
                for (const Damaged &d :
                     damagedCopies(baseName, base, baseName.contains(QStringLiteral("progressive")), rng)) {
                    QVERIFY(writeFile(path, d.bytes));
                    const Outcome out = readMeasured(m_watchdog, path);
                    const QString what = QStringLiteral("%1 (seed %2)").arg(d.what).arg(seed());
                    // What holds for every case is checked first, then what this kind of damage
                    // demands.
                    const QString wrong = unsound(what, path, d.bytes, out);
                    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
                    if (d.expect == Damaged::Refused)
                        QVERIFY2(!out.error.isEmpty(), qPrintable(what + QStringLiteral(": accepted")));
                    if (d.expect == Damaged::SameAsOriginal) {
                        QVERIFY2(out.error.isEmpty(), qPrintable(what + QStringLiteral(": ") + out.error));
                        QVERIFY2(out.image == whole, qPrintable(what));
                    }
                    ++tried;
                    accepted += out.error.isEmpty();
                    slowest = qMax(slowest, out.ms);
                    largest = qMax(largest, out.addedKiB);
                }
            }
        }
        qInfo("%d damaged pictures tried: %d shown, %d refused; slowest %lld ms, largest added peak %lld kB", tried,
              accepted, tried - accepted, slowest, largest);
        // A base gives 347 copies and two more for each of its segments. Five diagrams in three
        // forms make 15 bases, so at least 15 * 347 = 5205; fewer would mean that cases have
        // dropped out of damagedCopies().
        QVERIFY(tried > 5000);
    }

    // Inputs that once made a reader fail, kept in the repository and read again every time.
    void corpus()
    {
        const QDir folder(QStringLiteral("tests/corpus/pictures"));
        const QStringList files = folder.entryList(QDir::Files, QDir::Name);
        // A folder that is missing or empty gives an empty list, and the loop would then pass
        // without having read anything.
        QVERIFY(files.size() >= 3);
        for (const QString &file : files) {
            const QString path = folder.filePath(file);
            const Outcome out = readMeasured(m_watchdog, path);
            // The bytes are loaded a second time, since Qt's opinion of an accepted picture is
            // formed on them. No verdict is fixed for these files: a sound refusal passes as well.
            const QString wrong = unsound(file, path, fileBytes(path), out);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        }
    }
};

QTEST_MAIN(TestPictureReader)
#include "test_picture_reader.moc"
