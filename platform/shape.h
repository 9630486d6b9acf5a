// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A rectangle or circle drawn with a brush and a black pen: wires, dots, panels, blades and LEDs.
#include "platform/colors.h"
#include "platform/layer.h"
#include "platform/part.h"

class Shape : public Part
{
    Q_OBJECT
public:
    enum Kind { Rectangle, Circle };

    explicit Shape(QGraphicsItem *parent = nullptr);

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);

    TColor brushColor() const { return m_brushColor; }
    void setBrushColor(TColor color);

    // Qt::SolidPattern, or Qt::DiagCrossPattern for a dark LED.
    Qt::BrushStyle brushStyle() const { return m_brushStyle; }
    void setBrushStyle(Qt::BrushStyle style);

    int penWidth() const { return m_penWidth; }
    void setPenWidth(int width);

    // Moves the shape vertically; left, width and height stay.
    void setTop(int top);
    int top() const { return y(); }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

    void activate() override;

signals:
    // A press of any mouse button on the shape (only shapes that take the mouse get one).
    void mouseDown();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    Kind m_kind = Rectangle;
    TColor m_brushColor = clWhite;
    Qt::BrushStyle m_brushStyle = Qt::SolidPattern;
    int m_penWidth = 1;
};
