// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tool of a circuit window (signal levels and the present row, the trace, the exercises, the
// export items, and what comes): what it adds to the window's context menu and where, what it
// adds to a part's name for a screen reader, what it does when the language changes, and which
// tools it turns off while it runs. The window builds its menu from its tools and keeps the
// rule of which excludes which in one place, so that a new tool joins without the others
// knowing of it.
#include "common/layer.h"
#include <QPoint>
#include <QString>
#include <optional>
#include <vector>

class Part;
class QAction;
class QMenu;

// An item of the drawing's context menu. The menu lists its items by order, lowest first; where
// two neighbours differ in the hundreds a separator stands between them.
struct ToolItem
{
    int order = 0;
    QAction *action = nullptr; // a submenu's menuAction() for a submenu
};

// What a tool is, for the rule of which excludes which.
enum class ToolKind { Signals, Trace, Propagation, Exercise, Export };

class Tool
{
public:
    virtual ToolKind toolKind() const = 0;

    // Its items, made when the menu is first made; `menu` is the parent of any submenu.
    virtual std::vector<ToolItem> menuItems(QMenu *menu) = 0;
    // The menu opens: at a right click on the drawing at `viewportPos`, or from the keyboard.
    virtual void menuOpening(std::optional<QPoint> viewportPos) { (void)viewportPos; }

    // What it adds to a switch's or LED's name for a screen reader ("would change A₁"); empty
    // for nothing.
    virtual QString note(const Part *part) const
    {
        (void)part;
        return {};
    }
    // Sets the texts it made again, in the present language.
    virtual void retranslate() {}

    // Whether it runs now, and which kinds of tool are off while it does (the window tells them
    // through setAllowed when it starts or ends).
    virtual bool runs() const { return false; }
    virtual std::vector<ToolKind> excludes() const { return {}; }
    virtual void setAllowed(bool allowed) { (void)allowed; }

protected:
    ~Tool() = default;
};
