#include "platform/picturefile.h"
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <turbojpeg.h>
#include <unistd.h>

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
    throw std::runtime_error(
        QStringLiteral("Cannot read the picture \"%1\": %2").arg(path, reason).toStdString());
}

QString sentence(QString text)
{
    text = text.trimmed();
    if (!text.endsWith(u'.'))
        text += u'.';
    return text;
}

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// What a file that is not a regular one is, for the report.
QString whatItIs(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISCHR(mode))
        return QStringLiteral("a character device");
    if (S_ISBLK(mode))
        return QStringLiteral("a block device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("not a regular file");
}

[[noreturn]] void failSpecial(const QString &path, mode_t mode)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        fail(path, QStringLiteral("it is a link to %1 (%2), not a file.").arg(whatItIs(mode), info.symLinkTarget()));
    fail(path, QStringLiteral("it is %1, not a file.").arg(whatItIs(mode)));
}

[[noreturn]] void failTooLarge(const QString &path, qint64 width, qint64 height)
{
    fail(path, QStringLiteral("the picture is too large (%1 x %2 pixels; the limit is %3 MiB of pixels).")
                   .arg(width).arg(height).arg(kPixelLimitMiB));
}

bool tooLarge(qint64 width, qint64 height) { return width * height * 4 > kPixelLimitMiB << 20; }

// The decoder's own words, without the name of the function that reported them.
QString decoderReason(tjhandle handle)
{
    QString reason = QString::fromLocal8Bit(tjGetErrorStr2(handle));
    const qsizetype call = reason.indexOf(QStringLiteral("(): "));
    if (call > 0 && !reason.left(call).contains(u' '))
        reason = reason.mid(call + 4);
    return sentence(reason);
}

QImage readJpeg(const QByteArray &bytes, const QString &path)
{
    struct Decoder
    {
        tjhandle handle = tjInitDecompress();
        ~Decoder()
        {
            if (handle)
                tjDestroy(handle);
        }
    } decoder;
    if (!decoder.handle)
        fail(path, QStringLiteral("the JPEG decoder cannot be started."));
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    const auto size = static_cast<unsigned long>(bytes.size());

    // The header alone first, so that the pixel limit applies before anything is allocated.
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(decoder.handle, data, size, &width, &height, &subsampling, &colorspace) != 0)
        fail(path, decoderReason(decoder.handle));
    if (width <= 0 || height <= 0 || tooLarge(width, height))
        failTooLarge(path, width, height);

    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        fail(path, QStringLiteral("there is not enough memory for its %1 x %2 pixels.").arg(width).arg(height));
    // Any warning is the verdict: the decoder would otherwise fill damaged data with grey and
    // call it a picture. Bytes after the end-of-image marker are never read.
    const int flags = TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS | TJFLAG_ACCURATEDCT;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    const int format = TJPF_BGRX;
#else
    const int format = TJPF_XRGB;
#endif
    if (tjDecompress2(decoder.handle, data, size, image.bits(), width, int(image.bytesPerLine()), height, format, flags) != 0)
        fail(path, decoderReason(decoder.handle));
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
        fail(path, QStringLiteral("it is not a picture in the %1 format.").arg(QString::fromLatin1(format)));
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
    ~Descriptor() { ::close(m_fd); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

[[noreturn]] void failFileTooLarge(const QString &path, qint64 size)
{
    fail(path, QStringLiteral("the file is too large (%1 bytes; the limit is %2 MiB).").arg(size).arg(kFileLimitMiB));
}

} // namespace

QImage readPictureBytes(const QByteArray &bytes, const QString &path)
{
    if (bytes.isEmpty())
        fail(path, QStringLiteral("the file is empty."));
    if (bytes.size() > kFileLimitMiB << 20)
        failFileTooLarge(path, bytes.size());
    // The decoder is chosen by the file's extension alone: a PNG named .jpg is not a JPEG.
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (format == "jpg" || format == "jpeg")
        return readJpeg(bytes, path);
    return readWithQt(bytes, format, path);
}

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
        struct stat st;
        if (error == ENOENT || error == ENOTDIR)
            fail(path, QStringLiteral("the file does not exist."));
        if (error == ENXIO && ::stat(name.constData(), &st) == 0) // a socket cannot be opened
            failSpecial(path, st.st_mode);
        fail(path, QStringLiteral("the file cannot be opened (%1).").arg(systemError(error)));
    }
    const Descriptor file(fd);
    struct stat st;
    if (::fstat(file.fd(), &st) != 0)
        fail(path, QStringLiteral("the file cannot be opened (%1).").arg(systemError(errno)));
    if (S_ISDIR(st.st_mode))
        fail(path, QStringLiteral("it is a folder, not a file."));
    if (!S_ISREG(st.st_mode))
        failSpecial(path, st.st_mode);
    if (st.st_size == 0)
        fail(path, QStringLiteral("the file is empty."));
    if (st.st_size > kFileLimitMiB << 20)
        failFileTooLarge(path, st.st_size);

    // One byte more than the size, to see a file that grew after the check.
    QByteArray bytes(qsizetype(st.st_size) + 1, Qt::Uninitialized);
    qsizetype total = 0;
    while (total < bytes.size()) {
        const ssize_t n = ::read(file.fd(), bytes.data() + total, size_t(bytes.size() - total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fail(path, QStringLiteral("the file cannot be read (%1).").arg(systemError(errno)));
        if (n == 0)
            break;
        total += n;
    }
    if (total > st.st_size)
        fail(path, QStringLiteral("the file changed while it was read."));
    bytes.truncate(total);
    return readPictureBytes(bytes, path);
}
