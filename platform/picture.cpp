// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picture.h"
#include "platform/errorreport.h"
#include "platform/picturefile.h"
#include "platform/vectorpaint.h"
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <cmath>

QPixmap renderedVector(const QString &resource, QSize size, qreal dpr)
{
    // Qt's shared pixmap cache, bounded, so that a window scaled to many sizes in turn does not
    // keep a picture of every size.
    const QString key =
        QStringLiteral("kelvaro:%1@%2x%3@%4").arg(resource).arg(size.width()).arg(size.height()).arg(dpr);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QPixmap(size * dpr);
    pixmap.fill(Qt::transparent);
    {
        QSvgRenderer renderer(resource);
        QPainter p(&pixmap);
        renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size * dpr)));
    }
    pixmap.setDevicePixelRatio(dpr);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

Picture::Picture(QGraphicsItem *parent) : Part(parent) {}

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

void Picture::loadFromFile(const QString &path) { setImage(readPictureFile(path)); }

void Picture::clear()
{
    m_vector.clear();
    m_image = QImage();
    m_pendingImage.clear();
    update();
}

void Picture::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!m_vector.isEmpty() && drawsVectors(p)) {
        // Vector output keeps the gate a vector.
        QSvgRenderer(m_vector).render(p, QRectF(rect()));
        return;
    }
    if (!m_vector.isEmpty()) {
        // Rendered for the pixels it will cover, so it stays crisp on any screen and at any scale.
        const QTransform t = p->worldTransform();
        const qreal scale = p->device()->devicePixelRatioF() * qMax(std::abs(t.m11()), std::abs(t.m22()));
        p->drawPixmap(QPointF(0, 0), renderedVector(m_vector, size(), scale));
        return;
    }
    if (image().isNull())
        return;
    const QSize s = image().deviceIndependentSize().toSize();
    p->save();
    p->setClipRect(rect(), Qt::IntersectClip);
    p->drawImage(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), image());
    p->restore();
}

void Picture::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void Picture::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // A click is a press and a release inside the area, as the platform's controls count it.
    const bool click = m_pressed && event->button() == Qt::LeftButton && boundingRect().contains(event->pos());
    m_pressed = false;
    event->accept();
    if (click)
        runReported([this] { emit clicked(); });
}

void Picture::activate()
{
    runReported([this] { emit clicked(); });
}
