// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/circuittable.h"
#include "app/windowset.h"
#include "circuits/decoder_2to4.h"
#include "circuits/demultiplexer_1x4.h"
#include "circuits/encoder_4to2.h"
#include "circuits/encoder_4to2pri.h"
#include "circuits/encoder_8to3.h"
#include "circuits/multiplexer_4x1.h"
#include "common/logic.h"

namespace {

// The truth table lists a group of lines highest first; the logic procedures index them by line.
template <size_t N>
std::array<bool, N> byLine(std::span<const bool> levels)
{
    std::array<bool, N> lines{};
    for (size_t i = 0; i < N; ++i)
        lines[i] = levels[N - 1 - i];
    return lines;
}

// Runs `procedure` on the N LEDs of `shown` in line order and gives them back as they were given.
template <size_t N, class Procedure>
void lightByLine(std::span<TLed> shown, Procedure procedure)
{
    std::array<TLed, N> lines;
    for (size_t i = 0; i < N; ++i)
        lines[i] = shown[N - 1 - i];
    procedure(std::span<TLed>(lines));
    for (size_t i = 0; i < N; ++i)
        shown[N - 1 - i] = lines[i];
}

// Y3 Y2 Y1 Y0 into A1 A0, and the like: the inputs, then the outputs, highest first.
template <size_t N, size_t M, void (*Encoder)(std::span<const bool>, std::span<bool>, std::span<TLed>)>
void encoder(std::span<const bool> in, std::span<TLed> out)
{
    const std::array<bool, N> inputs = byLine<N>(in);
    std::array<bool, M> outputs{};
    lightByLine<M>(out, [&](std::span<TLed> leds) { Encoder(inputs, outputs, leds); });
}

// Y3 Y2 Y1 Y0 into A1 A0 V.
void priorityEncoder(std::span<const bool> in, std::span<TLed> out)
{
    const std::array<bool, 4> inputs = byLine<4>(in);
    std::array<bool, 2> outputs{};
    bool valid = false;
    lightByLine<2>(out.first(2),
                   [&](std::span<TLed> leds) { PriorityEncoder4to2(inputs, outputs, leds, valid, out[2]); });
}

// E A1 A0 into Y3 Y2 Y1 Y0.
void decoder(std::span<const bool> in, std::span<TLed> out)
{
    const std::array<bool, 2> address = byLine<2>(in.subspan(1));
    std::array<bool, 4> outputs{};
    lightByLine<4>(out, [&](std::span<TLed> leds) { Decoder2to4(in[0], address, outputs, leds); });
}

// S1 S0 I3 I2 I1 I0 into the AND gates' Y3 Y2 Y1 Y0, then Y.
void multiplexer(std::span<const bool> in, std::span<TLed> out)
{
    const std::array<bool, 2> selects = byLine<2>(in.first(2));
    const std::array<bool, 4> data = byLine<4>(in.subspan(2));
    int selected = 0;
    bool output = false;
    lightByLine<4>(out.first(4),
                   [&](std::span<TLed> leds) { Multiplexer4x1(selects, data, selected, output, leds, out[4]); });
}

// S1 S0 I into Y3 Y2 Y1 Y0.
void demultiplexer(std::span<const bool> in, std::span<TLed> out)
{
    const std::array<bool, 2> selects = byLine<2>(in.first(2));
    std::array<bool, 4> outputs{};
    int selected = 0;
    lightByLine<4>(out, [&](std::span<TLed> leds) { Demultiplexer1x4(selects, in[2], selected, outputs, leds); });
}

} // namespace

const CircuitTable &circuitTable()
{
    static const CircuitTable table = {{
        {"rbCircuit0",
         QT_TRANSLATE_NOOP("Design", " 4-to-2 encoder"),
         144,
         {{
             QT_TRANSLATE_NOOP(
                 "Design", "An encoder is a combinational circuit that has a maximum of 2n input lines and n output "
                           "lines. It will produce a  binary code equivalent to the input, which is active High. "
                           "Therefore, the encoder encodes 2n input lines with n bits."),
             "",
             QT_TRANSLATE_NOOP("Design", "A 4-to-2 encoder has four inputs Y3, Y2, Y1, Y0 and two outputs A1, A0."),
         }},
         "encoder_4to2",
         QT_TRANSLATE_NOOP(
             "Design",
             "Block diagram of the 4-to-2 encoder: inputs Y\u2083, Y\u2082, Y\u2081, Y\u2080; outputs A\u2081, A\u2080"),
         windowEntry<TfEnc42, &fEnc42>(0, "fEnc42"),
         encoder<4, 2, Encoder4to2>,
         {{"encoder_4to2", {"mSettingsSwitchesOff", "imSwitch2"}}}},
        {"rbCircuit1",
         QT_TRANSLATE_NOOP("Design", " 8-to-3 encoder"),
         144,
         {{
             QT_TRANSLATE_NOOP(
                 "Design", "An encoder is a combinational circuit that has maximum of  2n input lines and  n output "
                           "lines. It will produce a binary code equivalent to the input, which is active High. "
                           "Therefore, the encoder encodes 2n input lines with n bits."),
             "",
             QT_TRANSLATE_NOOP("Design",
                               "A 8-to-3 encoder has eight inputs Y7, Y6, Y5, Y4, Y3, Y2, Y1, Y0 and three outputs A2, "
                               "A1, A0. In fact, this circuit is an octal to binary encoder."),
         }},
         "encoder_8to3",
         QT_TRANSLATE_NOOP(
             "Design",
             "Block diagram of the 8-to-3 encoder: inputs Y\u2087, Y\u2086, Y\u2085, Y\u2084, Y\u2083, Y\u2082, Y\u2081, Y\u2080; "
             "outputs A\u2082, A\u2081, A\u2080"),
         windowEntry<TfEnc83, &fEnc83>(1, "fEnc83"),
         encoder<8, 3, Encoder8to3>,
         {{"encoder_8to3", {"mSettingsSwitchesOff", "imSwitch5"}}}},
        // The priority encoder has no picture: its entry says what would be drawn.
        {"rbCircuit2",
         QT_TRANSLATE_NOOP("Design", " 4-to-2 priority encoder"),
         203,
         {{
             QT_TRANSLATE_NOOP(
                 "Design", "Normal encoders have two drawbacks: 1. ambiguity when all outputs are equal to zero  (Y0 "
                           "being  active High  OR all inputs being  Low);  2. possible  incorrect code when more "
                           "than one input is active High."),
             QT_TRANSLATE_NOOP(
                 "Design", "These  drawbacks may be overcome by using a  priority encoder. The first  issue is solved "
                           "by a  supplementary  output  V, set to  1 if the  input is valid (not all inputs Low).  "
                           "To resolve the second one, a priority is assigned to each input in a way that the  output "
                           "will be the  binary code corresponding to the active High input, which has higher "
                           "priority."),
             QT_TRANSLATE_NOOP("Design",
                               "A 4-to-2 priority encoder has four inputs Y3, Y2, Y1, Y0 and three outputs A1, A0, V."),
         }},
         "",
         QT_TRANSLATE_NOOP(
             "Design",
             "No block diagram for the 4-to-2 priority encoder: inputs Y\u2083, Y\u2082, Y\u2081, Y\u2080; outputs A\u2081, A\u2080, V"),
         windowEntry<TfEnc42p, &fEnc42p>(2, "fEnc42p"),
         priorityEncoder,
         {{"encoder_4to2pri", {"imSwitch2", "imSwitch1"}},
          // The student's loops on the map of A₀, checked: Y₃, and Ŷ₂·Y₁ wrapping top to bottom.
          {"encoder_4to2pri-karnaugh",
           {"imSwitch2", "imSwitch1", "mViewKarnaughOutputA0", "karnaughDrawLoops",
            "karnaughLoop 8 9 10 11 12 13 14 15", "karnaughLoop 2 3 10 11", "karnaughCheck"}}},
         // Its button, the top row's third, follows the bottom row in the keyboard chain.
         /*keyboardLast=*/true},
        {"rbCircuit3",
         QT_TRANSLATE_NOOP("Design", " 2-to-4 decoder"),
         144,
         {{
             QT_TRANSLATE_NOOP(
                 "Design", "A decoder is a  combinational circuit  that has  n input lines and a  maximum of  2n "
                           "output lines. One of these outputs will be active High based on the combination of inputs "
                           "present,  but this only if the decoder is  enabled (input E is  active High). The outputs "
                           "of a decoder are nothing but the min terms of n input variables"),
             "",
             QT_TRANSLATE_NOOP("Design",
                               "A 2-to-4 decoder has three inputs A1, A0, E and four outputs Y3, Y2, Y1, Y0."),
         }},
         "decoder_2to4",
         QT_TRANSLATE_NOOP(
             "Design",
             "Block diagram of the 2-to-4 decoder: inputs A\u2081, A\u2080, E; outputs Y\u2083, Y\u2082, Y\u2081, Y\u2080"),
         windowEntry<TfDec24, &fDec24>(3, "fDec24"),
         decoder,
         {{"decoder_2to4", {"imSwitchE", "imSwitch1"}},
          {"decoder_2to4-karnaugh", {"imSwitchE", "imSwitch1", "mViewKarnaughOutputY2"}},
          {"decoder_2to4-trace", {"mViewSignalLevels", "mViewTrace", "imSwitchE", "imSwitch1"}},
          // Predicted and checked: Y₁ and Y₀ right, Y₃ wrong, Y₂ left at "?" and still covered.
          {"decoder_2to4-predict",
           {"imSwitchE", "imSwitch0", "mExercisePredict", "shLedY1", "shLedY0", "shLedY0", "shLedY3",
            "mExerciseCheck"}}}},
        // The plain look first: the coloured mode stays chosen for the rest of the run.
        {"rbCircuit4",
         QT_TRANSLATE_NOOP("Design", " 4x1 multiplexer"),
         145,
         {{
             QT_TRANSLATE_NOOP(
                 "Design", "A  multiplexer is a  combinational circuit that has a  maximum of  2n data inputs,  n "
                           "selection lines and one single output line. One of the data inputs will be connected to "
                           "the output, based on the values of the selection lines."),
             QT_TRANSLATE_NOOP("Design",
                               "As there are  n selection lines, there will be  2n possible combinations of  zeros and "
                               "ones. So, each combination will select exactly one data input."),
             QT_TRANSLATE_NOOP("Design",
                               "A 4x1 multiplexer has four data inputs I3, I2, I1, I0,  two selection lines S1, S0 and "
                               "one output Y."),
         }},
         "multiplexer_4x1",
         QT_TRANSLATE_NOOP(
             "Design",
             "Block diagram of the 4x1 multiplexer: data inputs I\u2083, I\u2082, I\u2081, I\u2080; selection lines S\u2081, S\u2080; output Y"),
         windowEntry<TfMult41, &fMult41>(4, "fMult41"),
         multiplexer,
         {{"multiplexer_4x1", {"imSwitch1", "shLedI2", "shLedI0"}},
          {"multiplexer_4x1-colored", {"mSettingsColored", "imSwitch1", "shLedI2", "shLedI0"}},
          {"multiplexer_4x1-propagation",
           {"imSwitch0", "shLedI1", "shLedI0", "mViewPropagation", "imSwitch0", "mPropagationStep",
            "mPropagationStep"}}}},
        {"rbCircuit5",
         QT_TRANSLATE_NOOP("Design", " 1x4 demultiplexer"),
         164,
         {{
             QT_TRANSLATE_NOOP("Design",
                               "A  demultiplexer is a  combinational circuit, that has one single input,  n selection "
                               "lines and a  maximum of  2n outputs.  The input will be connected to one of these "
                               "outputs, based on the values of the selection lines."),
             QT_TRANSLATE_NOOP("Design",
                               "As there are n selection lines,  there will be 2n possible combinations of zeros and "
                               "ones. So, each combination will select exactly one output."),
             QT_TRANSLATE_NOOP(
                 "Design", "A 1x4 demultiplexer has one input I, two selection lines, S1, S0 and four outputs Y3, Y2, "
                           "Y1, Y0."),
         }},
         "demultiplexer_1x4",
         QT_TRANSLATE_NOOP(
             "Design",
             "Block diagram of the 1x4 demultiplexer: input I; selection lines S\u2081, S\u2080; outputs Y\u2083, Y\u2082, Y\u2081, Y\u2080"),
         windowEntry<TfDemult14, &fDemult14>(5, "fDemult14"),
         demultiplexer,
         {{"demultiplexer_1x4", {"imSwitchI", "imSwitch0"}},
          {"demultiplexer_1x4-colored", {"mSettingsColored", "imSwitchI", "imSwitch0"}},
          {"demultiplexer_1x4-signals",
           {"mSettingsColored", "mViewSignalLevels", "mViewTruthRow", "imSwitchI", "imSwitch0"}}}},
    }};
    return table;
}
