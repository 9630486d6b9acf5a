// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawn part of a window: one light item of the window's scene with a designed rectangle, the
// kind of part it is in the drawing, the parts the design builder links it to, and a name to be
// found by. It draws only inside its rectangle.
#include "platform/gatepins.h"
#include "platform/layer.h"
#include <QGraphicsObject>
#include <QRect>

class Part;
class Shape;
class StaticText;

// What a part is in a window's drawing. Its type() is QGraphicsItem::UserType + 1 + the kind.
enum class PartKind {
    Panel,
    Rule,
    Wire,
    Dot,
    Contact,
    Blade,
    Knob,
    Led,
    Bubble,
    Gate,
    ClickTarget,
    Picture,
    Text,
    Label,
    Memo
};

// What the design builder tells a part about itself and the parts it belongs with; beyond its
// designed top, a part has only the links of its kind.
struct PartLinks
{
    Shape *blade = nullptr;         // a click target: its switch's blade
    Shape *knob = nullptr;          // a click target: its switch's knob
    StaticText *lineName = nullptr; // a click target: the text that names its switch's line
    Part *target = nullptr;         // a blade: the click target of its switch
    int designedTop = 0;            // its designed top; a blade's top while the switch is open
    QString line;                   // an LED: the line it shows ("Y3")
    GateKind gate = GateKind::Or2;  // a gate: its kind, whose symbol has its pins
};

class Part : public QGraphicsObject
{
    Q_OBJECT
    // The part it plays in a window's drawing ("wire", "led", ...), set by the design builder
    // from the part's kind, for tests and tools outside the program.
    Q_PROPERTY(QString role MEMBER m_role)
public:
    explicit Part(QGraphicsItem *parent = nullptr) : QGraphicsObject(parent) {}

    static constexpr int typeOf(PartKind kind) { return UserType + 1 + int(kind); }
    int type() const override { return typeOf(m_kind); }
    PartKind partKind() const { return m_kind; }
    void setPartKind(PartKind kind) { m_kind = kind; }
    bool is(PartKind kind) const { return m_kind == kind; }

    const PartLinks &links() const { return m_links; }
    void setLinks(const PartLinks &links) { m_links = links; }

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

    // Whether the part is a stop of its window's keyboard chain, as the design builder says:
    // a switch, a pressable LED, a text to be read.
    bool takesKeyboard() const { return m_tabStop; }
    void setTabStop(bool tabStop) { m_tabStop = tabStop; }
    // What Space does on the part: the same signal the mouse gives.
    virtual void activate() {}
    // Measures a text part against its box, once its window is about to be shown.
    virtual void fitText() {}
    // The width its text needs on its lines at the least stretch: more than its width when the
    // text cannot fit its box condensed. A part without text, or with a wrapped text, needs its width.
    virtual int neededWidth() const { return width(); }

signals:
    // Its look has changed in a way that tells the state of a switch or an LED.
    void looksChanged();
    // What a screen reader reads for it has changed; `before` is what it read until now.
    void accessibleTextChanged(const QString &before);

private:
    QString m_role;
    PartKind m_kind = PartKind::Panel;
    PartLinks m_links;
    bool m_tabStop = false;
    QSize m_size;
};
