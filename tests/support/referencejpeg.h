// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reference the picture reader is held against: libjpeg fed one byte at a time, so that
// every Huffman code is checked, with every warning an error. Written apart from the reader
// and sharing none of its code.
#include <QByteArray>
#include <QImage>
#include <QString>

struct ReferenceVerdict
{
    enum Kind { Accepted, Refused, Unbounded } kind = Refused;
    QImage image;   // Format_RGB32 when accepted
    QString reason; // libjpeg's message when refused
};

// Unbounded: larger than 16 MiB of pixels or more than 500 scans, which neither decodes.
ReferenceVerdict referenceDecode(const QByteArray &bytes);
