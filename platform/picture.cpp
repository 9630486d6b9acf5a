#include "platform/picture.h"
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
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

QPixmap renderedVector(const QString &resource, QSize size, qreal dpr)
{
    static QHash<QString, QPixmap> cache;
    const QString key = QStringLiteral("%1@%2x%3@%4")
                            .arg(resource).arg(size.width()).arg(size.height()).arg(dpr);
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    QPixmap pixmap(size * dpr);
    pixmap.fill(Qt::transparent);
    {
        QSvgRenderer renderer(resource);
        QPainter p(&pixmap);
        renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size * dpr)));
    }
    pixmap.setDevicePixelRatio(dpr);
    cache.insert(key, pixmap);
    return pixmap;
}

Picture::Picture(QWidget *parent) : QWidget(parent) {}

void Picture::setVector(const QString &resource)
{
    m_vector = resource;
    m_image = QImage();
    m_pendingImage.clear();
    update();
}

void Picture::setImage(const QImage &image)
{
    m_vector.clear();
    m_image = image;
    m_pendingImage.clear();
    update();
}

void Picture::setImageResource(const QString &resource)
{
    setImage(QImage());
    m_pendingImage = resource;
}

const QImage &Picture::image() const
{
    if (!m_pendingImage.isEmpty()) {
        m_image = QImage(m_pendingImage);
        m_pendingImage.clear();
    }
    return m_image;
}

void Picture::loadFromFile(const QString &path)
{
    setImage(readPictureFile(path));
}

void Picture::clear()
{
    m_vector.clear();
    m_image = QImage();
    m_pendingImage.clear();
    update();
}

void Picture::paintEvent(QPaintEvent *)
{
    if (isEmpty())
        return;
    QPainter p(this);
    if (!m_vector.isEmpty()) {
        p.drawPixmap(0, 0, renderedVector(m_vector, size(), devicePixelRatioF()));
        return;
    }
    const QSize s = image().deviceIndependentSize().toSize();
    p.setClipRect(rect());
    p.drawImage(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), image());
}

void Picture::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void Picture::mouseReleaseEvent(QMouseEvent *event)
{
    // A click is a press and a release inside the area, as the platform's controls count it.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}
