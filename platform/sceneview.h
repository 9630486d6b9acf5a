// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The view of a window's drawing: its scene shown from the client area's top-left corner, with
// no frame and no scroll bars, at 1:1 unless the window is scaled down to fit a small screen.
// For screen readers it has a child for each part that has something to read; for the keyboard
// it is one stop of the window's tab chain that walks its own chain of parts (the switches, the
// LEDs the user presses, texts marked as tab stops) from top to bottom, then the drawing's table,
// whose cells the arrow keys walk; Space acts on a part as a click does. What a toggle did is
// told in words once it is done. Hovering over a switch, an LED or a gate shows what it says.
#include "platform/layer.h"
#include "platform/part.h"
#include "platform/partreader.h"
#include <QGraphicsView>
#include <QHash>
#include <QPointer>
#include <vector>

class Announcer;

// The labels of a drawing's table, for screen readers: the heading row names the columns, the
// other labels are its cells, in rows from the top down and columns from the left.
class TableParts : public QObject
{
    Q_OBJECT
public:
    explicit TableParts(QObject *parent) : QObject(parent) {}

    void add(Part *part, bool heading);
    const std::vector<Part *> &headings() const { return m_headings; }
    int rowCount() const { return int(rows().size()); }
    int columnCount() const { return int(m_headings.size()); }
    // The cell at a row and a column of the body, or nullptr.
    Part *cellAt(int row, int column) const;
    // Where a cell stands: its row and column, or -1, -1.
    std::pair<int, int> positionOf(const Part *cell) const;
    // Every cell, row by row.
    std::vector<Part *> cells() const;
    // The labels of the body as they were added, a second one at a place included.
    const std::vector<Part *> &bodyLabels() const { return m_cells; }

private:
    const std::vector<std::vector<Part *>> &rows() const;
    int columnOf(const Part *cell) const;

    std::vector<Part *> m_headings;
    std::vector<Part *> m_cells;
    mutable std::vector<std::vector<Part *>> m_rows; // worked out once, when first asked
};

class SceneView : public QGraphicsView
{
    Q_OBJECT
public:
    SceneView(QGraphicsScene *scene, QWidget *parent);

    // Parts a screen reader reads, in drawing order.
    void addAccessiblePart(Part *part);
    const std::vector<Part *> &accessibleParts() const { return m_accessible; }
    // A label of the drawing's table; the table is read where its first label stands.
    void addTableCell(Part *part, bool heading);
    // The table, or nullptr, and its place among the readable parts (before the part at that index).
    TableParts *table() const { return m_table; }
    int tableIndex() const { return m_tableAt; }
    // A part whose changes of look change what the readable parts say (a switch's blade).
    void watchPart(Part *part);

    // The part's rectangle on the screen.
    QRect screenRect(const Part *part) const;

    // Who tells what the parts say; the window that sets it keeps it alive.
    void setReader(const PartReader *reader) { m_reader = reader; }
    QString nameOf(const Part *part) const;
    QString toolTipOf(const Part *part) const;
    bool isOn(const Part *part) const { return m_reader && m_reader->isOn(part); }

    // The parts the keyboard reaches, from the top of the drawing down.
    std::vector<Part *> keyboardParts() const;
    // The part that has the keyboard while the view has the focus: one of those, or a cell of
    // the table, which is the chain's last stop.
    Part *currentPart() const { return m_current; }
    bool isTableCell(const Part *part) const { return m_table && m_table->positionOf(part).first >= 0; }

    // Speaks words to a screen reader at once.
    void announce(const QString &text);
    // What a tool says of the switches and LEDs it has just changed itself, told in place of
    // their names (which would be told next).
    void announceInstead(const QString &text);
    Announcer *announcer() const { return m_announcer; }
    // Makes a part the keyboard reaches current, as the keyboard would.
    void setCurrentPart(Part *part);
    // After parts stop being stops: a current part that is no longer one gives way to the first.
    void keepCurrentReachable();
    // The dotted mark around the current part shows once the keyboard has been used.
    bool showsFocusMark() const;

    // The part whose tooltip shows at a point of the viewport, or nullptr.
    Part *toolTipPartAt(QPoint viewportPos) const;

protected:
    void showEvent(QShowEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;
    bool viewportEvent(QEvent *event) override;

public:
    // For the view's own accessible interface: while true, Qt's announcement that the view has
    // the focus is not passed on, as the focus is its current part's.
    bool handsFocusToPart() const { return m_handingFocus; }

private:
    void setCurrent(Part *part);
    void partChanged(Part *part);
    void textChanged(Part *part, const QString &before);
    void announceTexts();
    void announceChanges();
    Part *tableEntry() const;
    bool moveInTable(int key);

    std::vector<Part *> m_accessible;
    TableParts *m_table = nullptr;
    int m_tableAt = -1;
    QHash<Part *, QString> m_textsBefore;  // changed texts not announced yet, as they read before
    QHash<Part *, bool> m_announcedOn;     // switches and LEDs as last told, off when not yet told
    std::vector<QPointer<Part>> m_changed; // switches and LEDs changed since last told in words
    bool m_changesScheduled = false;
    bool m_quiet = false; // while a showing resets the window, nothing is told in words
    QString m_instead;    // told in place of the changes scheduled
    Announcer *m_announcer;
    bool m_handingFocus = false;
    const PartReader *m_reader = nullptr;
    QPointer<Part> m_current;
    bool m_keyboardUsed = false;
};
