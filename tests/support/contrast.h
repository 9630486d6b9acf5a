// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours as people see them: the relative luminance of sRGB colours, their contrast ratio, and
// the full-severity colour-blindness simulations of Machado, Oliveira and Fernandes (2009).
#include "platform/colors.h"
#include <array>
#include <utility>
#include <vector>

using ColorMatrix = std::array<std::array<double, 3>, 3>;

// "normal", "protan", "deutan" and "tritan", each with its matrix on linear RGB.
const std::vector<std::pair<const char *, ColorMatrix>> &colorViews();

// The relative luminance of a colour as seen through a view's matrix.
double seenLuminance(TColor color, const ColorMatrix &view);
double contrastRatio(double a, double b);

// What lies under a white veil of the given opacity looks like, as the painter blends it.
TColor underVeil(TColor color, double opacity);
