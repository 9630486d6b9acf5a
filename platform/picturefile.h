#pragma once
// The picture reader for images read at run time: bounded in what it allocates, and strict
// about what counts as a picture.
#include <QImage>
#include <QString>

// Reads an image file with a bounded allocation. Throws std::runtime_error naming the file
// and the reason on any failure.
QImage readPictureFile(const QString &path);
