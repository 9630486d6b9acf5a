// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sceneview.h"
#include "platform/accesscontrols.h"
#include "platform/announcer.h"
#include "platform/part.h"
#include <QAccessibleActionInterface>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace {

// Finds the view by asking the scene, so a part needs no pointer to it. The result is null while
// the part is in no scene or its scene has no SceneView; the accessible code below tests for that
// before it reads from the view.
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
// (a toggle button that says its state), an LED (a check box that cannot be changed, checked
// while lit), a picture, or a label of the drawing's table.
class PartAccessible : public QAccessibleObject,
                       public QAccessibleActionInterface,
                       public QAccessibleTextInterface,
                       public QAccessibleTableCellInterface
{
public:
    explicit PartAccessible(Part *part) : QAccessibleObject(part) {}

    // The cast holds because accessibleFactory() creates this class for objects whose class name
    // is "Part".
    Part *part() const { return static_cast<Part *>(object()); }
    SceneView *view() const { return viewOf(part()); }
    // The role, the action interface and the read-only state all rest on this one test, so a part
    // that is called a button can also be pressed. It needs the view, the keyboard and the right
    // kind together: an LED that does not take the keyboard is no toggle.
    bool isToggle() const
    {
        const SceneView *v = view();
        return v && part()->takesKeyboard() && (part()->is(PartKind::ClickTarget) || part()->is(PartKind::Led));
    }
    // Gives the table only for a part that has a place in its grid or is one of its headings. A
    // cell that found no free column (see rows()) gets null here and is then treated as a part
    // directly under the view.
    TableParts *tableParts() const
    {
        const SceneView *v = view();
        TableParts *t = v ? v->table() : nullptr;
        return t && (t->positionOf(part()).first >= 0 || isHeading(t)) ? t : nullptr;
    }
    bool isHeading(const TableParts *t) const
    {
        return std::find(t->headings().begin(), t->headings().end(), part()) != t->headings().end();
    }
    // Derived from role(), so the text interface is offered for just these roles; an LED that
    // cannot be pressed counts as text as well. role() must therefore not call this in turn.
    bool isText() const
    {
        return role() == QAccessible::StaticText || role() == QAccessible::Cell || role() == QAccessible::ColumnHeader;
    }

    // Each interface is a separate base class at its own address inside the object. The casts
    // shift the pointer to the right base before it becomes a void pointer; returning plain `this`
    // would hand the caller the wrong one.
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ActionInterface && isToggle())
            return static_cast<QAccessibleActionInterface *>(this);
        if (t == QAccessible::TextInterface && isText())
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::TableCellInterface && role() == QAccessible::Cell)
            return static_cast<QAccessibleTableCellInterface *>(this);
        return QAccessibleObject::interface_cast(t);
    }

    // Must agree with the child lists of the two classes below: a heading or placed cell hangs
    // under the table, everything else under the view. If the two directions differed, a screen
    // reader walking up and down the tree would get lost.
    QAccessibleInterface *parent() const override
    {
        if (TableParts *t = tableParts())
            return QAccessible::queryAccessibleInterface(t);
        return QAccessible::queryAccessibleInterface(view());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    // The order of the tests decides. A pressable LED becomes a button before the LED test can
    // make it text, and a table part is recognised before its kind is looked at.
    QAccessible::Role role() const override
    {
        if (isToggle())
            return QAccessible::Button;
        // An LED's name says whether it is lit; a check box would say it a second time.
        if (part()->is(PartKind::Led))
            return QAccessible::StaticText;
        if (const TableParts *t = tableParts())
            return isHeading(t) ? QAccessible::ColumnHeader : QAccessible::Cell;
        if (part()->is(PartKind::Gate) || part()->is(PartKind::Picture))
            return QAccessible::Graphic;
        return QAccessible::StaticText;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        const SceneView *v = view();
        // The states follow the view as well as the part: a visible part in a hidden view is
        // invisible.
        s.readOnly = !isToggle();
        s.invisible = !part()->isVisible() || !v || !v->isVisible();
        // A table cell can be focused though it takes no keyboard input itself, because the arrow
        // keys move the current part through the table. It counts as focused only while the view
        // has the focus too.
        if (part()->takesKeyboard() || (v && v->isTableCell(part()))) {
            s.focusable = true;
            s.focused = v && v->hasFocus() && v->currentPart() == part();
        }
        if (isToggle() || part()->is(PartKind::Led)) {
            s.checkable = true;
            s.checked = v && v->isOn(part());
        }
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        // Only the name is given. Descriptions, values and help texts come back empty, so the same
        // words are not read twice.
        if (t != QAccessible::Name)
            return {};
        const SceneView *v = view();
        // The blanks and line breaks that place a caption in the drawing are not read.
        return (v ? v->nameOf(part()) : part()->accessibleText()).trimmed();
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
    // The press action is accepted along with the toggle action that actionNames() lists; both do
    // the same. Other names are ignored.
    void doAction(const QString &action) override
    {
        if (action != toggleAction() && action != pressAction())
            return;
        // The caller gets its answer at once; the click runs from the event loop, where a
        // warning it raises may wait for the user. Behind a modal window nothing happens, as
        // for the mouse.
        if (blockedByModal(view()))
            return;
        // The part is both the timer's context and held in a QPointer, so a part deleted in the
        // meantime is not touched. The modal check is made again because a dialog may have opened
        // between the request and this call.
        QTimer::singleShot(0, part(), [p = QPointer<Part>(part())] {
            if (p && !blockedByModal(viewOf(p)))
                p->activate();
        });
    }
    QStringList keyBindingsForAction(const QString &) const override { return {QStringLiteral("Space")}; }

    // The text, read only: no caret, no selection.
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // The end offset is exclusive, and a negative one means up to the end of the text. In "LED A₁,
    // lit", offsets 4 and 6 give mid(4, 2), which is "A₁"; 4 and -1 give "A₁, lit".
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = text(QAccessible::Name);
        return all.mid(startOffset, endOffset < 0 ? -1 : endOffset - startOffset);
    }
    int characterCount() const override { return int(text(QAccessible::Name).size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // The whole text is one run without attributes, so the range reported is the full length
    // whatever offset was asked for.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // A cell of the table.
    bool isSelected() const override { return false; }
    // A heading has no grid position, so it gets -1 here and an empty list. For a placed cell the
    // column is a valid index into the headings, since rows() makes each row as wide as the
    // heading list.
    QList<QAccessibleInterface *> columnHeaderCells() const override
    {
        const TableParts *t = tableParts();
        const int column = t ? t->positionOf(part()).second : -1;
        if (column < 0)
            return {};
        return {QAccessible::queryAccessibleInterface(t->headings()[size_t(column)])};
    }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    // Row and column count from 0 within the cells; the heading row is not counted. A heading
    // therefore answers -1 to both.
    int columnIndex() const override { return tableParts() ? tableParts()->positionOf(part()).second : -1; }
    int rowIndex() const override { return tableParts() ? tableParts()->positionOf(part()).first : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override
    {
        TableParts *t = tableParts();
        return t ? QAccessible::queryAccessibleInterface(t) : nullptr;
    }
};

// The drawing's table: its heading row first, then its cells row by row.
class TableAccessible : public QAccessibleObject, public QAccessibleTableInterface
{
public:
    explicit TableAccessible(TableParts *table) : QAccessibleObject(table) {}

    TableParts *parts() const { return static_cast<TableParts *>(object()); }
    SceneView *view() const { return qobject_cast<SceneView *>(parts()->parent()); }
    // This order defines the child indexes used by child() and indexOfChild(). With 3 headings and
    // no gaps, the cell at row 1, column 2 is child 3 + 1 * 3 + 2 = 8. Empty grid places are left
    // out, so each gap moves the later cells one index down.
    std::vector<Part *> children() const
    {
        std::vector<Part *> all = parts()->headings();
        const std::vector<Part *> cells = parts()->cells();
        all.insert(all.end(), cells.begin(), cells.end());
        return all;
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleObject::interface_cast(t);
    }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(view()); }
    int childCount() const override { return int(children().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const std::vector<Part *> all = children();
        return index >= 0 && index < int(all.size()) ? QAccessible::queryAccessibleInterface(all[size_t(index)])
                                                     : nullptr;
    }
    // Compares the objects behind the interfaces, not the interface pointers. A null child gives
    // -1, as the list holds no null part.
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const std::vector<Part *> all = children();
        const auto at = std::find(all.begin(), all.end(), child ? child->object() : nullptr);
        return at == all.end() ? -1 : int(at - all.begin());
    }
    // The coordinates are screen coordinates, as screenRect() returns them. A point between two
    // cells belongs to no child and gives null.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (Part *p : children())
            if (view()->screenRect(p).contains(x, y))
                return QAccessible::queryAccessibleInterface(p);
        return nullptr;
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !view()->isVisible();
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QCoreApplication::translate("Readout", "Truth table") : QString();
    }
    // The table has no item of its own in the drawing, so its area is the union of its headings
    // and cells on the screen, worked out anew at each call to follow scrolling and moving
    // windows.
    QRect rect() const override
    {
        QRect r;
        for (Part *p : children())
            r |= view()->screenRect(p);
        return r;
    }
    QWindow *window() const override { return view()->window() ? view()->window()->windowHandle() : nullptr; }

    // Row 0 is the first row of cells, below the headings. An index out of range and a gap in the
    // grid both give null.
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        Part *cell = parts()->cellAt(row, column);
        return cell ? QAccessible::queryAccessibleInterface(cell) : nullptr;
    }
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QString columnDescription(int column) const override
    {
        const std::vector<Part *> &h = parts()->headings();
        return column >= 0 && column < int(h.size()) ? h[size_t(column)]->accessibleText().trimmed() : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override { return parts()->columnCount(); }
    int rowCount() const override { return parts()->rowCount(); }
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}
};

// The view, whose children are its readable parts, the table among them.
class ViewAccessible : public QAccessibleWidget
{
public:
    explicit ViewAccessible(SceneView *view) : QAccessibleWidget(view, QAccessible::Client) {}

    SceneView *view() const { return static_cast<SceneView *>(widget()); }
    // The view's focus is its current part's. Qt announces the view's own focus right after the
    // part's; for that moment the view's interface is not valid, and the platform bridge passes
    // on no event whose interface is not valid.
    bool isValid() const override { return QAccessibleWidget::isValid() && !view()->handsFocusToPart(); }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // What takes the focus is a part of the drawing, never the view around it.
        if (!view()->keyboardParts().empty())
            s.focusable = s.focused = false;
        return s;
    }
    // The readable parts, one more if there is a table, and one for the announcer. The index
    // arithmetic in child() and indexOfChild() depends on this sum.
    int childCount() const override { return int(view()->accessibleParts().size()) + (view()->table() ? 1 : 0) + 1; }
    // The table is slotted in among the parts, so the indexes after it are one higher than in the
    // part list. With 5 parts and the table at 2 there are 7 children: index 1 is parts[1], 2 is
    // the table, 4 is parts[3] and 6 is the announcer.
    QAccessibleInterface *child(int index) const override
    {
        // The announcer comes last.
        if (index == childCount() - 1)
            return QAccessible::queryAccessibleInterface(view()->announcer());
        const auto &parts = view()->accessibleParts();
        const int at = view()->table() ? view()->tableIndex() : -1;
        if (at >= 0 && index == at)
            return QAccessible::queryAccessibleInterface(view()->table());
        if (at >= 0 && index > at)
            --index;
        if (index < 0 || index >= int(parts.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(parts[size_t(index)]);
    }
    // The inverse of child(), and to be changed together with it: with the table at 2, parts[1]
    // stays at 1 while parts[3] is reported as 4. Cells are children of the table, not of the
    // view, so they are not looked for here.
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (child->object() == view()->announcer())
            return childCount() - 1;
        const int at = view()->table() ? view()->tableIndex() : -1;
        if (at >= 0 && child->object() == view()->table())
            return at;
        const auto &parts = view()->accessibleParts();
        for (size_t i = 0; i < parts.size(); ++i)
            if (parts[i] == child->object())
                return at >= 0 && int(i) >= at ? int(i) + 1 : int(i);
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The topmost part there: later parts are drawn over earlier ones.
        const auto &parts = view()->accessibleParts();
        for (auto it = parts.rbegin(); it != parts.rend(); ++it)
            if (view()->screenRect(*it).contains(x, y))
                return QAccessible::queryAccessibleInterface(*it);
        // The table is tried after the single parts and answers for its whole rectangle, gaps
        // included. Its own childAt() then narrows the point down to a cell.
        if (view()->table())
            if (QAccessibleInterface *table = QAccessible::queryAccessibleInterface(view()->table());
                table->rect().contains(x, y))
                return table;
        return nullptr;
    }
    // Points straight to the current part, which is no widget and so is unknown to Qt's own focus
    // handling. Without a current part the widget's usual answer stands.
    QAccessibleInterface *focusChild() const override
    {
        if (view()->hasFocus() && view()->currentPart())
            return QAccessible::queryAccessibleInterface(view()->currentPart());
        return QAccessibleWidget::focusChild();
    }
};

// Tells whether the event being handled comes from the keyboard: a key that opens a window
// has not finished until the window is up.
class KeyboardWatch : public QObject
{
public:
    // True from the first key event until the event loop next runs its queued calls. showEvent()
    // reads it while the key's handler is still on the stack, so a window opened by a shortcut
    // sees true and one opened by the mouse later sees false.
    static bool handlingKey() { return s_handling; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The test of s_handling keeps one reset in the queue at a time, even when the same key
        // event passes the filter several times on its way through window and widget.
        if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && !s_handling) {
            s_handling = true;
            QMetaObject::invokeMethod(
                this, [] { s_handling = false; }, Qt::QueuedConnection);
        }
        // The filter only watches: returning true would swallow the key for the whole application.
        return false;
    }

private:
    static inline bool s_handling = false;
};

// A readable part that appears or disappears (Qt sends nothing for an item's visibility).
void tellShown(Part *part)
{
    // Called after the visibility has changed, so isVisible() already tells the new state. Nothing
    // is built while no assistive tool is listening.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent shown(part, part->isVisible() ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&shown);
}

// Qt asks with the class name of the object and, on a null answer, goes on with its base class and
// the other factories. The static casts rely on the names matched here, so a renamed class must be
// renamed here too.
QAccessibleInterface *accessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("SceneView"))
        return new ViewAccessible(static_cast<SceneView *>(object));
    if (className == QLatin1String("Part"))
        return new PartAccessible(static_cast<Part *>(object));
    if (className == QLatin1String("TableParts"))
        return new TableAccessible(static_cast<TableParts *>(object));
    return nullptr;
}

} // namespace

SceneView::SceneView(QGraphicsScene *scene, QWidget *parent)
    : QGraphicsView(scene, parent), m_announcer(new Announcer(this))
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFactory);
        installControlAccessibility();
        auto *watch = new KeyboardWatch;
        watch->setParent(qApp);
        qApp->installEventFilter(watch);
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
    // Every part paints inside its own bounds, antialiased edges included: what a change
    // repaints needs no margin around it.
    setOptimizationFlag(QGraphicsView::DontAdjustForAntialiasing);
}

// The order of the calls matters: it is the order in which a screen reader meets the parts, and
// childAt() takes the last one added as the topmost. The list holds plain pointers, so a part must
// stay alive as long as the view may be asked about it.
void SceneView::addAccessiblePart(Part *part)
{
    m_accessible.push_back(part);
    watchPart(part);
    connect(part, &QGraphicsObject::visibleChanged, this, [part] { tellShown(part); });
    connect(part, &Part::accessibleTextChanged, this,
            [this, part](const QString &before) { textChanged(part, before); });
}

void SceneView::addTableCell(Part *part, bool heading)
{
    // The table is created with its first part and remembers how many readable parts were added
    // before it. If 4 came first, it stands as child 4, between the fourth part and the fifth,
    // however late its other cells are added.
    if (!m_table) {
        m_table = new TableParts(this);
        m_tableAt = int(m_accessible.size());
    }
    m_table->add(part, heading);
}

void SceneView::textChanged(Part *part, const QString &before)
{
    if (!QAccessible::isActive())
        return;
    // A text is often rewritten in several steps at once; a screen reader hears the result.
    if (m_textsBefore.isEmpty())
        QMetaObject::invokeMethod(this, &SceneView::announceTexts, Qt::QueuedConnection);
    // Keeps the text from before the first step and ignores those in between. A text that goes
    // from "A" to "B" and back to "A" within one round is compared as "A" with "A", and nothing is
    // told.
    if (!m_textsBefore.contains(part))
        m_textsBefore.insert(part, before.trimmed());
}

void SceneView::announceTexts()
{
    // Taken out before anything is sent, so a text that changes while the events go out finds the
    // table empty and schedules a new round.
    const QHash<Part *, QString> changed = std::exchange(m_textsBefore, {});
    for (auto it = changed.begin(); it != changed.end(); ++it) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(it.key());
        const QString now = iface ? iface->text(QAccessible::Name) : QString();
        if (!iface || now == it.value())
            continue;
        QAccessibleEvent name(it.key(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&name);
        // Screen readers that follow the text rather than the name need the old and new text as
        // well. Toggles offer no text interface and get the name change alone.
        if (iface->textInterface()) {
            QAccessibleTextUpdateEvent text(it.key(), 0, it.value(), now);
            QAccessible::updateAccessibility(&text);
        }
    }
}

void TableParts::add(Part *part, bool heading)
{
    (heading ? m_headings : m_cells).push_back(part);
    // Drops the cached grid, since a new heading changes the columns and a new cell may start a
    // row. The next call of rows() builds it again.
    m_rows.clear();
}

// With headings centred at 20, 60 and 100, a cell centred at 65 is 45, 5 and 35 away and goes to
// column 1. At equal distance the heading added first wins, and without headings the result is -1.
int TableParts::columnOf(const Part *cell) const
{
    // The heading whose centre is nearest above the cell's.
    const qreal x = cell->sceneBoundingRect().center().x();
    int best = -1;
    qreal distance = 0;
    for (size_t c = 0; c < m_headings.size(); ++c) {
        const qreal d = std::abs(m_headings[c]->sceneBoundingRect().center().x() - x);
        if (best < 0 || d < distance) {
            best = int(c);
            distance = d;
        }
    }
    return best;
}

// Builds the grid on first use and keeps it until add() is called. Positions are read at that
// moment, so the parts should stand in their final places by then; moving one later does not
// rebuild the grid.
const std::vector<std::vector<Part *>> &TableParts::rows() const
{
    if (!m_rows.empty() || m_cells.empty())
        return m_rows;
    std::vector<Part *> cells = m_cells;
    std::stable_sort(cells.begin(), cells.end(), [](const Part *a, const Part *b) { return a->y() < b->y(); });
    int rowTop = 0;
    for (Part *cell : cells) {
        // The cells of a row stand at the same height, give or take a pixel or two.
        if (m_rows.empty() || cell->y() - rowTop > cell->height() / 2) {
            // Each row is as wide as the heading list, with null where no cell stands. Its height
            // is measured from its first cell: with cells 20 high at y 100, 101 and 120, the
            // second is 1 below and stays, the third is 20 below, more than 10, and opens a new
            // row.
            m_rows.emplace_back(m_headings.size(), nullptr);
            rowTop = cell->y();
        }
        const int column = columnOf(cell);
        // The first cell to claim a column keeps it. Another one nearest to the same heading is
        // left out of the grid, so positionOf() and cells() do not know it.
        if (column >= 0 && !m_rows.back()[size_t(column)])
            m_rows.back()[size_t(column)] = cell;
    }
    return m_rows;
}

Part *TableParts::cellAt(int row, int column) const
{
    const auto &r = rows();
    if (row < 0 || row >= int(r.size()) || column < 0 || column >= columnCount())
        return nullptr;
    return r[size_t(row)][size_t(column)];
}

// Searches the grid, where headings do not appear. The pair -1, -1 is how callers tell that a part
// is not a placed cell.
std::pair<int, int> TableParts::positionOf(const Part *cell) const
{
    const auto &r = rows();
    for (size_t row = 0; row < r.size(); ++row)
        for (size_t column = 0; column < r[row].size(); ++column)
            if (r[row][column] == cell)
                return {int(row), int(column)};
    return {-1, -1};
}

// Reading order, row by row and left to right as the headings were added, with the gaps skipped.
std::vector<Part *> TableParts::cells() const
{
    std::vector<Part *> all;
    for (const auto &row : rows())
        for (Part *cell : row)
            if (cell)
                all.push_back(cell);
    return all;
}

void SceneView::watchPart(Part *part)
{
    connect(part, &Part::looksChanged, this, [this, part] { partChanged(part); });
}

// Without a reader the part's own text serves as its name, while the tooltip stays empty.
QString SceneView::nameOf(const Part *part) const { return m_reader ? m_reader->name(part) : part->accessibleText(); }

QString SceneView::toolTipOf(const Part *part) const { return m_reader ? m_reader->toolTip(part) : QString(); }

// The scene's rectangle maps to a polygon in the viewport, whose bounding box is taken. The
// viewport and not the view converts it to the screen, because mapFromScene() gives viewport
// coordinates.
QRect SceneView::screenRect(const Part *part) const
{
    const QRect r = mapFromScene(part->sceneBoundingRect()).boundingRect();
    return QRect(viewport()->mapToGlobal(r.topLeft()), r.size());
}

void SceneView::partChanged(Part *part)
{
    if (!QAccessible::isActive())
        return;
    // An LED changes for itself, but a switch shows its state through its blade, so the blade's
    // change is told as its target's. Other kinds have no on or off state and end here.
    Part *changed = part->is(PartKind::Led)     ? part
                    : part->is(PartKind::Blade) ? part->links<BladeLinks>()->target
                                                : nullptr;
    if (!changed)
        return;
    // A reset sets every LED and switch again; only what really changes is told.
    const bool on = isOn(changed);
    // A part not heard of before counts as off. The first report of "off" is therefore dropped,
    // the first "on" is told, and after that only a value different from the last one passes.
    if (const auto known = m_announcedOn.constFind(changed); known != m_announcedOn.cend() ? *known == on : !on)
        return;
    m_announcedOn.insert(changed, on);
    // The flags say which state changed, not its new value, so `checked` is set here for switching
    // off too. The listener reads the new value from the part's state().
    QAccessible::State states;
    states.checked = true;
    QAccessibleStateChangeEvent state(changed, states);
    QAccessible::updateAccessibility(&state);
    // The focused part's new name is told in words with what it did (see announceChanges());
    // told here as well, a screen reader that speaks name changes would say it twice.
    if (!(hasFocus() && changed == m_current)) {
        QAccessibleEvent name(changed, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&name);
    }
    // While the window is being shown the spoken message is left out, but the level was recorded
    // above, so the next real change is still compared with the right value.
    if (!m_quiet) {
        // A part that changes twice before the message goes out is listed once. Its name is read
        // at that time, so the message gives its final state.
        if (std::find(m_changed.begin(), m_changed.end(), changed) == m_changed.end())
            m_changed.emplace_back(changed);
        if (!m_changesScheduled) {
            m_changesScheduled = true;
            QMetaObject::invokeMethod(this, &SceneView::announceChanges, Qt::QueuedConnection);
        }
    }
    // What the gates say follows the levels.
    for (Part *p : m_accessible)
        if (p->is(PartKind::Gate)) {
            QAccessibleEvent gate(p, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&gate);
        }
}

void SceneView::announce(const QString &text) { m_announcer->say(text); }

void SceneView::announceInstead(const QString &text)
{
    if (m_changesScheduled)
        m_instead = text;
    else
        announce(text);
}

void SceneView::announceChanges()
{
    m_changesScheduled = false;
    // A warning raised by the toggle is read first; what the toggle did, once it is dismissed.
    if (blockedByModal(this)) {
        m_changesScheduled = true;
        auto again = [this] { QMetaObject::invokeMethod(this, &SceneView::announceChanges, Qt::QueuedConnection); };
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            connect(dialog, &QDialog::finished, this, again, Qt::SingleShotConnection);
        else
            connect(qApp, &QGuiApplication::focusWindowChanged, this, again, Qt::SingleShotConnection);
        return;
    }
    QStringList said;
    for (const QPointer<Part> &p : std::exchange(m_changed, {}))
        if (p)
            said << nameOf(p).trimmed();
    if (!m_instead.isEmpty()) {
        if (isVisible())
            announce(m_instead);
        m_instead.clear();
        return;
    }
    if (!said.isEmpty() && isVisible())
        announce(said.join(QStringLiteral(". ")) + QLatin1Char('.'));
}

Part *SceneView::tableEntry() const
{
    if (!m_table || m_table->rowCount() == 0)
        return nullptr;
    const int present = m_reader ? m_reader->presentRow() : -1;
    const int row = present >= 0 && present < m_table->rowCount() ? present : 0;
    // The row's first cell the keyboard works on, where some are (cells to fill in), else its first.
    Part *first = nullptr;
    for (int column = 0; column < m_table->columnCount(); ++column)
        if (Part *cell = m_table->cellAt(row, column)) {
            if (cell->takesKeyboard())
                return cell;
            if (!first)
                first = cell;
        }
    return first;
}

// Expects a table and a current part with a place in it, which keyPressEvent() checks first. True
// means the key was an arrow, even if nothing moved, so at the edge it does not go on to scroll
// the view.
bool SceneView::moveInTable(int key)
{
    auto [row, column] = m_table->positionOf(m_current);
    const int dr = key == Qt::Key_Down ? 1 : key == Qt::Key_Up ? -1 : 0;
    const int dc = key == Qt::Key_Right ? 1 : key == Qt::Key_Left ? -1 : 0;
    if (dr == 0 && dc == 0)
        return false;
    // At the table's edge the keyboard stays where it is.
    for (row += dr, column += dc;
         row >= 0 && row < m_table->rowCount() && column >= 0 && column < m_table->columnCount();
         row += dr, column += dc)
        if (Part *cell = m_table->cellAt(row, column)) {
            setCurrent(cell);
            break;
        }
    return true;
}

std::vector<Part *> SceneView::keyboardParts() const
{
    std::vector<Part *> parts;
    for (QGraphicsItem *item : scene()->items(Qt::AscendingOrder))
        // A cell of the table that takes the keyboard is reached through the table's one stop.
        if (auto *p = qobject_cast<Part *>(item->toGraphicsObject());
            p && p->isVisible() && p->takesKeyboard() && !isTableCell(p))
            parts.push_back(p);
    std::stable_sort(parts.begin(), parts.end(), [](const Part *a, const Part *b) {
        const QRectF ra = a->sceneBoundingRect(), rb = b->sceneBoundingRect();
        return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
    });
    return parts;
}

// For a part chosen from outside: unlike setCurrent(), it also turns the focus mark on.
void SceneView::setCurrentPart(Part *part)
{
    m_keyboardUsed = true;
    setCurrent(part);
}

// To be called when parts may have stopped taking the keyboard. The focus then goes to the first
// part that still does, or to none, so that Space cannot act on a part that no longer responds.
void SceneView::keepCurrentReachable()
{
    if (!m_current || m_current->takesKeyboard())
        return;
    const std::vector<Part *> parts = keyboardParts();
    setCurrent(parts.empty() ? nullptr : parts.front());
}

bool SceneView::showsFocusMark() const { return m_keyboardUsed && m_current && hasFocus(); }

// The whole viewport is repainted because the mark is drawn around the part, outside its own area,
// and the old mark must go too. The focus is told only while the view has it; otherwise
// focusInEvent() tells it later.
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
    // Each showing starts at the first part, with the focus mark shown at once when the window
    // was opened from the keyboard.
    m_current = nullptr;
    // Must be read here and not later, as the watch clears its flag once the event loop runs.
    m_keyboardUsed = KeyboardWatch::handlingKey();
    // The window resets itself as it is shown: that is no change to tell.
    m_quiet = true;
    // Queued, so the silence lasts through whatever the window sets up in the same turn of the
    // event loop and ends by itself.
    QMetaObject::invokeMethod(
        this, [this] { m_quiet = false; }, Qt::QueuedConnection);
    QGraphicsView::showEvent(event);
}

void SceneView::focusInEvent(QFocusEvent *event)
{
    QGraphicsView::focusInEvent(event);
    const std::vector<Part *> parts = keyboardParts();
    // Without keyboard parts no part is made current, and the view keeps the focus for itself.
    if (parts.empty())
        return;
    // Qt announces the view's own focus once this returns; until the event loop runs again, the
    // view leaves the focus to its current part.
    if (!m_handingFocus) {
        m_handingFocus = true;
        QMetaObject::invokeMethod(
            this, [this] { m_handingFocus = false; }, Qt::QueuedConnection);
    }
    const bool byTab = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (byTab)
        m_keyboardUsed = true;
    // The remembered part may have been hidden or may have lost its handler while the focus was
    // away, so it is taken up again only if it can still be reached.
    const bool known =
        m_current && (std::find(parts.begin(), parts.end(), m_current) != parts.end() || isTableCell(m_current));
    // Tab enters at the front and Shift+Tab at the back, where the table is the last stop. Any
    // other reason, such as the window becoming active again, returns to the part that was current
    // before.
    if (event->reason() == Qt::TabFocusReason)
        setCurrent(parts.front());
    else if (event->reason() == Qt::BacktabFocusReason)
        setCurrent(m_table && tableEntry() ? tableEntry() : parts.back());
    else
        setCurrent(known ? m_current.data() : parts.front());
}

void SceneView::focusOutEvent(QFocusEvent *event)
{
    QGraphicsView::focusOutEvent(event);
    viewport()->update();
}

// Qt calls this for Tab and Shift+Tab before the focus leaves the view. True means the step was
// made inside the drawing; the base class call passes the focus to the next widget.
bool SceneView::focusNextPrevChild(bool next)
{
    if (hasFocus()) {
        const std::vector<Part *> parts = keyboardParts();
        // The table is one stop, after the parts whatever its place in the drawing.
        if (isTableCell(m_current)) {
            if (!next && !parts.empty()) {
                setCurrent(parts.back());
                return true;
            }
            return QGraphicsView::focusNextPrevChild(next);
        }
        const auto at = std::find(parts.begin(), parts.end(), m_current);
        if (at != parts.end()) {
            // Signed, so that going back from the first part gives -1 instead of a huge index.
            // With 3 parts, forward from index 2 gives 3, which is the table's turn; if it has no
            // entry, both tests fail and the focus leaves the drawing.
            const std::ptrdiff_t to = (at - parts.begin()) + (next ? 1 : -1);
            Part *entry = next && to == std::ptrdiff_t(parts.size()) ? tableEntry() : nullptr;
            if (entry || (to >= 0 && to < std::ptrdiff_t(parts.size()))) {
                m_keyboardUsed = true;
                setCurrent(entry ? entry : parts[size_t(to)]);
                return true;
            }
        }
    }
    // Past the last part (or before the first) the window's chain goes on.
    return QGraphicsView::focusNextPrevChild(next);
}

void SceneView::keyPressEvent(QKeyEvent *event)
{
    // The arrows belong to the table only when pressed without modifiers, so combinations with
    // Ctrl or Shift still reach the base class.
    if (isTableCell(m_current) && event->modifiers() == Qt::NoModifier && moveInTable(event->key())) {
        event->accept();
        m_keyboardUsed = true;
        return;
    }
    // Space is taken even when it repeats, or the held key would go on to the base class. On a
    // table cell it does nothing here, since cells are read and not pressed.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && m_current && !isTableCell(m_current)) {
        event->accept();
        m_keyboardUsed = true;
        viewport()->update();
        // Held down, the key toggles once.
        if (!event->isAutoRepeat()) {
            // Activating a part can run handlers that move the focus or change m_current, so the
            // call is made through a copy of the pointer.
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
    // Width 0 and the cosmetic flag keep the line one pixel wide at any zoom.
    QPen pen(palette().color(QPalette::WindowText), 0, Qt::DotLine);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // The frame stands a little off the part: one from (10, 10) to (30, 30) gets a frame from
    // (7.5, 7.5) to (31.5, 31.5). The painter works in scene coordinates here, so the part's scene
    // rectangle fits without mapping.
    painter->drawRect(m_current->sceneBoundingRect().adjusted(-2.5, -2.5, 1.5, 1.5));
    painter->restore();
}

// The items come topmost first. Those of other kinds are passed over and do not end the search, so
// a blade or a caption lying over a switch does not hide the switch's tooltip.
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
    // Tooltip requests arrive at the viewport, so they are caught here, with positions already in
    // its coordinates. They are answered in full, and returning true keeps the base class from
    // looking for item tooltips as well.
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const Part *part = toolTipPartAt(help->pos());
        const QString text = part ? toolTipOf(part) : QString();
        if (!part || text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            // The rectangle ties the tip to the part: it disappears when the mouse leaves that
            // area, and moving to a neighbouring part asks again.
            QToolTip::showText(help->globalPos(), text, viewport(),
                               mapFromScene(part->sceneBoundingRect()).boundingRect());
        }
        return true;
    }
    return QGraphicsView::viewportEvent(event);
}
