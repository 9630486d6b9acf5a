// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/vectorpaint.h"
#include <QFont>
#include <QLineF>
#include <QPaintEngine>
#include <QPainter>
#include <cmath>

bool drawsVectors(const QPainter *painter)
{
    const QPaintEngine *engine = painter->paintEngine();
    // A painter that is not active has no engine, and counts as painting pixels.
    if (!engine)
        return false;
    switch (engine->type()) {
    case QPaintEngine::Raster:
    case QPaintEngine::OpenGL:
    case QPaintEngine::OpenGL2:
    case QPaintEngine::X11: return false;
    default: return true;
    }
}

qreal setDrawingFont(QPainter *painter, const QFont &font)
{
    const int stretch = font.stretch();
    // AnyStretch is 0 and would make the scale below 0, so it has to return here, with no scale
    // set.
    if (!drawsVectors(painter) || stretch == QFont::AnyStretch || stretch == QFont::Unstretched) {
        painter->setFont(font);
        return 1;
    }
    QFont whole = font;
    whole.setStretch(QFont::Unstretched);
    painter->setFont(whole);
    const qreal scale = stretch / 100.0;
    painter->scale(scale, 1);
    return scale;
}

void drawCrossHatch(QPainter *painter, const QRectF &bounds, const QColor &color)
{
    constexpr qreal kPitch = 8;
    const QPointF c = bounds.center();
    const qreal r = std::min(bounds.width(), bounds.height()) / 2;
    painter->save();
    // As wide across as the pattern's one pixel in each row.
    painter->setPen(QPen(color, std::sqrt(0.5)));
    // The lines x + sy = k for s = -1 and 1, k a multiple of the pitch, each cut to its chord of the circle.
    const qreal root2 = std::sqrt(2.0);
    for (const qreal s : {-1.0, 1.0}) {
        const QPointF normal = QPointF(1, s) / root2, along = QPointF(-s, 1) / root2;
        // The k of the line through the centre. Lines are counted from the painter's origin, not
        // from the circle.
        const qreal atCentre = c.x() + s * c.y();
        const int first = int(std::ceil((atCentre - r * root2) / kPitch)),
                  last = int(std::floor((atCentre + r * root2) / kPitch));
        for (int line = first; line <= last; ++line) {
            const qreal distance = (atCentre - line * kPitch) / root2;
            // A line that only touches the circle has no chord, and beyond that the root below
            // would be taken of a negative number.
            if (std::abs(distance) >= r)
                continue;
            const qreal half = std::sqrt(r * r - distance * distance);
            const QPointF foot = c - normal * distance;
            painter->drawLine(QLineF(foot - along * half, foot + along * half));
        }
    }
    painter->restore();
}
