#include "platform/sceneview.h"
#include "platform/part.h"
#include <QAccessibleActionInterface>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

namespace {

SceneView *viewOf(const Part *part)
{
    QGraphicsScene *scene = part->scene();
    if (!scene)
        return nullptr;
    for (QGraphicsView *v : scene->views())
        if (auto *sv = qobject_cast<SceneView *>(v))
            return sv;
    return nullptr;
}

// A drawn part as a screen reader sees it, inside the view: a text, a switch or a pressable LED
// (a toggle button that says its state), an LED, or a picture.
class PartAccessible : public QAccessibleObject, public QAccessibleActionInterface
{
public:
    explicit PartAccessible(Part *part) : QAccessibleObject(part) {}

    Part *part() const { return static_cast<Part *>(object()); }
    SceneView *view() const { return viewOf(part()); }
    bool isToggle() const
    {
        const SceneView *v = view();
        return v && part()->takesKeyboard() && (part()->is(PartKind::ClickTarget) || part()->is(PartKind::Led));
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ActionInterface && isToggle())
            return static_cast<QAccessibleActionInterface *>(this);
        return QAccessibleObject::interface_cast(t);
    }

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(view()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override
    {
        if (isToggle())
            return QAccessible::Button;
        if (part()->is(PartKind::Led))
            return QAccessible::Indicator;
        if (part()->is(PartKind::Gate) || part()->is(PartKind::Picture))
            return QAccessible::Graphic;
        return QAccessible::StaticText;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        const SceneView *v = view();
        s.readOnly = !isToggle();
        s.invisible = !part()->isVisible() || !v || !v->isVisible();
        if (part()->takesKeyboard()) {
            s.focusable = true;
            s.focused = v && v->hasFocus() && v->currentPart() == part();
        }
        if (isToggle()) {
            s.checkable = true;
            s.checked = v->isOn(part());
        }
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return {};
        const SceneView *v = view();
        return v ? v->nameOf(part()) : part()->accessibleText();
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

    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString &action) override
    {
        if (action == toggleAction() || action == pressAction())
            part()->activate();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {QStringLiteral("Space")}; }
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
        // The topmost part there: later parts are drawn over earlier ones.
        const auto &parts = view()->accessibleParts();
        for (auto it = parts.rbegin(); it != parts.rend(); ++it)
            if (view()->screenRect(*it).contains(x, y))
                return QAccessible::queryAccessibleInterface(*it);
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        if (view()->hasFocus() && view()->currentPart())
            return QAccessible::queryAccessibleInterface(view()->currentPart());
        return QAccessibleWidget::focusChild();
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
    // The drawing is part of the window's background: the mouse gives it no focus, and where the
    // window is larger than the drawing it shows the window's colour. Tab reaches it when it has
    // parts for the keyboard (see showEvent()); until then it is a tab stop, so that a window
    // can give it its place in the tab order.
    setFocusPolicy(Qt::TabFocus);
    setBackgroundRole(QPalette::Window);
    viewport()->setBackgroundRole(QPalette::Window);
}

void SceneView::addAccessiblePart(Part *part)
{
    m_accessible.push_back(part);
    watchPart(part);
}

void SceneView::watchPart(Part *part)
{
    connect(part, &Part::looksChanged, this, [this, part] { partChanged(part); });
}

QString SceneView::nameOf(const Part *part) const
{
    return m_reader ? m_reader->name(part) : part->accessibleText();
}

QString SceneView::toolTipOf(const Part *part) const
{
    return m_reader ? m_reader->toolTip(part) : QString();
}

QRect SceneView::screenRect(const Part *part) const
{
    const QRect r = mapFromScene(part->sceneBoundingRect()).boundingRect();
    return QRect(viewport()->mapToGlobal(r.topLeft()), r.size());
}

void SceneView::partChanged(Part *part)
{
    if (!QAccessible::isActive())
        return;
    Part *changed = part->is(PartKind::Led) ? part : part->is(PartKind::Blade) ? part->links().target : nullptr;
    if (!changed)
        return;
    QAccessible::State states;
    states.checked = true;
    QAccessibleStateChangeEvent state(changed, states);
    QAccessible::updateAccessibility(&state);
    QAccessibleEvent name(changed, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    // What the gates say follows the levels.
    for (Part *p : m_accessible)
        if (p->is(PartKind::Gate)) {
            QAccessibleEvent gate(p, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&gate);
        }
}

std::vector<Part *> SceneView::keyboardParts() const
{
    std::vector<Part *> parts;
    for (QGraphicsItem *item : scene()->items(Qt::AscendingOrder))
        if (auto *p = qobject_cast<Part *>(item->toGraphicsObject()); p && p->isVisible() && p->takesKeyboard())
            parts.push_back(p);
    std::stable_sort(parts.begin(), parts.end(), [](const Part *a, const Part *b) {
        const QRectF ra = a->sceneBoundingRect(), rb = b->sceneBoundingRect();
        return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
    });
    return parts;
}

bool SceneView::showsFocusMark() const
{
    return m_keyboardUsed && m_current && hasFocus();
}

void SceneView::setCurrent(Part *part)
{
    m_current = part;
    viewport()->update();
    if (part && hasFocus() && QAccessible::isActive()) {
        QAccessibleEvent focus(part, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void SceneView::showEvent(QShowEvent *event)
{
    // The handlers are bound by now, so it is known which parts take clicks.
    setFocusPolicy(keyboardParts().empty() ? Qt::NoFocus : Qt::TabFocus);
    QGraphicsView::showEvent(event);
}

void SceneView::focusInEvent(QFocusEvent *event)
{
    QGraphicsView::focusInEvent(event);
    const std::vector<Part *> parts = keyboardParts();
    if (parts.empty())
        return;
    const bool byTab = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (byTab)
        m_keyboardUsed = true;
    if (event->reason() == Qt::TabFocusReason)
        setCurrent(parts.front());
    else if (event->reason() == Qt::BacktabFocusReason)
        setCurrent(parts.back());
    else
        setCurrent(m_current && std::find(parts.begin(), parts.end(), m_current) != parts.end() ? m_current.data() : parts.front());
}

void SceneView::focusOutEvent(QFocusEvent *event)
{
    QGraphicsView::focusOutEvent(event);
    viewport()->update();
}

bool SceneView::focusNextPrevChild(bool next)
{
    if (hasFocus()) {
        const std::vector<Part *> parts = keyboardParts();
        const auto at = std::find(parts.begin(), parts.end(), m_current);
        if (at != parts.end()) {
            const std::ptrdiff_t to = (at - parts.begin()) + (next ? 1 : -1);
            if (to >= 0 && to < std::ptrdiff_t(parts.size())) {
                m_keyboardUsed = true;
                setCurrent(parts[size_t(to)]);
                return true;
            }
        }
    }
    // Past the last part (or before the first) the window's chain goes on.
    return QGraphicsView::focusNextPrevChild(next);
}

void SceneView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && m_current) {
        event->accept();
        m_keyboardUsed = true;
        viewport()->update();
        // Held down, the key toggles once.
        if (!event->isAutoRepeat()) {
            QPointer<Part> part = m_current;
            part->activate();
        }
        return;
    }
    QGraphicsView::keyPressEvent(event);
}

void SceneView::drawForeground(QPainter *painter, const QRectF &)
{
    if (!showsFocusMark())
        return;
    painter->save();
    QPen pen(palette().color(QPalette::WindowText), 0, Qt::DotLine);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(m_current->sceneBoundingRect().adjusted(-2.5, -2.5, 1.5, 1.5));
    painter->restore();
}

Part *SceneView::toolTipPartAt(QPoint viewportPos) const
{
    for (QGraphicsItem *item : items(viewportPos))
        if (auto *p = qobject_cast<Part *>(item->toGraphicsObject()))
            if (p->is(PartKind::ClickTarget) || p->is(PartKind::Led) || p->is(PartKind::Gate))
                return p;
    return nullptr;
}

bool SceneView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const Part *part = toolTipPartAt(help->pos());
        const QString text = part ? toolTipOf(part) : QString();
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), text, viewport(), mapFromScene(part->sceneBoundingRect()).boundingRect());
        }
        return true;
    }
    return QGraphicsView::viewportEvent(event);
}
