// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The selector as designed for the six circuits, two rows of three, is what its tests pin; a
// further row of circuits moves what lies below the grid, and the window's bottom, down by one
// row's pitch.
#include "app/circuittable.h"
#include "app/kelvo.h"
#include <QPoint>
#include <QRect>
#include <QSize>
#include <algorithm>

inline constexpr int kSelectorRowPitch = 42;

// How far below its place for two rows the rest of the selector lies.
inline constexpr int selectorDrop()
{
    return kSelectorRowPitch * std::max(0, (kCircuitCount + kGridColumns - 1) / kGridColumns - 2);
}

// A place designed below the grid, at its place for six circuits.
inline QRect belowGrid(QRect sixCircuits) { return sixCircuits.translated(0, selectorDrop()); }
inline QPoint belowGrid(QPoint sixCircuits) { return sixCircuits + QPoint(0, selectorDrop()); }
inline QSize selectorClient() { return QSize(1024, 505 + selectorDrop()); }
