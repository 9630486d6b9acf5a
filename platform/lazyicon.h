#pragma once
// Icons that are made only when something first asks for their pixels, so that start-up does not
// decode images that the first frame may never use (the window system asks for the application
// icon when it needs it; the offscreen platform never does).
#include <QIcon>
#include <QList>
#include <QSize>
#include <QString>
#include <functional>
#include <utility>

// An icon made by `make` on first use. Until then it answers `sizes` as its available sizes
// (when given) and counts as not null.
QIcon lazyIcon(std::function<QIcon()> make, QList<QSize> sizes = {});

// An icon of one PNG file per size. The files are read as PNG, so that no image plugin is loaded
// to guess their format.
QIcon lazyFileIcon(const QList<std::pair<QString, QSize>> &files);
