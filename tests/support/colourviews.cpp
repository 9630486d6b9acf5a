// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/colourviews.h"
#include <algorithm>
#include <cmath>

namespace {

// Luminance is computed in linear light: each sRGB channel is decoded here, the triple goes
// through a view's matrix, and the clamped result is weighted into one number for contrastRatio to
// compare.
double channel(double c)
{
    c /= 255;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

const std::vector<ColourView> &colourViews()
{
    // Each matrix row yields one output channel.
    static const std::vector<ColourView> views = {
        {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
        {"protan",
         {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
        {"deutan",
         {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
        {"tritan",
         {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
    };
    return views;
}

double seenLuminance(TColor c, const ColourMatrix &m)
{
    const QColor q = toQColor(c);
    const std::array<double, 3> in = {channel(q.red()), channel(q.green()), channel(q.blue())};
    std::array<double, 3> out{};
    // Rows with entries above 1 or below 0 can leave the range, so pure green seen by protan gives
    // red 1.05, cut to 1.
    for (size_t i = 0; i < 3; ++i)
        out[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
    return 0.2126 * out[0] + 0.7152 * out[1] + 0.0722 * out[2];
}

// The arguments may come in either order; white on black gives 1.05 / 0.05 = 21.
double contrastRatio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }
