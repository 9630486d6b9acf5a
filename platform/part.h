// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawn part of a window: one light item of the window's scene with a designed rectangle, the
// kind of part it is in the drawing, the parts the design builder links it to, and a name to be
// found by. It draws only inside its rectangle.
#include "platform/gatepins.h"
#include "platform/layer.h"
#include <QGraphicsObject>
#include <QRect>
#include <variant>

class Part;
class Shape;
class StaticText;

// What a component of a window's design is; the drawn kinds come first, and a part's type()
// is QGraphicsItem::UserType + 1 + its kind. The controls (Button on) are widgets, not parts.
enum class PartKind {
    Panel,       // rectangle with a 1 px black outline (white or cream)
    Rule,        // a thin black line in a table
    Wire,        // a black bar 3 px thick
    Dot,         // a junction dot, black circle 12 x 12
    Contact,     // a switch contact, black circle 12 x 12
    Blade,       // a switch blade, black bar
    Knob,        // a switch knob, black bar
    Led,         // a circle 50 x 50 in its design colour
    Bubble,      // an inversion bubble: white circle, 2 px black outline
    Gate,        // a gate picture from the resources
    ClickTarget, // a transparent picture that reports clicks
    Picture,     // a picture area, with an optional raster picture from the resources
    Text,        // static text
    Label,       // label
    Memo,        // read-only one-line memo
    Button,      // push button
    Radio,       // radio button
    Menu,        // a menu of the window's menu bar
    MenuItem,    // an item of the last menu
};

// The links the design builder gives a part of each kind to the parts it belongs with; a part
// of another kind has none, and asking it gives nullptr.
struct TargetLinks // a click target
{
    Shape *blade = nullptr;         // its switch's blade
    Shape *knob = nullptr;          // and knob
    StaticText *lineName = nullptr; // the text that names its switch's line
};
struct BladeLinks
{
    Part *target = nullptr; // the click target of its switch
};
struct LedLinks
{
    StaticText *lineName = nullptr; // the text that names the line it shows
};
struct GateLinks
{
    GateKind gate = GateKind::Or2; // its kind, whose symbol has its pins
};
struct WireLinks
{
    bool rail = false; // the supply rail
};
using PartLinks = std::variant<std::monostate, TargetLinks, BladeLinks, LedLinks, GateLinks, WireLinks>;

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

    // The links of its kind: links<TargetLinks>() of a click target; nullptr for any other.
    template <class L>
    const L *links() const
    {
        return std::get_if<L>(&m_links);
    }
    void setLinks(const PartLinks &links) { m_links = links; }
    // Its top as designed: a blade's top while its switch is open.
    int designedTop() const { return m_designedTop; }
    void setDesignedTop(int top) { m_designedTop = top; }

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

signals:
    // Its look has changed in a way that tells the state of a switch or an LED.
    void looksChanged();
    // What a screen reader reads for it has changed; `before` is what it read until now.
    void accessibleTextChanged(const QString &before);

private:
    QString m_role;
    PartKind m_kind = PartKind::Panel;
    PartLinks m_links;
    int m_designedTop = 0;
    bool m_tabStop = false;
    QSize m_size;
};
