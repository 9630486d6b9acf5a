// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture reader for images read at run time: bounded in what it reads and allocates, and
// strict about what counts as a picture.
#include "platform/layer.h"
#include <QByteArray>
#include <QImage>
#include <QString>

// Reads a picture from a regular file, without ever blocking on a special one. Throws
// std::runtime_error naming the file and the reason on any failure.
QImage readPictureFile(const QString &path);

// The same for bytes already read: `path` names them in the report, and its extension chooses
// the decoder as it does for a file.
QImage readPictureBytes(const QByteArray &bytes, const QString &path);
