// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text that its font draws wider than its box is drawn condensed: the same font at the least
// horizontal stretch that fits, so that the box keeps its designed place and size and the text
// is whole.
#include "platform/layer.h"
#include <QFont>
#include <functional>

class QAbstractButton;

// The narrowest stretch a text is condensed to.
inline constexpr int kLeastStretch = QFont::UltraCondensed;

// `font` when fits(font); else `font` at the widest stretch below 100 % that fits, down to
// kLeastStretch; else `font` as it is (condensing does not help a text too tall for its box).
QFont condensedToFit(const QFont &font, const std::function<bool(const QFont &)> &fits);

// Condenses the font of a button (push or radio) whose caption is wider than the room its style
// leaves for it beside the mark and inside the margins.
void fitButtonText(QAbstractButton *button);
