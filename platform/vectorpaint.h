// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Painting that also serves vector output (SVG, PDF, printing): the parts paint pixels on the
// screen, and on a vector device keep texts as text and gates as vectors, working round what
// Qt's SVG writer loses (a brush pattern, a font's stretch).
#include "platform/layer.h"
#include <QRectF>

class QColor;
class QFont;
class QPainter;

// Whether the painter writes a vector format or a printer's page, not pixels.
bool drawsVectors(const QPainter *painter);

// Sets `font` for drawing text. A vector device drops a font's stretch, so there a condensed font
// is set at 100 % under a horizontal scale of as much, and the text keeps its width. Returns that
// scale (1 where none is set): the caller divides its x coordinates and widths by it. The caller
// saves and restores the painter around it.
qreal setDrawingFont(QPainter *painter, const QFont &font);

// The cross-hatch of a dark LED as lines inside the circle that fills `bounds`, 8 px apart along
// each row as Qt's Qt::DiagCrossPattern draws them: a vector device gets lines, not a brush pattern.
void drawCrossHatch(QPainter *painter, const QRectF &bounds, const QColor &color);
