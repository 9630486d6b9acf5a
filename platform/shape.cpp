// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shape.h"
#include "platform/errorreport.h"
#include "platform/vectorpaint.h"
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

Shape::Shape(QGraphicsItem *parent) : Part(parent) {}

void Shape::setKind(Kind kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    update();
}

void Shape::setBrushColor(TColor color)
{
    if (m_brushColor == color)
        return;
    m_brushColor = color;
    update();
}

void Shape::setBrushStyle(Qt::BrushStyle style)
{
    if (m_brushStyle == style)
        return;
    m_brushStyle = style;
    update();
    emit looksChanged();
}

void Shape::setTop(int top)
{
    if (top == y())
        return;
    setPos(pos().x(), top);
    emit looksChanged();
}

void Shape::setPenWidth(int width)
{
    if (m_penWidth == width)
        return;
    m_penWidth = width;
    update();
}

// Whether a painter draws pixels one to one, without antialiasing: where a thin outline is just
// the pixels along the edge.
static bool drawnAsPixels(const QPainter *p)
{
    return !drawsVectors(p) && !p->testRenderHint(QPainter::Antialiasing)
           && p->worldTransform().type() <= QTransform::TxTranslate
           && p->worldTransform().dx() == int(p->worldTransform().dx())
           && p->worldTransform().dy() == int(p->worldTransform().dy()) && p->device()->devicePixelRatioF() == 1;
}

void Shape::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *)
{
    // The pen is drawn inside the bounds, as the outline of a shape of this size.
    const qreal inset = m_penWidth / 2.0;
    const QRectF r = boundingRect().adjusted(inset, inset, -inset, -inset);
    if (m_kind == Rectangle && m_penWidth == 0 && m_brushStyle == Qt::SolidPattern) {
        // Wires, rules, blades and knobs: the commonest part, a plain fill.
        p->fillRect(r, toQColor(m_brushColor));
        return;
    }
    if (m_kind == Rectangle && m_brushStyle == Qt::SolidPattern && drawnAsPixels(p)) {
        // Panels: the outline as four fills, which cover the pixels its stroke would, and the
        // inside as one; stroking the outline's path costs far more for the same pixels.
        const QRect b = boundingRect().toRect();
        const int w = m_penWidth;
        p->fillRect(b.adjusted(w, w, -w, -w), toQColor(m_brushColor));
        for (const QRect &edge :
             {QRect(b.left(), b.top(), b.width(), w), QRect(b.left(), b.bottom() - w + 1, b.width(), w),
              QRect(b.left(), b.top() + w, w, b.height() - 2 * w),
              QRect(b.right() - w + 1, b.top() + w, w, b.height() - 2 * w)})
            p->fillRect(edge, Qt::black);
        return;
    }
    p->save();
    if (m_kind == Circle)
        p->setRenderHint(QPainter::Antialiasing);
    if (m_brushStyle != Qt::SolidPattern) {
        // The hatch is drawn over white so that a dark LED reads as a light disc with lines.
        p->setPen(Qt::NoPen);
        p->setBrush(Qt::white);
        m_kind == Circle ? p->drawEllipse(r) : p->drawRect(r);
    }
    // Qt's SVG writer makes a pattern that its own renderer cannot resolve: vector output gets
    // the hatch of a dark LED as lines.
    const bool hatchAsLines = m_kind == Circle && m_brushStyle == Qt::DiagCrossPattern && drawsVectors(p);
    if (hatchAsLines)
        drawCrossHatch(p, r, toQColor(m_brushColor));
    if (m_penWidth > 0)
        p->setPen(QPen(Qt::black, m_penWidth));
    else
        p->setPen(Qt::NoPen);
    p->setBrush(hatchAsLines ? QBrush() : QBrush(toQColor(m_brushColor), m_brushStyle));
    m_kind == Circle ? p->drawEllipse(r) : p->drawRect(r);
    p->restore();
}

void Shape::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    runReported([this] { emit mouseDown(); });
}

void Shape::activate()
{
    runReported([this] { emit mouseDown(); });
}
