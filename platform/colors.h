// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours as 24-bit values with blue in the high byte ($00BBGGRR), and their conversion to QColor.
#include "platform/layer.h"
#include <QColor>
#include <cstdint>

using TColor = std::uint32_t;

// clang-format off
inline constexpr TColor clBlack  = 0x000000;
inline constexpr TColor clWhite  = 0xFFFFFF;
inline constexpr TColor clLime   = 0x00FF00;
inline constexpr TColor clGreen  = 0x008000;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clRed    = 0x0000FF;
inline constexpr TColor clBlue   = 0xFF0000;
inline constexpr TColor clNavy   = 0x800000;
inline constexpr TColor clCream  = 0xF0FBFF;
// The window background of the platform's default theme.
inline constexpr TColor clForm   = 0xF0F0F0;
// clang-format on

inline QColor toQColor(TColor c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
