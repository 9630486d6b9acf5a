// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/contrast.h"
#include <QColor>
#include <algorithm>
#include <cmath>

namespace {

// Measures colours in linear light, where the view matrices apply, and imitates a translucent
// white layer in sRGB, where the painter blends. A veiled colour from underVeil can be passed on
// to seenLuminance, and two luminances to contrastRatio.
double linear(double c)
{
    c /= 255;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

const std::vector<std::pair<const char *, ColorMatrix>> &colorViews()
{
    static const std::vector<std::pair<const char *, ColorMatrix>> views = {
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

double seenLuminance(TColor color, const ColorMatrix &view)
{
    const QColor q = toQColor(color);
    const std::array<double, 3> in = {linear(q.red()), linear(q.green()), linear(q.blue())};
    std::array<double, 3> out{};
    // The clamp is needed because negative weights and weights above 1 can push a channel outside
    // 0 to 1.
    for (size_t i = 0; i < 3; ++i)
        out[i] = std::clamp(view[i][0] * in[0] + view[i][1] * in[1] + view[i][2] * in[2], 0.0, 1.0);
    return 0.2126 * out[0] + 0.7152 * out[1] + 0.0722 * out[2];
}

// The added 0.05 keeps the divisor above zero even for black.
double contrastRatio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

TColor underVeil(TColor color, double opacity)
{
    // The painter blends in sRGB, with the opacity stored in eight bits.
    const double a = std::round(opacity * 255) / 255;
    const QColor q = toQColor(color);
    // At opacity 0.5 the stored value is 128 of 255, so a black channel becomes 128 while a white
    // one stays 255.
    auto blend = [a](int c) { return unsigned(std::lround(255 * a + c * (1 - a))); };
    // TColor holds red in the lowest byte, then green, then blue.
    return TColor(blend(q.red()) | blend(q.green()) << 8 | blend(q.blue()) << 16);
}
