// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The model of a drawn switch and an LED: plain records that refer to shapes of their window,
// and free operations that change them in place.
#include "common/layer.h"
#include "platform/colors.h"
#include <QString>
#include <array>
#include <span>
#include <vector>

class Shape;

// One drawn switch: a blade with a knob standing on it. Open, the blade's top is Top;
// closed, it is Top + 12. The knob always rests on the blade, 15 px above its top.
struct TSwitch
{
    Shape *ShapeA = nullptr; // the blade, 40 x 6
    Shape *ShapeB = nullptr; // the knob, 6 x 15
    int Top = 0;             // the blade's top while open
    bool Closed = false;
};

// One LED: lit is a solid disc, dark a cross-hatch, both in the circle's brush colour.
struct TLed
{
    ::Shape *Shape = nullptr;
    bool Lit = false;
};

// How far a closing switch moves down, and how far the knob stands above the blade's top.
inline constexpr int kSwitchTravel = 12;
inline constexpr int kKnobHeight = 15;

void SwitchOn(TSwitch &Switch);
void SwitchOff(TSwitch &Switch);
void SwitchToggle(TSwitch &Switch);

void LedOn(TLed &Led);
void LedOff(TLed &Led);
void LedOnOff(bool State, TLed &Led);
void LedSetColor(TColor Color, TLed &Led);
// Palette colour number Index when Colored, otherwise Color.
void LedSetInputColor(int Index, TColor Color, bool Colored, TLed &Led);
void LedsSetInputColor(TColor Color, bool Colored, std::span<TLed> Leds);

// The four colours of the coloured-LED mode, from light sky blue to blue.
inline constexpr std::array<TColor, 4> InputColors = {0xFACE87, 0xFFBF00, 0xFF901E, 0xFF0000};

// The switch array of an input that has no drawn switch. Always empty.
extern std::vector<TSwitch> NoSwitches;

// The subscript digits "₀" to "₉", to write the digit of a signal name as a subscript.
extern const std::array<QString, 10> Subscripts;
