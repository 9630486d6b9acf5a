#pragma once
// An icon made of one image file per size that reads its files only when a pixmap is first asked
// for, so that start-up does not decode six PNGs that the first frame may never use (the window
// system asks for them when it needs them; the offscreen platform never does).
#include <QIcon>
#include <QList>
#include <QSize>
#include <QString>
#include <utility>

QIcon lazyFileIcon(const QList<std::pair<QString, QSize>> &files);
