#include "platform/picture.h"
#include "platform/picturefile.h"
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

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
