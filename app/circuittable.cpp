// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/circuittable.h"
#include "app/windowset.h"
#include "circuits/decoder_2to4.h"
#include "circuits/demultiplexer_1x4.h"
#include "circuits/encoder_4to2.h"
#include "circuits/encoder_4to2pri.h"
#include "circuits/encoder_8to3.h"
#include "circuits/multiplexer_4x1.h"

const CircuitTable &circuitTable()
{
    static const CircuitTable table = {{
        {"rbCircuit0",
         QT_TRANSLATE_NOOP(
             "Design",
             "Block diagram of the 4-to-2 encoder: inputs Y\u2083, Y\u2082, Y\u2081, Y\u2080; outputs A\u2081, A\u2080"),
         windowEntry<TfEnc42, &fEnc42>(0, "fEnc42"),
         {{"encoder_4to2", {"mSettingsSwitchesOff", "imSwitch2"}}}},
        {"rbCircuit1",
         QT_TRANSLATE_NOOP(
             "Design",
             "Block diagram of the 8-to-3 encoder: inputs Y\u2087, Y\u2086, Y\u2085, Y\u2084, Y\u2083, Y\u2082, Y\u2081, Y\u2080; "
             "outputs A\u2082, A\u2081, A\u2080"),
         windowEntry<TfEnc83, &fEnc83>(1, "fEnc83"),
         {{"encoder_8to3", {"mSettingsSwitchesOff", "imSwitch5"}}}},
        // The priority encoder has no picture: its entry says what would be drawn.
        {"rbCircuit2",
         QT_TRANSLATE_NOOP(
             "Design",
             "No block diagram for the 4-to-2 priority encoder: inputs Y\u2083, Y\u2082, Y\u2081, Y\u2080; outputs A\u2081, A\u2080, V"),
         windowEntry<TfEnc42p, &fEnc42p>(2, "fEnc42p"),
         {{"encoder_4to2pri", {"imSwitch2", "imSwitch1"}},
          // The student's loops on the map of A₀, checked: Y₃, and Ŷ₂·Y₁ wrapping top to bottom.
          {"encoder_4to2pri-karnaugh",
           {"imSwitch2", "imSwitch1", "mViewKarnaughOutputA0", "karnaughDrawLoops",
            "karnaughLoop 8 9 10 11 12 13 14 15", "karnaughLoop 2 3 10 11", "karnaughCheck"}}}},
        {"rbCircuit3",
         QT_TRANSLATE_NOOP(
             "Design",
             "Block diagram of the 2-to-4 decoder: inputs A\u2081, A\u2080, E; outputs Y\u2083, Y\u2082, Y\u2081, Y\u2080"),
         windowEntry<TfDec24, &fDec24>(3, "fDec24"),
         {{"decoder_2to4", {"imSwitchE", "imSwitch1"}},
          {"decoder_2to4-karnaugh", {"imSwitchE", "imSwitch1", "mViewKarnaughOutputY2"}},
          {"decoder_2to4-trace", {"mViewSignalLevels", "mViewTrace", "imSwitchE", "imSwitch1"}},
          // Predicted and checked: Y₁ and Y₀ right, Y₃ wrong, Y₂ left at "?".
          {"decoder_2to4-predict",
           {"imSwitchE", "imSwitch0", "mExercisePredict", "shLedY1", "shLedY0", "shLedY0", "shLedY3",
            "mExerciseCheck"}}}},
        // The plain look first: the coloured mode stays chosen for the rest of the run.
        {"rbCircuit4",
         QT_TRANSLATE_NOOP(
             "Design",
             "Block diagram of the 4x1 multiplexer: data inputs I\u2083, I\u2082, I\u2081, I\u2080; selection lines S\u2081, S\u2080; output Y"),
         windowEntry<TfMult41, &fMult41>(4, "fMult41"),
         {{"multiplexer_4x1", {"imSwitch1", "shLedI2", "shLedI0"}},
          {"multiplexer_4x1-colored", {"mSettingsColored", "imSwitch1", "shLedI2", "shLedI0"}}}},
        {"rbCircuit5",
         QT_TRANSLATE_NOOP(
             "Design",
             "Block diagram of the 1x4 demultiplexer: input I; selection lines S\u2081, S\u2080; outputs Y\u2083, Y\u2082, Y\u2081, Y\u2080"),
         windowEntry<TfDemult14, &fDemult14>(5, "fDemult14"),
         {{"demultiplexer_1x4", {"imSwitchI", "imSwitch0"}},
          {"demultiplexer_1x4-colored", {"mSettingsColored", "imSwitchI", "imSwitch0"}},
          {"demultiplexer_1x4-signals",
           {"mSettingsColored", "mViewSignalLevels", "mViewTruthRow", "imSwitchI", "imSwitch0"}}}},
    }};
    return table;
}
