#pragma once
// Reaching a window's parts by name, whatever they are built as, and using them as a user's
// mouse would: at a point of the part, through whatever lies on top there.
#include <QPoint>
#include <QRect>
#include <Qt>

class Form;
class QObject;

// The designed rectangle of a part, in the window's client coordinates.
QRect partGeometry(const Form *window, const char *name);

// The topmost part under a point of the client area that takes the mouse, or nullptr.
QObject *partAt(const Form *window, QPoint clientPos);

// A press and release of `button` at `at` within the part (its centre when `at` is left out).
void clickPart(Form *window, const char *name, Qt::MouseButton button = Qt::LeftButton, QPoint at = QPoint(-1, -1));
// A press alone.
void pressPart(Form *window, const char *name, Qt::MouseButton button = Qt::LeftButton, QPoint at = QPoint(-1, -1));
