// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture area: a vector picture from the resources scaled to the area, a loaded image drawn
// centred at its own size, or nothing, in which case it is a transparent click target.
#include "platform/layer.h"
#include "platform/part.h"
#include <QImage>
#include <QString>
#include <utility>

class Picture : public Part
{
    Q_OBJECT
public:
    explicit Picture(QGraphicsItem *parent = nullptr);

    // A vector picture from the resources (":/gates/or2.svg"), drawn to fill the area.
    void setVector(const QString &resource);
    QString vector() const { return m_vector; }

    // A raster picture drawn centred and unscaled; a larger one is cut at the edges.
    void setImage(const QImage &image);
    const QImage &image() const;

    // The same for a raster picture in the resources, decoded only when it is first needed:
    // a window's design-time picture that is replaced before it is shown is never decoded.
    void setImageResource(const QString &resource);

    // Replaces the picture with the one in the file, only once it has loaded completely.
    // Throws std::runtime_error naming the file and the reason when it cannot be read.
    void loadFromFile(const QString &path);

    void clear();
    bool isEmpty() const { return m_vector.isEmpty() && image().isNull(); }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

    // What the picture shows, in words, for those who cannot see it.
    void setAlternativeText(const QString &text)
    {
        if (text == m_alternative)
            return;
        const QString before = std::exchange(m_alternative, text);
        emit accessibleTextChanged(before);
    }
    QString accessibleText() const override { return m_alternative; }

    void activate() override;

signals:
    // A press and a release of the left button inside the area.
    void clicked();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QString m_vector;
    mutable QImage m_image;
    mutable QString m_pendingImage; // a resource not decoded yet
    bool m_pressed = false;
    QString m_alternative;
};

// A vector resource rendered once per size and device pixel ratio, then reused.
QPixmap renderedVector(const QString &resource, QSize size, qreal dpr);
