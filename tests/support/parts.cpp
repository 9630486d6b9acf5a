// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/parts.h"
#include "platform/form.h"
#include "platform/part.h"
#include "platform/sceneview.h"
#include "platform/shape.h"
#include <QApplication>
#include <QContextMenuEvent>
#include <QGraphicsScene>
#include <QMenu>
#include <QTest>
#include <QWidget>

namespace {

QPoint within(QSize size, QPoint at) { return at == QPoint(-1, -1) ? QPoint(size.width() / 2, size.height() / 2) : at; }

// A widget gets a press alone when asked for one; a drawn part always gets the release too.
enum class Mouse { Click, Press };

void use(Form *window, const char *name, Qt::MouseButton button, QPoint at, Mouse how)
{
    QObject *o = window->component<QObject>(name);
    if (auto *w = qobject_cast<QWidget *>(o)) {
        const QPoint p = within(w->size(), at);
        how == Mouse::Click ? QTest::mouseClick(w, button, {}, p) : QTest::mousePress(w, button, {}, p);
        return;
    }
    // A drawn part takes the mouse as the user gives it: on the view, at the part's place,
    // where whatever lies on top there gets it.
    auto *part = qobject_cast<Part *>(o);
    QWidget *viewport = window->view()->viewport();
    const QPoint p = window->view()->mapFromScene(part->mapToScene(QPointF(within(part->size(), at))));
    // A part that acts on the press still gets the release that a hand always makes after it,
    // which ends its hold on the mouse.
    QTest::mousePress(viewport, button, {}, p);
    QTest::mouseRelease(viewport, button, {}, p);
}

} // namespace

QRect partGeometry(const Form *window, const char *name)
{
    QObject *o = window->component<QObject>(name);
    if (auto *w = qobject_cast<QWidget *>(o))
        return w->geometry();
    return qobject_cast<Part *>(o)->geometry();
}

std::vector<Part *> drawnParts(const Form *window)
{
    std::vector<Part *> parts;
    for (QGraphicsItem *item : window->view()->scene()->items(Qt::AscendingOrder))
        if (auto *p = qobject_cast<Part *>(item->toGraphicsObject()))
            parts.push_back(p);
    return parts;
}

QObject *partAt(const Form *window, QPoint clientPos)
{
    // Controls lie over the drawing.
    QWidget *w = window->client()->childAt(clientPos);
    const SceneView *view = window->view();
    if (w && w != view && w != view->viewport())
        return w;
    for (QGraphicsItem *item : view->items(view->mapFromParent(clientPos)))
        if (item->acceptedMouseButtons() != Qt::NoButton)
            return item->toGraphicsObject();
    return nullptr;
}

void clickPart(Form *window, const char *name, Qt::MouseButton button, QPoint at)
{
    use(window, name, button, at, Mouse::Click);
}

void pressPart(Form *window, const char *name, Qt::MouseButton button, QPoint at)
{
    use(window, name, button, at, Mouse::Press);
}

QMenu *rightClickMenu(Form *window, QPoint clientPos)
{
    QWidget *viewport = window->view()->viewport();
    const QPoint at = viewport->mapFrom(window->client(), clientPos);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &event);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

QImage grabPart(const Form *window, const char *name)
{
    return window->client()->grab(partGeometry(window, name)).toImage();
}

Shape *addShape(QGraphicsScene &scene)
{
    auto *shape = new Shape;
    scene.addItem(shape);
    return shape;
}
