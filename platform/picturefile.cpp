// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picturefile.h"
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
// jpeglib.h needs the standard types declared first.
#include <jerror.h>
#include <jpeglib.h>
#ifdef _WIN32
#include <QDir>
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

// A block diagram is at most 435 x 255 pixels (under half a MiB decoded); a picture whose
// decoded pixels would take more than this is refused before anything is decoded.
constexpr qint64 kPixelLimitMiB = 16;
// A JPEG is far smaller than its decoded pixels, so no picture within the pixel limit needs a
// larger file; the cap also bounds the read, which happens whole on the GUI thread, and keeps
// the file and its pixels together under 24 MiB. The diagrams themselves are 11 to 15 kB.
constexpr qint64 kFileLimitMiB = 8;

[[noreturn]] void fail(const QString &path, const QString &reason)
{
    // The reason is the program's own, translated, or the decoder's message as it gives it.
    throw std::runtime_error(QCoreApplication::translate("PictureFile", "Cannot read the picture \"%1\": %2")
                                 .arg(path, reason)
                                 .toStdString());
}

QString sentence(QString text)
{
    text = text.trimmed();
    if (!text.endsWith(u'.'))
        text += u'.';
    return text;
}

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// What a file that is not a regular one is, in a whole sentence for the report: the entry
// itself, or the target of a link (%1, the link's target, filled in by the caller).
QString whatItIs(mode_t mode, bool link)
{
    if (S_ISDIR(mode))
        return link ? QCoreApplication::translate("PictureFile", "it is a link to a folder (%1), not a file.")
                    : QCoreApplication::translate("PictureFile", "it is a folder, not a file.");
    if (S_ISFIFO(mode))
        return link ? QCoreApplication::translate("PictureFile", "it is a link to a named pipe (%1), not a file.")
                    : QCoreApplication::translate("PictureFile", "it is a named pipe, not a file.");
    if (S_ISCHR(mode))
        return link ? QCoreApplication::translate("PictureFile", "it is a link to a character device (%1), not a file.")
                    : QCoreApplication::translate("PictureFile", "it is a character device, not a file.");
    if (S_ISBLK(mode))
        return link ? QCoreApplication::translate("PictureFile", "it is a link to a block device (%1), not a file.")
                    : QCoreApplication::translate("PictureFile", "it is a block device, not a file.");
#ifndef _WIN32
    if (S_ISSOCK(mode))
        return link ? QCoreApplication::translate("PictureFile", "it is a link to a socket (%1), not a file.")
                    : QCoreApplication::translate("PictureFile", "it is a socket, not a file.");
#endif
    return link ? QCoreApplication::translate("PictureFile",
                                              "it is a link to something that is not a regular file (%1).")
                : QCoreApplication::translate("PictureFile", "it is not a regular file.");
}

#ifdef _WIN32
// A symbolic link or a junction is a link; a shortcut (.lnk) is a file of its own, which Qt's
// isSymLink() would count among the links.
bool isLink(const QFileInfo &info) { return info.isSymbolicLink() || info.isJunction(); }
QString linkTarget(const QFileInfo &info) { return info.isJunction() ? info.junctionTarget() : info.symLinkTarget(); }

[[noreturn]] void failSpecial(const QString &path, mode_t mode)
{
    const QFileInfo info(path);
    if (isLink(info))
        fail(path, whatItIs(mode, true).arg(QDir::toNativeSeparators(linkTarget(info))));
    fail(path, whatItIs(mode, false));
}
#else
[[noreturn]] void failSpecial(const QString &path, mode_t mode)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        fail(path, whatItIs(mode, true).arg(info.symLinkTarget()));
    fail(path, whatItIs(mode, false));
}
#endif

[[noreturn]] void failTooLarge(const QString &path, qint64 width, qint64 height)
{
    fail(path, QCoreApplication::translate("PictureFile",
                                           "the picture is too large (%1 x %2 pixels; the limit is %3 MiB of pixels).")
                   .arg(width)
                   .arg(height)
                   .arg(kPixelLimitMiB));
}

// A size of 0 is not too large; the decoder refuses it with its own reason.
bool tooLarge(qint64 width, qint64 height) { return width * height * 4 > kPixelLimitMiB << 20; }

// The JPEG decoder: libjpeg's own API, strict.
//
// The whole file is in memory, but the decoder is handed it in pieces of at most kPieceBytes.
// With a larger piece in its buffer, libjpeg-turbo decodes Huffman codes on a fast path that
// skips the check for a code that does not exist, and a damaged scan decodes to grey bands
// without a word. Every warning ends the decode: a picture is shown only if the decoder read
// every byte of it without complaint. The decoder's message is the reason given.
constexpr size_t kPieceBytes = 256;
// As TurboJPEG limits them: a progressive file of tiny scans would otherwise cost minutes.
constexpr int kScanLimit = 500;

struct JpegErrors : jpeg_error_mgr
{
    std::jmp_buf exit;
    char message[JMSG_LENGTH_MAX];
};

struct JpegSource : jpeg_source_mgr
{
    const JOCTET *data;
    size_t size;
    size_t at;
};

extern "C" {

void jpegFail(j_common_ptr info)
{
    auto *errors = static_cast<JpegErrors *>(info->err);
    errors->format_message(info, errors->message);
    std::longjmp(errors->exit, 1);
}

// Level -1 is a warning, which here is an error; the others are trace messages.
void jpegMessage(j_common_ptr info, int level)
{
    if (level < 0)
        jpegFail(info);
}

void jpegProgress(j_common_ptr info)
{
    auto *decoder = reinterpret_cast<j_decompress_ptr>(info);
    if (decoder->input_scan_number > kScanLimit) {
        auto *errors = static_cast<JpegErrors *>(info->err);
        std::snprintf(errors->message, sizeof errors->message, "Progressive JPEG image has more than %d scans",
                      kScanLimit);
        std::longjmp(errors->exit, 1);
    }
}

void sourceStart(j_decompress_ptr) {}
void sourceEnd(j_decompress_ptr) {}

boolean sourceFill(j_decompress_ptr info)
{
    auto *source = static_cast<JpegSource *>(info->src);
    if (source->at >= source->size)
        WARNMS(info, JWRN_JPEG_EOF); // an error, as every warning is
    const size_t piece = std::min(kPieceBytes, source->size - source->at);
    source->next_input_byte = source->data + source->at;
    source->bytes_in_buffer = piece;
    source->at += piece;
    return TRUE;
}

void sourceSkip(j_decompress_ptr info, long count)
{
    auto *source = static_cast<JpegSource *>(info->src);
    while (count > 0) {
        if (source->bytes_in_buffer == 0)
            sourceFill(info);
        const size_t step = std::min(size_t(count), source->bytes_in_buffer);
        source->next_input_byte += step;
        source->bytes_in_buffer -= step;
        count -= long(step);
    }
}

} // extern "C"

// One decode. The steps that call libjpeg hold nothing with a destructor, as an error leaves
// them by longjmp.
struct Jpeg
{
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    JpegSource source{};
    jpeg_progress_mgr progress{};
    bool created = false;
    ~Jpeg()
    {
        if (created)
            jpeg_destroy_decompress(&info);
    }
    QString reason() const { return sentence(QString::fromLocal8Bit(errors.message)); }
};

bool jpegHeader(Jpeg &jpeg, const QByteArray &bytes)
{
    jpeg.info.err = jpeg_std_error(&jpeg.errors);
    jpeg.errors.error_exit = jpegFail;
    jpeg.errors.emit_message = jpegMessage;
    if (setjmp(jpeg.errors.exit))
        return false;
    jpeg_create_decompress(&jpeg.info);
    jpeg.created = true;
    jpeg.source.data = reinterpret_cast<const JOCTET *>(bytes.constData());
    jpeg.source.size = size_t(bytes.size());
    jpeg.source.init_source = sourceStart;
    jpeg.source.fill_input_buffer = sourceFill;
    jpeg.source.skip_input_data = sourceSkip;
    jpeg.source.resync_to_restart = jpeg_resync_to_restart;
    jpeg.source.term_source = sourceEnd;
    jpeg.info.src = &jpeg.source;
    jpeg.progress.progress_monitor = jpegProgress;
    jpeg.info.progress = &jpeg.progress;
    jpeg_read_header(&jpeg.info, TRUE);
    return true;
}

// Four bytes a pixel in every case: blue, green, red, 0xFF in memory as QImage::Format_RGB32
// keeps them, or C, M, Y, K for a CMYK picture, turned into those in place afterwards.
bool jpegDecode(Jpeg &jpeg, uchar *bits, size_t stride)
{
    if (setjmp(jpeg.errors.exit))
        return false;
    jpeg.info.dct_method = JDCT_ISLOW;
    if (jpeg.info.jpeg_color_space == JCS_CMYK || jpeg.info.jpeg_color_space == JCS_YCCK)
        jpeg.info.out_color_space = JCS_CMYK;
    else
        jpeg.info.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    jpeg_start_decompress(&jpeg.info);
    while (jpeg.info.output_scanline < jpeg.info.output_height) {
        JSAMPROW row = bits + stride * jpeg.info.output_scanline;
        jpeg_read_scanlines(&jpeg.info, &row, 1);
    }
    jpeg_finish_decompress(&jpeg.info);
    return true;
}

// CMYK as Adobe writes it, inverted (0 is full ink), to RGB as djpeg turns it:
// each channel times K, rounded.
void cmykToRgb(QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        uchar *pixel = image.scanLine(y);
        auto *out = reinterpret_cast<QRgb *>(pixel);
        for (int x = 0; x < image.width(); ++x, pixel += 4) {
            const double k = pixel[3];
            const auto channel = [k](uchar value) { return qRound(double(value) * k / 255.0); };
            out[x] = qRgb(channel(pixel[0]), channel(pixel[1]), channel(pixel[2]));
        }
    }
}

QImage readJpeg(const QByteArray &bytes, const QString &path)
{
    Jpeg jpeg;
    // The header alone first, so that the pixel limit applies before anything is allocated.
    if (!jpegHeader(jpeg, bytes))
        fail(path, jpeg.reason());
    const qint64 width = jpeg.info.image_width, height = jpeg.info.image_height;
    if (tooLarge(width, height))
        failTooLarge(path, width, height);

    QImage image(int(width), int(height), QImage::Format_RGB32);
    if (image.isNull())
        fail(path, QCoreApplication::translate("PictureFile", "there is not enough memory for its %1 x %2 pixels.")
                       .arg(width)
                       .arg(height));
    if (!jpegDecode(jpeg, image.bits(), size_t(image.bytesPerLine())))
        fail(path, jpeg.reason());
    if (jpeg.info.out_color_space == JCS_CMYK)
        cmykToRgb(image);
    return image;
}

QImage readWithQt(const QByteArray &bytes, const QByteArray &format, const QString &path)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    QImageReader::setAllocationLimit(int(kPixelLimitMiB));
    if (!reader.canRead())
        fail(path, QCoreApplication::translate("PictureFile", "it is not a picture in the %1 format.")
                       .arg(QString::fromLatin1(format)));
    const QSize declared = reader.size();
    if (declared.isValid() && tooLarge(declared.width(), declared.height()))
        failTooLarge(path, declared.width(), declared.height());
    QImage image = reader.read();
    if (image.isNull())
        fail(path, sentence(reader.errorString()));
    return image;
}

class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
#ifdef _WIN32
    ~Descriptor() { ::_close(m_fd); }
#else
    ~Descriptor() { ::close(m_fd); }
#endif
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

#ifndef _WIN32
// Why a link's target cannot be reached, naming the target; empty when the target was reached
// and it is the file itself that refuses. The link itself was reached, so a failure on the
// way is in its target.
QString unreachable(const QByteArray &name, int error, const QString &target)
{
    struct stat st = {};
    if (error == ENOENT)
        return QCoreApplication::translate("PictureFile", "%1 does not exist").arg(target);
    if (error == ENOTDIR)
        return QCoreApplication::translate("PictureFile", "a part of %1 is a file, not a folder").arg(target);
    if (error == ENAMETOOLONG)
        return QCoreApplication::translate("PictureFile", "a name in %1 is too long").arg(target);
    // Looking a file up needs only the folders on the way; reading it needs the file itself.
    if (error == EACCES && ::stat(name.constData(), &st) != 0 && errno == EACCES)
        return QCoreApplication::translate("PictureFile", "a folder on the way to %1 cannot be opened").arg(target);
    return {};
}
#endif

[[noreturn]] void failFileTooLarge(const QString &path, qint64 size)
{
    fail(path, QCoreApplication::translate("PictureFile", "the file is too large (%1 bytes; the limit is %2 MiB).")
                   .arg(size)
                   .arg(kFileLimitMiB));
}

// What an opened regular file of `size` bytes holds, read whole by `read` (the bytes read, 0 at
// the end, or -1 with errno set), one byte more than its size to see a file that grew after the
// check.
template <typename Read>
QByteArray readOpened(const QString &path, qint64 size, Read read)
{
    if (size == 0)
        fail(path, QCoreApplication::translate("PictureFile", "the file is empty."));
    if (size > kFileLimitMiB << 20)
        failFileTooLarge(path, size);
    QByteArray bytes(qsizetype(size) + 1, Qt::Uninitialized);
    qsizetype total = 0;
    while (total < bytes.size()) {
        const qint64 n = read(bytes.data() + total, bytes.size() - total);
        if (n < 0)
            fail(path,
                 QCoreApplication::translate("PictureFile", "the file cannot be read (%1).").arg(systemError(errno)));
        if (n == 0)
            break;
        total += qsizetype(n);
    }
    if (total > size)
        fail(path, QCoreApplication::translate("PictureFile", "the file changed while it was read."));
    bytes.truncate(total);
    return bytes;
}

} // namespace

QImage readPictureBytes(const QByteArray &bytes, const QString &path)
{
    if (bytes.isEmpty())
        fail(path, QCoreApplication::translate("PictureFile", "the file is empty."));
    if (bytes.size() > kFileLimitMiB << 20)
        failFileTooLarge(path, bytes.size());
    // The decoder is chosen by the file's extension alone: a PNG named .jpg is not a JPEG.
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (format == "jpg" || format == "jpeg")
        return readJpeg(bytes, path);
    return readWithQt(bytes, format, path);
}

#ifdef _WIN32
namespace {

// The attributes of an entry, following links; 0 when there is none.
DWORD attributesOf(const QString &path)
{
    const DWORD attributes = GetFileAttributesW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(path).utf16()));
    return attributes == INVALID_FILE_ATTRIBUTES ? 0 : attributes;
}

// Whether a folder on the way to the entry is a file: Windows says only that the path is not found.
bool pathThroughFile(const QString &path)
{
    for (QFileInfo up(QFileInfo(path).absolutePath()); !up.isRoot(); up.setFile(up.absolutePath())) {
        const DWORD attributes = attributesOf(up.filePath());
        if (attributes != 0)
            return !(attributes & FILE_ATTRIBUTE_DIRECTORY);
    }
    return false;
}

} // namespace

QImage readPictureFile(const QString &path)
{
    const QString native = QDir::toNativeSeparators(path);
    // Wide, so that any name opens, not only those in the ANSI code page; binary, as text mode
    // would turn CR LF into LF and end the file at its first 0x1A; not inherited by any program
    // started meanwhile. A pipe or a device opens at once; what was opened is checked on the
    // descriptor itself.
    const int fd = ::_wopen(reinterpret_cast<const wchar_t *>(native.utf16()), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (fd < 0) {
        const int error = errno;
        const QFileInfo entry(path);
        const DWORD attributes = attributesOf(path);
        if (isLink(entry)) {
            const QString target = QDir::toNativeSeparators(linkTarget(entry));
            if (attributes == 0) {
                const QString why =
                    pathThroughFile(target)
                        ? QCoreApplication::translate("PictureFile", "a part of %1 is a file, not a folder").arg(target)
                        : QCoreApplication::translate("PictureFile", "%1 does not exist").arg(target);
                fail(path,
                     QCoreApplication::translate("PictureFile", "it is a broken link (%1), not a file.").arg(why));
            }
        }
        // Windows refuses to open a folder as if access were denied.
        if (attributes & FILE_ATTRIBUTE_DIRECTORY)
            failSpecial(path, _S_IFDIR);
        if (error == ENOENT && pathThroughFile(path))
            fail(path, QCoreApplication::translate("PictureFile", "a part of the path is a file, not a folder."));
        if (error == ENOENT)
            fail(path, QCoreApplication::translate("PictureFile", "the file does not exist."));
        fail(path,
             QCoreApplication::translate("PictureFile", "the file cannot be opened (%1).").arg(systemError(error)));
    }
    const Descriptor file(fd);
    struct _stat64 st = {};
    if (::_fstat64(file.fd(), &st) != 0)
        fail(path,
             QCoreApplication::translate("PictureFile", "the file cannot be opened (%1).").arg(systemError(errno)));
    if (!S_ISREG(st.st_mode))
        failSpecial(path, st.st_mode);
    const QByteArray bytes = readOpened(path, st.st_size, [&](char *into, qsizetype room) -> qint64 {
        return ::_read(file.fd(), into, unsigned(std::min<qsizetype>(room, INT_MAX)));
    });
    return readPictureBytes(bytes, path);
}
#else
QImage readPictureFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // Non-blocking, so that opening a named pipe or a device returns at once; what was opened
    // is then checked on the descriptor itself, so nothing can be swapped in between.
    int fd;
    do
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int error = errno;
        struct stat st = {};
        const QFileInfo entry(path);
        // A link names what it leads to, so that a user can mend it.
        if (entry.isSymLink()) {
            const QString target = entry.symLinkTarget();
            if (error == ELOOP)
                fail(path, QCoreApplication::translate("PictureFile", "it is a link that loops (%1), not a file.")
                               .arg(target));
            if (const QString why = unreachable(name, error, target); !why.isEmpty())
                fail(path,
                     QCoreApplication::translate("PictureFile", "it is a broken link (%1), not a file.").arg(why));
        }
        if (error == ENOENT)
            fail(path, QCoreApplication::translate("PictureFile", "the file does not exist."));
        if (error == ENOTDIR)
            fail(path, QCoreApplication::translate("PictureFile", "a part of the path is a file, not a folder."));
        if (error == ENXIO && ::stat(name.constData(), &st) == 0) // a socket cannot be opened
            failSpecial(path, st.st_mode);
        fail(path,
             QCoreApplication::translate("PictureFile", "the file cannot be opened (%1).").arg(systemError(error)));
    }
    const Descriptor file(fd);
    struct stat st = {};
    if (::fstat(file.fd(), &st) != 0)
        fail(path,
             QCoreApplication::translate("PictureFile", "the file cannot be opened (%1).").arg(systemError(errno)));
    if (!S_ISREG(st.st_mode))
        failSpecial(path, st.st_mode);
    const QByteArray bytes = readOpened(path, st.st_size, [&](char *into, qsizetype room) -> qint64 {
        ssize_t n;
        do
            n = ::read(file.fd(), into, size_t(room));
        while (n < 0 && errno == EINTR);
        return n;
    });
    return readPictureBytes(bytes, path);
}
#endif
