// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/logic.h"
#include "platform/message.h"
#include <algorithm>

// An empty span counts as all Low and gets that warning too.
const char *EncoderWarning(std::span<const bool> Inputs)
{
    const auto high = std::count(Inputs.begin(), Inputs.end(), true);
    if (high == 0)
        return kAllLowWarning;
    if (high > 1)
        return kSeveralHighWarning;
    return nullptr;
}

void SetInput(int Index, bool HasSwitch, bool State, std::span<TSwitch> Switches, std::span<TLed> Leds,
              std::span<bool> Inputs, bool SwitchesOff, bool NoWarnings)
{
    // The positions are those of the switch array; an input without switches has none.
    const size_t n = Switches.size();
    // Every line is cleared before the wanted one is set, so with State true exactly that line
    // ends High. The loop runs over the switch count, so Leds and Inputs must be at least that
    // long.
    if (SwitchesOff) {
        for (size_t i = 0; i < n; ++i) {
            if (HasSwitch)
                SwitchOff(Switches[i]);
            LedOff(Leds[i]);
            Inputs[i] = false;
        }
    }
    // Index is not checked here: it must be inside Leds and Inputs, and inside Switches when
    // HasSwitch is set.
    const size_t p = size_t(Index);
    if (State) {
        if (HasSwitch)
            SwitchOn(Switches[p]);
        LedOn(Leds[p]);
        Inputs[p] = true;
    } else {
        if (HasSwitch)
            SwitchOff(Switches[p]);
        LedOff(Leds[p]);
        Inputs[p] = false;
    }
    if (NoWarnings)
        return;
    // Only as many levels as there are switches are judged. With an empty switch span that is
    // none, which reads as all Low, so a caller without switches has to pass NoWarnings to stay
    // silent. The new level is already stored when the message appears.
    if (const char *warning = EncoderWarning(Inputs.first(n)))
        messageDlg(QString::fromUtf8(kEncoderIssueTitle), QString::fromUtf8(warning), MessageKind::Warning);
}

// Y0 is not read: all lines Low gives code 0, just as Y0 alone does. Two High lines merge their
// codes, so Y1 with Y2 gives 3.
void Encoder4to2(std::span<const bool> Inputs, std::span<bool> Outputs, std::span<TLed> OutputLeds)
{
    const bool Y1 = Inputs[1], Y2 = Inputs[2], Y3 = Inputs[3];
    Outputs[1] = Y3 || Y2;
    Outputs[0] = Y3 || Y1;
    LedOnOff(Outputs[0], OutputLeds[0]);
    LedOnOff(Outputs[1], OutputLeds[1]);
}

// Each output ORs the lines whose number has that bit set: Y5 is 101 in binary, so it raises
// outputs 2 and 0.
void Encoder8to3(std::span<const bool> Inputs, std::span<bool> Outputs, std::span<TLed> OutputLeds)
{
    const bool Y1 = Inputs[1], Y2 = Inputs[2], Y3 = Inputs[3], Y4 = Inputs[4];
    const bool Y5 = Inputs[5], Y6 = Inputs[6], Y7 = Inputs[7];
    Outputs[2] = Y7 || Y6 || Y5 || Y4;
    Outputs[1] = Y7 || Y6 || Y3 || Y2;
    Outputs[0] = Y7 || Y5 || Y3 || Y1;
    for (size_t i = 0; i < 3; ++i)
        LedOnOff(Outputs[i], OutputLeds[i]);
}

void PriorityEncoder4to2(std::span<const bool> Inputs, std::span<bool> Outputs, std::span<TLed> OutputLeds, bool &Valid,
                         TLed &ValidLed)
{
    const bool Y0 = Inputs[0], Y1 = Inputs[1], Y2 = Inputs[2], Y3 = Inputs[3];
    Outputs[1] = Y3 || Y2;
    // Y2 masks Y1, so that the higher line wins: Y2 and Y1 together give 10, where the plain
    // encoder gives 11.
    Outputs[0] = Y3 || (!Y2 && Y1);
    // Valid tells code 0 from Y0 apart from code 0 with no line High.
    Valid = Y3 || Y2 || Y1 || Y0;
    LedOnOff(Outputs[0], OutputLeds[0]);
    LedOnOff(Outputs[1], OutputLeds[1]);
    LedOnOff(Valid, ValidLed);
}

// With Enable High exactly one output is High, the one whose number A1 A0 spells: A1 = 1, A0 = 0
// raises output 2. With Enable Low all four are Low.
void Decoder2to4(bool Enable, std::span<const bool> Inputs, std::span<bool> Outputs, std::span<TLed> OutputLeds)
{
    const bool A0 = Inputs[0], A1 = Inputs[1], E = Enable;
    Outputs[3] = E && A1 && A0;
    Outputs[2] = E && A1 && !A0;
    Outputs[1] = E && !A1 && A0;
    Outputs[0] = E && !A1 && !A0;
    for (size_t i = 0; i < 4; ++i)
        LedOnOff(Outputs[i], OutputLeds[i]);
}

void Multiplexer4x1(std::span<const bool> Selects, std::span<const bool> Inputs, int &Selected, bool &Output,
                    std::span<TLed> AndLeds, TLed &OutputLed)
{
    const bool S0 = Selects[0], S1 = Selects[1];
    // The four products are kept apart so that each AND gate can light its own LED. Their select
    // terms exclude each other, so at most one is High.
    std::array<bool, 4> Gates{};
    Gates[3] = Inputs[3] && S1 && S0;
    Gates[2] = Inputs[2] && S1 && !S0;
    Gates[1] = Inputs[1] && !S1 && S0;
    Gates[0] = Inputs[0] && !S1 && !S0;
    Output = Gates[3] || Gates[2] || Gates[1] || Gates[0];
    // Selected comes from the select lines alone, whatever the level of the chosen input: S1 = 1,
    // S0 = 0 gives 2.
    Selected = 0;
    if (S1)
        Selected += 2;
    if (S0)
        Selected += 1;
    for (size_t i = 0; i < 4; ++i)
        LedOnOff(Gates[i], AndLeds[i]);
    LedOnOff(Output, OutputLed);
}

void Demultiplexer1x4(std::span<const bool> Selects, bool Input, int &Selected, std::span<bool> Outputs,
                      std::span<TLed> OutputLeds)
{
    const bool S0 = Selects[0], S1 = Selects[1], I = Input;
    // The chosen output follows the input and the others stay Low. With the input Low all four are
    // Low, and only Selected still tells which line is chosen.
    Outputs[3] = I && S1 && S0;
    Outputs[2] = I && S1 && !S0;
    Outputs[1] = I && !S1 && S0;
    Outputs[0] = I && !S1 && !S0;
    Selected = 0;
    if (S1)
        Selected += 2;
    if (S0)
        Selected += 1;
    for (size_t i = 0; i < 4; ++i)
        LedOnOff(Outputs[i], OutputLeds[i]);
}
