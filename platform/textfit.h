// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text that its font draws wider than its box is drawn condensed: the same font at the least
// horizontal stretch that fits, so that the box keeps its designed place and size and the text
// is whole.
#include "platform/layer.h"
#include <QFont>
#include <functional>

class QAbstractButton;

// The narrowest stretch a text is condensed to: in English, whose texts the boxes were made
// for, half its width; in a translation 85 %, below which it reads as squeezed. A translated
// text that does not fit then takes free room beside its box, or is written shorter.
inline constexpr int kLeastStretch = QFont::UltraCondensed;
inline constexpr int kLeastTranslatedStretch = 85;
int leastStretch();

// `font` when fits(font); else `font` at the widest stretch below 100 % that fits, down to
// leastStretch(); else `font` as it is (condensing does not help a text too tall for its box).
QFont condensedToFit(const QFont &font, const std::function<bool(const QFont &)> &fits);

// The width a text drawn on one line needs, at the least stretch, to be drawn whole.
int widthAtLeastStretch(const QFont &font, const QString &text);

// The width a button (push or radio) needs for its caption at the least stretch: its own
// width when its caption, fitted, fits.
int neededButtonWidth(const QAbstractButton *button);

// Condenses the font of a button (push or radio) whose caption is wider than the room its style
// leaves for it beside the mark and inside the margins.
void fitButtonText(QAbstractButton *button);
