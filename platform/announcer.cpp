// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/announcer.h"
#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>
#include <QWindow>

namespace {

class AnnouncerAccessible : public QAccessibleObject
{
public:
    explicit AnnouncerAccessible(Announcer *announcer) : QAccessibleObject(announcer) {}

    Announcer *announcer() const { return static_cast<Announcer *>(object()); }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(announcer()->parent());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        // Shown for the moment it is spoken: a screen reader's review of the window passes it
        // by, as its words are soon out of date.
        s.invisible = true;
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? announcer()->text() : QString();
    }
    // Where its owner is on the screen.
    QRect rect() const override
    {
        const auto *widget = qobject_cast<const QWidget *>(announcer()->parent());
        return widget ? QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()) : QRect();
    }
    QWindow *window() const override
    {
        const auto *widget = qobject_cast<const QWidget *>(announcer()->parent());
        return widget && widget->window() ? widget->window()->windowHandle() : nullptr;
    }
};

QAccessibleInterface *announcerFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("Announcer"))
        return new AnnouncerAccessible(static_cast<Announcer *>(object));
    return nullptr;
}

} // namespace

Announcer::Announcer(QObject *owner) : QObject(owner)
{
    static const bool installed = [] {
        QAccessible::installFactory(announcerFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("announcer"));
}

void Announcer::say(const QString &text)
{
    m_text = text;
    if (!QAccessible::isActive() || text.isEmpty())
        return;
    // Shown again with each message: that is the event a screen reader speaks a notification at.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
