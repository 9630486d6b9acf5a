// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/overlays.h"
#include "platform/shape.h"
#include <QPainter>
#include <algorithm>

// Draws the overlay parts of an exercise: a disc over an LED, a ringed tick or cross round an
// answer, and a dashed outline round a net. Each constructor fixes geometry, stacking and name and
// declines the mouse. After that only the disc changes: its setters switch it between a prediction
// and a level and ask for a repaint. It reads its LED's colour while painting, so the LED must
// outlive it.
Cover::Cover(const Shape *led) : m_led(led), m_pen(std::max(1, led->penWidth()))
{
    // A pixel beyond the LED, so that no edge of it shows through the cover's.
    setGeometry(led->geometry().adjusted(-1, -1, 1, 1));
    setZValue(led->zValue());
    // A press goes through to the LED, which takes it as it takes any press.
    setAcceptedMouseButtons(Qt::NoButton);
    setObjectName(led->objectName() + QStringLiteral("Cover"));
}

void Cover::setPrediction(int p)
{
    m_level = false;
    m_prediction = p;
    update();
}

void Cover::setLevel(bool high)
{
    // m_high can be left over from before a prediction, so it counts only while m_level is set:
    // High, a prediction, then High again must repaint.
    if (m_level && m_high == high)
        return;
    m_level = true;
    m_high = high;
    update();
}

void Cover::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(Qt::NoPen);
    p->setBrush(Qt::white);
    p->drawEllipse(boundingRect());
    // Takes back the extra pixel and half the pen, since a stroke straddles its path. For a 20 px
    // LED with a 2 px pen the cover is 22 px, the inset 2 and the path 18, so the stroke ends at
    // 20.
    const qreal inset = 1 + m_pen / 2.0;
    const QRectF r = boundingRect().adjusted(inset, inset, -inset, -inset);
    if (m_level) {
        // The LED as the faulty circuit would light it, in the colour it has now.
        p->setPen(QPen(Qt::black, m_pen));
        p->setBrush(QBrush(toQColor(m_led->brushColor()), m_high ? Qt::SolidPattern : Qt::DiagCrossPattern));
        p->drawEllipse(r);
        p->restore();
        return;
    }
    p->setPen(QPen(Qt::black, m_pen));
    p->setBrush(toQColor(kCoverColor));
    p->drawEllipse(r);
    QFont f = p->font();
    f.setPixelSize(int(height() * 0.5));
    f.setBold(true);
    p->setFont(f);
    p->drawText(r, Qt::AlignCenter, m_prediction < 0 ? QStringLiteral("?") : QString::number(m_prediction));
    p->restore();
}

Mark::Mark(const QRect &around, bool right, const Part *of, bool badgeLeft)
    : m_right(right), m_badgeLeft(badgeLeft), m_of(of)
{
    // Leaves 4 px on each side of the longer dimension, and kBadge more around the ring for the
    // badge: a 20 px LED gives a 28 px ring in a 46 px item.
    const int d = std::max(around.width(), around.height()) + 8;
    m_ring = QRectF(kBadge, kBadge, d, d);
    setGeometry(QRect(around.center().x() - d / 2 - kBadge, around.center().y() - d / 2 - kBadge, d + 2 * kBadge,
                      d + 2 * kBadge));
    setAcceptedMouseButtons(Qt::NoButton);
    setZValue(2);
    setObjectName(of->objectName() + (right ? QStringLiteral("Right") : QStringLiteral("Wrong")));
}

void Mark::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setBrush(Qt::NoBrush);
    p->setPen(QPen(Qt::black, 2, m_right ? Qt::SolidLine : Qt::DashLine));
    p->drawEllipse(m_ring);
    // The sign sits on a white badge on the ring.
    const qreal side = m_badgeLeft ? -1 : 1;
    // 0.7071 is cos 45°, which puts the badge's centre on the ring; negative y is up.
    const QPointF c = m_ring.center() + QPointF(side * m_ring.width() / 2 * 0.7071, -m_ring.height() / 2 * 0.7071);
    const qreal r = kBadge - 1;
    p->setPen(QPen(Qt::black, 1.5));
    p->setBrush(Qt::white);
    p->drawEllipse(c, r, r);
    p->setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const qreal s = r * 0.55;
    if (m_right) {
        const QPointF tick[] = {c + QPointF(-s, 0), c + QPointF(-s / 3, s * 0.8), c + QPointF(s, -s * 0.7)};
        p->drawPolyline(tick, 3);
    } else {
        p->drawLine(c + QPointF(-s, -s), c + QPointF(s, s));
        p->drawLine(c + QPointF(-s, s), c + QPointF(s, -s));
    }
    p->restore();
}

NetOutline::NetOutline(const std::vector<QRectF> &pieces)
{
    QRectF all;
    for (const QRectF &r : pieces)
        all = all.united(r.adjusted(-4, -4, 4, 4));
    // Must come before the loop below, which uses pos() to bring the pieces into item coordinates.
    setGeometry(all.toAlignedRect());
    for (const QRectF &r : pieces)
        m_path.addRect(r.adjusted(-4, -4, 4, 4).translated(-pos()));
    // Merges overlapping pieces, so that no dashes cross the inside where wires and dots meet.
    m_path = m_path.simplified();
    setAcceptedMouseButtons(Qt::NoButton);
    setZValue(2);
    setObjectName(QStringLiteral("faultOutline"));
}

void NetOutline::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *)
{
    p->save();
    p->setPen(QPen(toQColor(kOutlineColor), 2, Qt::DashLine));
    p->setBrush(Qt::NoBrush);
    p->drawPath(m_path);
    p->restore();
}
