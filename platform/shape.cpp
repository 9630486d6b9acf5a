#include "platform/shape.h"
#include <QMouseEvent>
#include <QPainter>

Shape::Shape(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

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
}

void Shape::setPenWidth(int width)
{
    if (m_penWidth == width)
        return;
    m_penWidth = width;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor brush = toQColor(m_brushColor);
    // The pen is drawn inside the bounds, as the outline of a shape of this size.
    const qreal inset = m_penWidth / 2.0;
    const QRectF r = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (m_kind == Circle)
        p.setRenderHint(QPainter::Antialiasing);
    if (m_brushStyle != Qt::SolidPattern) {
        // The hatch is drawn over white so that a dark LED reads as a light disc with lines.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        m_kind == Circle ? p.drawEllipse(r) : p.drawRect(r);
    }
    if (m_penWidth > 0)
        p.setPen(QPen(Qt::black, m_penWidth));
    else
        p.setPen(Qt::NoPen);
    p.setBrush(QBrush(brush, m_brushStyle));
    m_kind == Circle ? p.drawEllipse(r) : p.drawRect(r);
}

void Shape::mousePressEvent(QMouseEvent *event)
{
    // A press with any mouse button is a mouse-down.
    emit mouseDown();
    QWidget::mousePressEvent(event);
}
