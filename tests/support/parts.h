// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reaching a window's parts by name, whatever they are built as, and using them as a user's
// mouse would: at a point of the part, through whatever lies on top there.
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <Qt>
#include <vector>

class Form;
class Part;
class QGraphicsScene;
class QMenu;
class QObject;
class Shape;

// The designed rectangle of a part, in the window's client coordinates.
QRect partGeometry(const Form *window, const char *name);

// Every drawn part of the window, in drawing order (the lowest first).
std::vector<Part *> drawnParts(const Form *window);

// Those of them that are a T.
template <class T>
std::vector<T *> drawnParts(const Form *window)
{
    std::vector<T *> found;
    for (Part *p : drawnParts(window))
        if (auto *t = qobject_cast<T *>(p))
            found.push_back(t);
    return found;
}

// The topmost part under a point of the client area that takes the mouse, or nullptr.
QObject *partAt(const Form *window, QPoint clientPos);

// A press and release of `button` at `at` within the part (its centre when `at` is left out).
void clickPart(Form *window, const char *name, Qt::MouseButton button = Qt::LeftButton, QPoint at = QPoint(-1, -1));
// A press: for a widget alone; for a drawn part (which acts on the press) with the release
// that a hand makes after it.
void pressPart(Form *window, const char *name, Qt::MouseButton button = Qt::LeftButton, QPoint at = QPoint(-1, -1));

// The context menu a right click on the drawing opens at a client point, or nullptr.
QMenu *rightClickMenu(Form *window, QPoint clientPos);

// What the window shows of a part, as the user sees it: the client area cut to the part.
QImage grabPart(const Form *window, const char *name);

// A shape of its own in a scene, for tests of the kit's operations on it.
Shape *addShape(QGraphicsScene &scene);
