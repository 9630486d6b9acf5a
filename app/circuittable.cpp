// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/circuittable.h"
#include "app/windowset.h"
#include "circuits/decoder_2to4.h"
#include "circuits/demultiplexer_1x4.h"
#include "circuits/encoder_4to2.h"
#include "circuits/encoder_4to2pri.h"
#include "circuits/encoder_8to3.h"
#include "circuits/multiplexer_4x1.h"

// Builds the program's constant circuit data on the first call and hands the same rows to every
// caller. The selector turns each row into a radio button, and copies the description and diagram
// columns into its own arrays while globals are still being initialised, which works because the
// table is made on demand and not as a global itself. Texts are only marked for translation here
// and stay in their source wording. They pass through design::translated when shown, so a change
// of language needs no new table. Selection, arrow keys and "Show" all work with a row's position.
const CircuitTable &circuitTable()
{
    // A row's position is its circuit number, so the number given to windowEntry must move with
    // the row. Row 4 lands in column 4 % 3 = 1 and grid row 4 / 3 = 1, at left 415 and top 104 +
    // 42 = 146. Row 0 starts checked and falls back to the built-in 4-to-2 encoder picture, so it
    // has to stay that circuit. Unused paragraphs and diagrams are "" and not null, because the
    // selector reads their first character. Descriptions write Y3 and 2n plainly, since
    // SubscriptDescription converts them; diagram texts skip that step and carry their subscripts
    // themselves.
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
         {{"encoder_4to2pri", {"imSwitch2", "imSwitch1"}}},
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
         {{"decoder_2to4", {"imSwitchE", "imSwitch1"}},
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
         {{"demultiplexer_1x4", {"imSwitchI", "imSwitch0"}},
          {"demultiplexer_1x4-colored", {"mSettingsColored", "imSwitchI", "imSwitch0"}},
          {"demultiplexer_1x4-signals",
           {"mSettingsColored", "mViewSignalLevels", "mViewTruthRow", "imSwitchI", "imSwitch0"}}}},
    }};
    // The reference stays valid until the program's statics are destroyed, and the strings are
    // literals, so the pointers copied into Descriptions and DiagramNames outlive any window.
    // Callers get it const: a row changed later would disagree with those copies and with buttons
    // already made. Row order and keyboard order differ: with keyboardLast set on row 2 alone, the
    // Tab chain runs 0, 1, 3, 4, 5, 2, then the description and Show. The arrow keys ignore the
    // flag and wrap by position: down from row 5 gives (5 + 1 + 6) % 6 = 0, up from row 0 gives (0
    // - 1 + 6) % 6 = 5.
    return table;
}
