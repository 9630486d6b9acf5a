#include "platform/picturefile.h"
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <stdexcept>

namespace {
// A picture with more pixels than this is refused before it is decoded.
constexpr int kAllocationLimitMB = 64;
}

QImage readPictureFile(const QString &path)
{
    auto fail = [&](const QString &reason) {
        throw std::runtime_error(
            QStringLiteral("Cannot read the picture \"%1\": %2").arg(path, reason).toStdString());
    };
    const QFileInfo info(path);
    if (!info.exists())
        fail(QStringLiteral("the file does not exist."));
    if (info.isDir())
        fail(QStringLiteral("it is a folder, not a file."));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("the file cannot be opened (%1).").arg(file.errorString()));
    if (file.size() == 0)
        fail(QStringLiteral("the file is empty."));

    // The reader is chosen by the file's extension alone: a PNG named .jpg is not a JPEG.
    const QByteArray format = info.suffix().toLower().toLatin1();
    const bool jpeg = format == "jpg" || format == "jpeg";
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(kAllocationLimitMB);
    if (!reader.canRead())
        fail(jpeg ? QStringLiteral("it is not a JPEG picture.")
                  : QStringLiteral("it is not a picture in the %1 format.").arg(QString::fromLatin1(format)));
    if (jpeg) {
        // The JPEG decoder fills a cut-off file with grey and calls it a picture; a whole file
        // ends with the end-of-image marker (a few padding bytes after it are tolerated).
        file.seek(qMax<qint64>(0, file.size() - 32));
        if (!file.read(32).contains(QByteArray("\xFF\xD9", 2)))
            fail(QStringLiteral("the JPEG data is incomplete (the file is truncated)."));
        file.seek(0);
    }
    // Refuse a picture whose header declares more than the limit before anything is decoded.
    const QSize declared = reader.size();
    if (declared.isValid() && qint64(declared.width()) * declared.height() * 4 > qint64(kAllocationLimitMB) << 20)
        fail(QStringLiteral("the picture is too large (%1 x %2 pixels; the limit is %3 MB).")
                 .arg(declared.width()).arg(declared.height()).arg(kAllocationLimitMB));
    const QImage image = reader.read();
    if (image.isNull()) {
        QString reason = reader.errorString();
        if (!reason.endsWith('.'))
            reason += '.';
        fail(reason);
    }
    return image;
}

