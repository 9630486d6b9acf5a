// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The face every window, menu and dialog draws with: Liberation Sans, carried in the program, so
// that each machine shows the same glyphs at the same widths whatever fonts it has installed.
#include "platform/layer.h"
#include <QString>

// The family of the carried face.
inline constexpr const char *kCarriedFamily = "Liberation Sans";

// Registers the carried faces with the font database, once, and makes the family the
// application font. The faces are read in place from the program's own resources.
void useCarriedFonts();
