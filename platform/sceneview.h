#pragma once
// The view of a window's drawing: its scene shown from the client area's top-left corner, with
// no frame and no scroll bars, at 1:1 unless the window is scaled down to fit a small screen.
// For screen readers it has a child for each part that has something to read; for the keyboard
// it is one stop of the window's tab chain that walks its own chain of parts (the switches, the
// LEDs the user presses, texts marked as tab stops) from top to bottom, Space acting on the part
// as a click does. Hovering over a switch, an LED or a gate shows what it says.
#include "platform/layer.h"
#include "platform/part.h"
#include "platform/partreader.h"
#include <QGraphicsView>
#include <QPointer>
#include <vector>

class SceneView : public QGraphicsView
{
    Q_OBJECT
public:
    SceneView(QGraphicsScene *scene, QWidget *parent);

    // Parts a screen reader reads, in drawing order.
    void addAccessiblePart(Part *part);
    const std::vector<Part *> &accessibleParts() const { return m_accessible; }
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
    // The part that has the keyboard while the view has the focus.
    Part *currentPart() const { return m_current; }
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

private:
    void setCurrent(Part *part);
    void partChanged(Part *part);

    std::vector<Part *> m_accessible;
    const PartReader *m_reader = nullptr;
    QPointer<Part> m_current;
    bool m_keyboardUsed = false;
};
