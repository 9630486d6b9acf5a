// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours as people see them: relative luminance and contrast of sRGB colours, seen normally
// and through the full-severity simulations of Machado, Oliveira and Fernandes (2009).
#include "platform/colors.h"
#include <array>
#include <vector>

using ColourMatrix = std::array<std::array<double, 3>, 3>;

struct ColourView
{
    const char *name;
    ColourMatrix matrix;
};

// Normal vision, then protanopia, deuteranopia and tritanopia.
const std::vector<ColourView> &colourViews();

// The relative luminance of a colour as a view sees it.
double seenLuminance(TColor colour, const ColourMatrix &view);
double contrastRatio(double a, double b);
