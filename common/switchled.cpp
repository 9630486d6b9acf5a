// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/switchled.h"
#include "platform/shape.h"

// Changes drawn switches and LEDs by setting a record's flag together with the shapes it points
// to, so that Closed and Lit match the drawing. The shape pointers start as null and are used
// unchecked, so they must be set first.
std::vector<TSwitch> NoSwitches;

const std::array<QString, 10> Subscripts = {
    QStringLiteral("\u2080"), QStringLiteral("\u2081"), QStringLiteral("\u2082"), QStringLiteral("\u2083"),
    QStringLiteral("\u2084"), QStringLiteral("\u2085"), QStringLiteral("\u2086"), QStringLiteral("\u2087"),
    QStringLiteral("\u2088"), QStringLiteral("\u2089"),
};

void SwitchOn(TSwitch &Switch)
{
    Switch.Closed = true;
    // Measured from Top rather than the present position, so closing twice moves nothing further:
    // with Top 100 the blade goes to 112 and the knob to 97.
    Switch.ShapeA->setTop(Switch.Top + kSwitchTravel);
    Switch.ShapeB->setTop(Switch.ShapeA->top() - kKnobHeight);
}

void SwitchOff(TSwitch &Switch)
{
    Switch.Closed = false;
    Switch.ShapeA->setTop(Switch.Top);
    Switch.ShapeB->setTop(Switch.ShapeA->top() - kKnobHeight);
}

void SwitchToggle(TSwitch &Switch)
{
    if (Switch.Closed)
        SwitchOff(Switch);
    else
        SwitchOn(Switch);
}

void LedOn(TLed &Led)
{
    Led.Lit = true;
    Led.Shape->setBrushStyle(Qt::SolidPattern);
}

void LedOff(TLed &Led)
{
    Led.Lit = false;
    Led.Shape->setBrushStyle(Qt::DiagCrossPattern);
}

void LedOnOff(bool State, TLed &Led)
{
    if (State)
        LedOn(Led);
    else
        LedOff(Led);
}

void LedSetColor(TColor Color, TLed &Led) { Led.Shape->setBrushColor(Color); }

void LedSetInputColor(int Index, TColor Color, bool Colored, TLed &Led)
{
    LedSetColor(Colored ? InputColors[size_t(Index)] : Color, Led);
}

void LedsSetInputColor(TColor Color, bool Colored, std::span<TLed> Leds)
{
    // When Colored is set, the span may hold at most four LEDs, the size of InputColors.
    for (size_t i = 0; i < Leds.size(); ++i)
        LedSetInputColor(int(i), Color, Colored, Leds[i]);
}
