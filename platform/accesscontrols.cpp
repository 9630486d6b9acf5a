// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/accesscontrols.h"
#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>

// Gives push buttons, radio buttons, menus and menu items accessible interfaces of their own.
// controlFactory() picks one by class name; null leaves the object to Qt's other factories. An
// assistive tool's press or toggle is queued by doAction(), and the enabled state and
// blockedByModal() are tested both when it is asked for and when it runs, as either may change
// between. blockedByModal() is false for a null widget, without an active modal widget, or when
// the widget's window is that modal or descends from it. Menus also share one event filter that
// reports their highlighted item as the focus.
bool blockedByModal(const QWidget *widget)
{
    const QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !widget)
        return false;
    // A menu belongs to the window whose menu bar opened it.
    const QWidget *own = widget->window();
    // Climbs through nested popups: from a submenu to its menu and on to the window behind. A
    // popup without a parent stands for itself.
    while (own->windowType() == Qt::Popup && own->parentWidget())
        own = own->parentWidget()->window();
    // The walk goes past the window's own edge to its parents, so a dialog opened from the modal
    // one counts as part of it and is not blocked.
    for (const QWidget *w = own; w; w = w->parentWidget())
        if (w == modal)
            return false;
    return true;
}

namespace {

QString readable(QString caption)
{
    // The mnemonic mark would be read out as part of the name: "&Open" becomes "Open".
    caption.remove(QLatin1Char('&'));
    return caption.trimmed();
}

// A push button or a radio button.
class ButtonAccessible : public QAccessibleWidget
{
public:
    explicit ButtonAccessible(QAbstractButton *button)
        : QAccessibleWidget(button,
                            qobject_cast<QRadioButton *>(button) ? QAccessible::RadioButton : QAccessible::Button)
    {}

    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        // An accessible name set on the widget goes before the caption, which serves when there is
        // none.
        const QString name = widget()->accessibleName();
        return readable(name.isEmpty() ? button()->text() : name);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (button()->isCheckable()) {
            s.checkable = true;
            s.checked = button()->isChecked();
        }
        s.pressed = button()->isDown();
        return s;
    }
    QStringList actionNames() const override
    {
        QStringList names;
        // A disabled button offers neither press nor toggle; what the base class offers is listed
        // after them.
        if (widget()->isEnabled())
            names << (button()->isCheckable() ? toggleAction() : pressAction());
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        // Press and toggle both end in click(), whichever kind of button it is; other actions are
        // the base class's to handle.
        if (action != pressAction() && action != toggleAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (!widget()->isEnabled() || blockedByModal(widget()))
            return;
        // Run from the event loop, so a click that opens a dialog with a loop of its own does not
        // keep the caller waiting. The button may be gone, disabled or blocked by then, hence the
        // second round of tests.
        QTimer::singleShot(0, button(), [b = QPointer<QAbstractButton>(button())] {
            if (b && b->isEnabled() && !blockedByModal(b))
                b->click();
        });
    }
};

// An item of a menu, checkable or not; an item that opens a submenu is named by its title and
// has that submenu as its one child, as Qt's own menu items do.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    MenuItemAccessible(QAction *action, QMenu *menu) : m_action(action), m_menu(menu) {}

    // Both pointers turn null when their objects are destroyed, so an interface that outlives its
    // item or menu reports itself invalid.
    bool isValid() const override { return m_action && m_menu; }
    QObject *object() const override { return m_action; }
    QWindow *window() const override { return m_menu ? m_menu->windowHandle() : nullptr; }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast to the action base comes before the pointer turns into void*: with two base
        // classes their addresses differ, and the caller casts straight back to the action
        // interface.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_menu); }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && submenu() ? QAccessible::queryAccessibleInterface(submenu()) : nullptr;
    }
    int childCount() const override { return submenu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && submenu() && child->object() == submenu() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return readable(m_action->text());
        if (t == QAccessible::Accelerator)
            return m_action->shortcut().toString(QKeySequence::NativeText);
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        const QRect r = m_menu->actionGeometry(m_action);
        return QRect(m_menu->mapToGlobal(r.topLeft()), r.size());
    }
    // Qt's platform bridge (6.4) passes on no "checkable" state: an item with a check mark is a
    // check box, which says it can be ticked before it is.
    QAccessible::Role role() const override
    {
        if (m_action->isSeparator())
            return QAccessible::Separator;
        return m_action->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !m_menu->isVisible() || !m_action->isVisible();
        s.focusable = true;
        s.focused = m_menu->activeAction() == m_action;
        s.disabled = !m_action->isEnabled() || m_action->isSeparator();
        s.checkable = m_action->isCheckable();
        s.checked = m_action->isChecked();
        s.hasPopup = submenu() != nullptr;
        s.expanded = submenu() && submenu()->isVisible();
        return s;
    }

    QStringList actionNames() const override
    {
        if (!m_action->isEnabled() || m_action->isSeparator())
            return {};
        if (submenu())
            return {showMenuAction()};
        return {m_action->isCheckable() ? toggleAction() : pressAction()};
    }
    void doAction(const QString &action) override
    {
        const QString own = submenu() ? showMenuAction() : m_action->isCheckable() ? toggleAction() : pressAction();
        if ((action != own && action != pressAction()) || !m_action->isEnabled() || blockedByModal(m_menu))
            return;
        QTimer::singleShot(0, m_action, [a = m_action, menu = m_menu] {
            if (!a || !menu || !a->isEnabled() || blockedByModal(menu))
                return;
            // An item with a submenu opens it, as the mouse does; any other acts.
            if (a->menu()) {
                menu->setActiveAction(a);
                return;
            }
            menu->hide();
            a->trigger();
        });
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QMenu *submenu() const { return m_action ? m_action->menu() : nullptr; }

    QPointer<QAction> m_action;
    QPointer<QMenu> m_menu;
};

// A menu whose children are its actions, whatever role each item plays: Qt's own finds only
// plain items and separators, so a screen reader lost the checkable ones (index -1). When the
// menu bar switches from one menu to the next, the new menu's highlighted item is told as the
// focus once the menu is up; the bar's own events alone leave the last focus standing.
class MenuAccessible : public QAccessibleWidget
{
public:
    explicit MenuAccessible(QMenu *menu) : QAccessibleWidget(menu, QAccessible::PopupMenu)
    {
        // The menus share one filter object; installing it again on the same menu does not make it
        // run twice.
        menu->installEventFilter(focusTeller());
    }

    QMenu *menu() const { return static_cast<QMenu *>(widget()); }
    // As for Qt's own: a menu that drops from the menu bar (or from another menu) is the child
    // of the item that opens it.
    QAccessibleInterface *parent() const override
    {
        QAction *opener = menu()->menuAction();
        // The menu's own action may sit in several widgets. Those that are hidden, are this menu
        // itself or are neither a menu bar nor a menu are passed over; in the first that fits, the
        // child whose object is that action becomes the parent.
        for (QObject *owner : opener->associatedObjects()) {
            auto *bar = qobject_cast<QWidget *>(owner);
            if (bar == menu() || !bar || !bar->isVisible()
                || !(qobject_cast<QMenuBar *>(bar) || qobject_cast<QMenu *>(bar)))
                continue;
            if (QAccessibleInterface *barIface = QAccessible::queryAccessibleInterface(bar))
                for (int i = 0; i < barIface->childCount(); ++i)
                    if (QAccessibleInterface *item = barIface->child(i); item && item->object() == opener)
                        return item;
        }
        return QAccessibleWidget::parent();
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? readable(menu()->title()) : QAccessibleWidget::text(t);
    }
    // Separators and hidden items count too. child(), indexOfChild() and the focus event all use
    // positions in this same list, so leaving some out in one place would shift the others.
    int childCount() const override { return int(menu()->actions().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QAction *> actions = menu()->actions();
        return index >= 0 && index < actions.size() ? QAccessible::queryAccessibleInterface(actions.at(index))
                                                    : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(menu()->actions().indexOf(qobject_cast<QAction *>(child->object()))) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QAction *action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return action ? QAccessible::queryAccessibleInterface(action) : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        QAction *action = menu()->activeAction();
        return action ? QAccessible::queryAccessibleInterface(action) : nullptr;
    }

private:
    class FocusTeller : public QObject
    {
    public:
        FocusTeller()
        {
            // Switching menus, the window behind them takes the focus back for a moment, and
            // Qt tells that focus after the new menu's item.
            connect(qApp, &QGuiApplication::focusWindowChanged, this, [] {
                if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
                    tellLater(menu);
            });
        }

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show)
                if (auto *menu = qobject_cast<QMenu *>(watched))
                    tellLater(menu);
            return false;
        }

    private:
        static void tellLater(QMenu *menu)
        {
            // Waits for the event loop, so that the menu's highlight is settled and this focus
            // comes after the ones Qt tells itself. By then the menu may be gone, hidden or
            // without a highlighted item, and nothing is told.
            QTimer::singleShot(0, menu, [menu = QPointer<QMenu>(menu)] {
                if (!menu || !menu->isVisible() || !menu->activeAction() || !QAccessible::isActive())
                    return;
                QAccessibleEvent focus(menu, QAccessible::Focus);
                // The event is sent for the menu with a child index, which is resolved through
                // child() to the highlighted item.
                focus.setChild(int(menu->actions().indexOf(menu->activeAction())));
                QAccessible::updateAccessibility(&focus);
            });
        }
    };
    static FocusTeller *focusTeller()
    {
        // The application owns the filter and deletes it at its end; the QPointer then turns null,
        // and a later call makes a new one.
        static QPointer<FocusTeller> teller;
        if (!teller) {
            teller = new FocusTeller;
            teller->setParent(qApp);
        }
        return teller;
    }
};

QAccessibleInterface *controlFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("QMenu"))
        return new MenuAccessible(static_cast<QMenu *>(object));
    if (className == QLatin1String("QPushButton") || className == QLatin1String("QRadioButton"))
        return new ButtonAccessible(static_cast<QAbstractButton *>(object));
    if (className == QLatin1String("QAction")) {
        auto *action = static_cast<QAction *>(object);
        for (QObject *owner : action->associatedObjects())
            if (auto *menu = qobject_cast<QMenu *>(owner); menu && menu != action->menu())
                return new MenuItemAccessible(action, menu);
    }
    return nullptr;
}

} // namespace

// Qt asks the factory installed last first, so these interfaces take the place of its own for the
// classes named above.
void installControlAccessibility() { QAccessible::installFactory(controlFactory); }
