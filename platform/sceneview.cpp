#include "platform/sceneview.h"
#include "platform/part.h"
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QPointer>

namespace {

// A drawn part as a screen reader sees it: a static text inside the view.
class PartAccessible : public QAccessibleObject
{
public:
    explicit PartAccessible(Part *part) : QAccessibleObject(part) {}

    Part *part() const { return static_cast<Part *>(object()); }
    SceneView *view() const
    {
        QGraphicsScene *scene = part()->scene();
        if (!scene)
            return nullptr;
        for (QGraphicsView *v : scene->views())
            if (auto *sv = qobject_cast<SceneView *>(v))
                return sv;
        return nullptr;
    }

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(view()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !part()->isVisible() || !view() || !view()->isVisible();
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? part()->accessibleText() : QString();
    }
    QRect rect() const override
    {
        const SceneView *v = view();
        return v ? v->screenRect(part()) : QRect();
    }
    QWindow *window() const override
    {
        const SceneView *v = view();
        return v && v->window() ? v->window()->windowHandle() : nullptr;
    }
};

// The view, whose children are its readable parts.
class ViewAccessible : public QAccessibleWidget
{
public:
    explicit ViewAccessible(SceneView *view) : QAccessibleWidget(view, QAccessible::Client) {}

    SceneView *view() const { return static_cast<SceneView *>(widget()); }
    int childCount() const override { return int(view()->accessibleParts().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const auto &parts = view()->accessibleParts();
        if (index < 0 || index >= int(parts.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(parts[size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        const auto &parts = view()->accessibleParts();
        for (size_t i = 0; i < parts.size(); ++i)
            if (parts[i] == child->object())
                return int(i);
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (Part *part : view()->accessibleParts())
            if (view()->screenRect(part).contains(x, y))
                return QAccessible::queryAccessibleInterface(part);
        return nullptr;
    }
};

QAccessibleInterface *accessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("SceneView"))
        return new ViewAccessible(static_cast<SceneView *>(object));
    if (className == QLatin1String("Part"))
        return new PartAccessible(static_cast<Part *>(object));
    return nullptr;
}

} // namespace

SceneView::SceneView(QGraphicsScene *scene, QWidget *parent) : QGraphicsView(scene, parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The drawing is part of the window's background: it takes no focus, and where the window is
    // larger than the drawing it shows the window's colour.
    setFocusPolicy(Qt::NoFocus);
    setBackgroundRole(QPalette::Window);
    viewport()->setBackgroundRole(QPalette::Window);
}

QRect SceneView::screenRect(const Part *part) const
{
    const QRect r = mapFromScene(part->sceneBoundingRect()).boundingRect();
    return QRect(viewport()->mapToGlobal(r.topLeft()), r.size());
}
