#include "support/parts.h"
#include "platform/form.h"
#include <QTest>
#include <QWidget>

namespace {
QPoint within(const QRect &r, QPoint at) { return at == QPoint(-1, -1) ? QPoint(r.width() / 2, r.height() / 2) : at; }
}

QRect partGeometry(const Form *window, const char *name)
{
    return window->component<QWidget>(name)->geometry();
}

QObject *partAt(const Form *window, QPoint clientPos)
{
    return window->client()->childAt(clientPos);
}

void clickPart(Form *window, const char *name, Qt::MouseButton button, QPoint at)
{
    auto *w = window->component<QWidget>(name);
    QTest::mouseClick(w, button, {}, within(w->rect(), at));
}

void pressPart(Form *window, const char *name, Qt::MouseButton button, QPoint at)
{
    auto *w = window->component<QWidget>(name);
    QTest::mousePress(w, button, {}, within(w->rect(), at));
}
