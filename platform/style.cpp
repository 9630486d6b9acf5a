/*
 * Hands out a tool bar's extension arrow as an icon made on demand, and passes other requests to
 * the base class.
 */
#include "platform/style.h"
#include "platform/lazyicon.h"
#include <QPointer>
#include <QWidget>

Style::Style(const QString &key) : QProxyStyle(key) {}

QIcon Style::standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const
{
    if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(which, option, widget);
    // Held weakly, as the icon can outlive both; option may be gone by then and is left out.
    const QPointer<QStyle> base = baseStyle();
    const QPointer<QWidget> owner = const_cast<QWidget *>(widget);
    return lazyIcon([base, owner, which] { return base ? base->standardIcon(which, nullptr, owner) : QIcon(); });
}
