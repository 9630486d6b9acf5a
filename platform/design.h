// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Design data: a window's look as a table of components, and the one builder that makes
// the drawn parts and the controls from it. Each component gets its name as objectName; unnamed ones get a name
// from their role and their place in the table ("wire12").
#include "platform/colors.h"
#include "platform/gates.h"
#include "platform/layer.h"
#include "platform/part.h"
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSize>
#include <QString>
#include <stdexcept>
#include <vector>

class QMainWindow;
class QWidget;

namespace design {

using Kind = PartKind;

enum Style : unsigned {
    Plain = 0,
    Bold = 1u << 0,
    Italic = 1u << 1,
    Underline = 1u << 2,
    Centered = 1u << 3,     // horizontal centring of a text
    NoWrap = 1u << 4,       // a static text that does not wrap at word boundaries
    Checked = 1u << 5,      // radio button checked, menu item checked
    Checkable = 1u << 6,    // a menu item with a check mark
    TabStop = 1u << 7,      // a part the keyboard reaches: a text to be read, an LED to press
    TableHeading = 1u << 8, // a label of a table's heading row: it names the column below it
    TableCell = 1u << 9,    // a label in a table's body; the rows are read from the top down
    Rail = 1u << 10,        // the wire that is the supply rail
};

inline constexpr TColor kDefaultColor = 0xFFFFFFFFu;

struct Item
{
    Kind kind = Kind::Panel;
    const char *name = nullptr;
    int x = 0, y = 0, w = 0, h = 0;
    const char *text = nullptr; // caption, UTF-8; for Picture a resource path
    int fontPx = 0;             // 0: the window's font
    unsigned style = Plain;
    TColor color = kDefaultColor; // brush of a shape, colour of a text
    GateKind gate = GateKind::Or2;
    const char *blade = nullptr; // a click target: the blade and the knob of its switch
    const char *knob = nullptr;
};

using Table = std::vector<Item>;

// clang-format off
// Shorthands that read like the drawing.
inline Item panel(int x, int y, int w, int h, TColor color = clWhite) { return {Kind::Panel, nullptr, x, y, w, h, nullptr, 0, Plain, color}; }
inline Item rule(int x, int y, int w, int h = 1) { return {Kind::Rule, nullptr, x, y, w, h}; }
inline Item wire(int x, int y, int w, int h) { return {Kind::Wire, nullptr, x, y, w, h}; }
// A horizontal wire from x, length w, with its top at y; a vertical one from y, length h, left at x.
inline Item hwire(int x, int y, int w) { return wire(x, y, w, 3); }
inline Item vwire(int x, int y, int h) { return wire(x, y, 3, h); }
// The supply rail: a vertical wire from y, length h.
inline Item rail(int x, int y, int h) { return {Kind::Wire, nullptr, x, y, 3, h, nullptr, 0, Rail}; }
inline Item dot(int x, int y) { return {Kind::Dot, nullptr, x, y, 12, 12}; }
inline Item contact(int x, int y) { return {Kind::Contact, nullptr, x, y, 12, 12}; }
inline Item blade(const char *name, int x, int y) { return {Kind::Blade, name, x, y, 40, 6}; }
inline Item knob(const char *name, int x, int y) { return {Kind::Knob, name, x, y, 6, 15}; }
// An LED and the text that names the line it shows ("stY3"); one marked TabStop is pressed by the user.
inline Item led(const char *name, const char *lineName, int x, int y, TColor color, unsigned style = Plain)
{
    return {Kind::Led, name, x, y, 50, 50, lineName, 0, style, color};
}
inline Item bubble(int x, int y, int size) { return {Kind::Bubble, nullptr, x, y, size, size}; }
inline Item gate(const char *name, GateKind kind, int x, int y)
{
    const QSize s = gateSymbol(kind).size;
    return {Kind::Gate, name, x, y, s.width(), s.height(), nullptr, 0, Plain, kDefaultColor, kind};
}
// A click target over a switch: its blade and knob, and the text that names the switch's line
// ("stY3"). The keyboard reaches every switch.
inline Item target(const char *name, int x, int y, const char *lineName, const char *blade, const char *knob)
{
    return {Kind::ClickTarget, name, x, y, 46, 35, lineName, 0, TabStop, kDefaultColor, GateKind::Or2, blade, knob};
}
inline Item picture(const char *name, int x, int y, int w, int h, const char *resource = nullptr) { return {Kind::Picture, name, x, y, w, h, resource}; }
inline Item text(const char *name, int x, int y, int w, int h, const char *caption, int fontPx = 0,
                 unsigned style = Plain, TColor color = kDefaultColor)
{
    return {Kind::Text, name, x, y, w, h, caption, fontPx, style, color};
}
inline Item label(const char *name, int x, int y, int w, int h, const char *caption, int fontPx = 0,
                  unsigned style = Plain, TColor color = kDefaultColor)
{
    return {Kind::Label, name, x, y, w, h, caption, fontPx, style, color};
}
inline Item memo(const char *name, int x, int y, int w, int h, const char *caption) { return {Kind::Memo, name, x, y, w, h, caption}; }
inline Item button(const char *name, int x, int y, int w, int h, const char *caption) { return {Kind::Button, name, x, y, w, h, caption}; }
inline Item radio(const char *name, int x, int y, int w, int h, const char *caption, unsigned style = Plain) { return {Kind::Radio, name, x, y, w, h, caption, 0, style}; }
inline Item menu(const char *name, const char *caption) { return {Kind::Menu, name, 0, 0, 0, 0, caption}; }
inline Item menuItem(const char *name, const char *caption, unsigned style = Plain) { return {Kind::MenuItem, name, 0, 0, 0, 0, caption, 0, style}; }
// clang-format on

// The role of a built component, kept as its "role" property: "panel", "wire", "dot", ...
const char *roleName(Kind kind);

// The built components by name: widgets, menus, their actions and the menu bar.
using Components = QHash<QByteArray, QObject *>;

// Creates the components of the table on the client area, and the menus on the window's menu
// bar, in table order (later components are drawn over earlier ones). The drawn parts are items
// of one scene, found under their names like the controls; the view that shows them is "view".
Components build(QMainWindow *window, QWidget *client, QSize clientSize, const Table &table);

// A built component by name; a missing one is an error, never a silent null. So is a second
// component of a name when the table is built.
template <class T>
T *find(const Components &components, const char *name)
{
    T *found = qobject_cast<T *>(components.value(QByteArray::fromRawData(name, int(qstrlen(name)))));
    if (!found)
        throw std::runtime_error(std::string("The window has no component named ") + name + ".");
    return found;
}

} // namespace design
