// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/accesscontrols.h"
#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>

bool blockedByModal(const QWidget *widget)
{
    const QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !widget)
        return false;
    // A menu belongs to the window whose menu bar opened it.
    const QWidget *own = widget->window();
    while (own->windowType() == Qt::Popup && own->parentWidget())
        own = own->parentWidget()->window();
    for (const QWidget *w = own; w; w = w->parentWidget())
        if (w == modal)
            return false;
    return true;
}

namespace {

QString readable(QString caption)
{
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
        if (widget()->isEnabled())
            names << (button()->isCheckable() ? toggleAction() : pressAction());
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action != pressAction() && action != toggleAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (!widget()->isEnabled() || blockedByModal(widget()))
            return;
        QTimer::singleShot(0, button(), [b = QPointer<QAbstractButton>(button())] {
            if (b && b->isEnabled() && !blockedByModal(b))
                b->click();
        });
    }
};

// An item of a menu that opens no menu of its own, checkable or not.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    MenuItemAccessible(QAction *action, QMenu *menu) : m_action(action), m_menu(menu) {}

    bool isValid() const override { return m_action && m_menu; }
    QObject *object() const override { return m_action; }
    QWindow *window() const override { return m_menu ? m_menu->windowHandle() : nullptr; }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_menu); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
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
        return s;
    }

    QStringList actionNames() const override
    {
        if (!m_action->isEnabled() || m_action->isSeparator())
            return {};
        return {m_action->isCheckable() ? toggleAction() : pressAction()};
    }
    void doAction(const QString &action) override
    {
        if ((action != pressAction() && action != toggleAction()) || !m_action->isEnabled() || blockedByModal(m_menu))
            return;
        QTimer::singleShot(0, m_action, [a = m_action, menu = m_menu] {
            if (!a || !menu || !a->isEnabled() || blockedByModal(menu))
                return;
            menu->hide();
            a->trigger();
        });
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QAction> m_action;
    QPointer<QMenu> m_menu;
};

QAccessibleInterface *controlFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("QPushButton") || className == QLatin1String("QRadioButton"))
        return new ButtonAccessible(static_cast<QAbstractButton *>(object));
    if (className == QLatin1String("QAction")) {
        auto *action = static_cast<QAction *>(object);
        if (action->menu())
            return nullptr;
        for (QObject *owner : action->associatedObjects())
            if (auto *menu = qobject_cast<QMenu *>(owner))
                return new MenuItemAccessible(action, menu);
    }
    return nullptr;
}

} // namespace

void installControlAccessibility() { QAccessible::installFactory(controlFactory); }
