#pragma once
// The view of a window's drawing: its scene shown at 1:1 from the client area's top-left corner,
// with no frame and no scroll bars. For screen readers it has a child for each part that has
// something to read.
#include <QGraphicsView>
#include <vector>

class Part;

class SceneView : public QGraphicsView
{
    Q_OBJECT
public:
    SceneView(QGraphicsScene *scene, QWidget *parent);

    // Parts a screen reader reads, in drawing order.
    void addAccessiblePart(Part *part) { m_accessible.push_back(part); }
    const std::vector<Part *> &accessibleParts() const { return m_accessible; }

    // The part's rectangle on the screen.
    QRect screenRect(const Part *part) const;

private:
    std::vector<Part *> m_accessible;
};
