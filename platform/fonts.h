// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The face every window, menu and dialog draws with: Liberation Sans under a family name of the
// program's own, carried in the program, so that each machine shows the same glyphs at the same
// widths whatever fonts it has installed. Under the original name the system's own Liberation
// Sans (an older version, with other widths) would stand in for some of its styles.
#include "platform/layer.h"
#include <QString>

// The family of the carried face.
inline constexpr const char *kCarriedFamily = "Kelvaro Sans";

// Registers the carried faces with the font database, once, and makes the family the
// application font. The faces are read in place from the program's own resources.
void useCarriedFonts();
