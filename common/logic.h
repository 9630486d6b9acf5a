// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one rule for changing an input line, and the gate logic of the six circuits.
// Index i of every array is line i (Y0, A0, S0 or I0 at index 0).
#include "common/layer.h"
#include "common/switchled.h"
#include <QtGlobal>
#include <span>

// The encoder warnings, as written; they are shown translated (context "Warnings").
inline constexpr const char *kEncoderIssueTitle = QT_TRANSLATE_NOOP("Warnings", "Encoder issue");
inline constexpr const char *kAllLowWarning =
    QT_TRANSLATE_NOOP("Warnings", "All input lines shouldn't be Low at the same time!");
inline constexpr const char *kSeveralHighWarning =
    QT_TRANSLATE_NOOP("Warnings", "Only one single input line should be active High at a time!");

// Sets input Index to State: moves its switch (when HasSwitch), lights or darkens its LED and
// stores its level. SwitchesOff first opens every switch; unless NoWarnings, it then warns
// when no input or more than one input is High.
void SetInput(int Index, bool HasSwitch, bool State, std::span<TSwitch> Switches, std::span<TLed> Leds,
              std::span<bool> Inputs, bool SwitchesOff, bool NoWarnings);

// Which warning the input levels call for: nullptr for exactly one High line.
const char *EncoderWarning(std::span<const bool> Inputs);

void Encoder4to2(std::span<const bool> Inputs, std::span<bool> Outputs, std::span<TLed> OutputLeds);
void Encoder8to3(std::span<const bool> Inputs, std::span<bool> Outputs, std::span<TLed> OutputLeds);
void PriorityEncoder4to2(std::span<const bool> Inputs, std::span<bool> Outputs, std::span<TLed> OutputLeds, bool &Valid,
                         TLed &ValidLed);
void Decoder2to4(bool Enable, std::span<const bool> Inputs, std::span<bool> Outputs, std::span<TLed> OutputLeds);
void Multiplexer4x1(std::span<const bool> Selects, std::span<const bool> Inputs, int &Selected, bool &Output,
                    std::span<TLed> AndLeds, TLed &OutputLed);
void Demultiplexer1x4(std::span<const bool> Selects, bool Input, int &Selected, std::span<bool> Outputs,
                      std::span<TLed> OutputLeds);
