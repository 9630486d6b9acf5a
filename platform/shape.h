#pragma once
// A rectangle or circle drawn with a brush and a black pen: wires, dots, panels, blades and LEDs.
#include "platform/colors.h"
#include <QWidget>

class Shape : public QWidget
{
    Q_OBJECT
    // The part it plays in a window's drawing ("wire", "led", ...), set by the design builder.
    // Declared, so that setting it is a member write rather than a new dynamic property.
    Q_PROPERTY(QString role MEMBER m_role)
public:
    enum Kind { Rectangle, Circle };

    explicit Shape(QWidget *parent = nullptr);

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
    void setTop(int top) { move(x(), top); }
    int top() const { return y(); }

signals:
    void mouseDown();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString m_role;
    Kind m_kind = Rectangle;
    TColor m_brushColor = clWhite;
    Qt::BrushStyle m_brushStyle = Qt::SolidPattern;
    int m_penWidth = 1;
};
