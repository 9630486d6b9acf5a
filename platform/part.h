#pragma once
// A drawn part of a window: one light item of the window's scene with a designed rectangle, the
// role it plays in the drawing, and a name to be found by. It draws only inside its rectangle.
#include <QGraphicsObject>
#include <QRect>

class Part : public QGraphicsObject
{
    Q_OBJECT
    // The part it plays in a window's drawing ("wire", "led", ...), set by the design builder.
    Q_PROPERTY(QString role MEMBER m_role)
public:
    explicit Part(QGraphicsItem *parent = nullptr) : QGraphicsObject(parent) {}

    // The designed rectangle, in the coordinates of the window's client area.
    QRect geometry() const { return QRect(pos().toPoint(), m_size); }
    void setGeometry(const QRect &r);
    void setGeometry(int x, int y, int w, int h) { setGeometry(QRect(x, y, w, h)); }
    QRect rect() const { return QRect(QPoint(0, 0), m_size); }
    int x() const { return int(pos().x()); }
    int y() const { return int(pos().y()); }
    int width() const { return m_size.width(); }
    int height() const { return m_size.height(); }
    QSize size() const { return m_size; }
    void resize(int w, int h) { setGeometry(QRect(pos().toPoint(), QSize(w, h))); }

    QRectF boundingRect() const override { return QRectF(0, 0, m_size.width(), m_size.height()); }

    QString role() const { return m_role; }

    // What a screen reader reads for the part; empty for a part it passes over.
    virtual QString accessibleText() const { return {}; }

    // Whether the part is a stop of its window's keyboard chain: a part that reacts to the
    // mouse does, and so does a text marked as a tab stop.
    virtual bool takesKeyboard() const { return m_tabStop; }
    void setTabStop(bool tabStop) { m_tabStop = tabStop; }
    // What Space does on the part: the same signal the mouse gives.
    virtual void activate() {}

signals:
    // Its look has changed in a way that tells the state of a switch or an LED.
    void looksChanged();
    // What a screen reader reads for it has changed; `before` is what it read until now.
    void accessibleTextChanged(const QString &before);

private:
    QString m_role;
    bool m_tabStop = false;
    QSize m_size;
};
