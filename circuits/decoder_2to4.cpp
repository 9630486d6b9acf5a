// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuits/decoder_2to4.h"
#include "common/frame.h"
#include "common/logic.h"
#include "platform/errorreport.h"

TfDec24 *fDec24 = nullptr;

namespace {

using namespace design;

constexpr TColor kEnableColor = 0x71B33C; // a medium green

// The truth table's rows, E A1 A0 then Y3 Y2 Y1 Y0: "X" is an input that does not matter.
constexpr const char *kRows[5] = {"0XX0000", "1000001", "1010010", "1100100", "1111000"};

void appendRow(Table &t, int row)
{
    static constexpr int columnX[7] = {725, 798, 868, 938, 1008, 1078, 1148};
    const int y = 177 + 39 * row;
    const char *levels = kRows[row];
    for (int c = 0; c < 7; ++c) {
        const char *level = levels[c] == '1' ? "1" : levels[c] == '0' ? "0" : "X";
        const bool one = levels[c] == '1';
        // The bold 1 is one pixel wider, so it stands one pixel further left.
        const int x = one ? columnX[c] - 1 : columnX[c];
        if (c == 0) // E: its 1s bold and green
            t.push_back(one ? frame::cell(x, y, level, Bold, clGreen) : frame::cell(x, y, level));
        else if (c < 3) // the address: bold wherever E lets it matter
            t.push_back(frame::cell(x, y, level, levels[0] == '1' ? Bold : Plain));
        else // outputs: blue, the one High output bold
            t.push_back(frame::cell(x, y, level, one ? Bold : Plain, clBlue));
    }
}

// clang-format off
const Table &look()
{
    static const Table table = [] {
        Table t = {
            frame::schematicPanel(4, 59, 691, 583),
            frame::creamPanel(719, 101, 452, 264),
            frame::creamPanel(719, 454, 452, 114),
            frame::creamPanel(4, 660, 1167, 56),
            frame::title(383, QT_TRANSLATE_NOOP("Design", "2-to-4 Decoder.")),
            frame::heading(719, 59, 97, 28, QT_TRANSLATE_NOOP("Design", "Truth table:")),
            frame::heading(719, 413, 160, 28, QT_TRANSLATE_NOOP("Design", "Boolean functions:")),

            // Supply rail.
            rail(16, 109, 498),
            frame::railLabel(4, 614),
        };
        frame::appendSwitchedLine(t, {"1", 109, "stA1", "\r\nA1", true});
        t.push_back(led("shLedA1", "stA1", 147, 85, clLime));
        frame::appendSwitchedLine(t, {"0", 234, "stA0", "\r\nA0"});
        t.push_back(led("shLedA0", "stA0", 147, 211, clLime));
        frame::appendSwitchedLine(t, {"E", 485, "stE", "\r\nE"});
        t.push_back(led("shLedE", "stE", 147, 462, kEnableColor));

        // The gates' inputs, top to bottom, are 20, 49 and 79 px below their tops; the columns
        // left of them are A0 (250), Inv. 0 (288), Inv. 1 (343) and the E bus (400).
        t.insert(t.end(), {
            // A1 into AND 3, branched down into AND 2 and Inv. 1; Inv. 1 into AND 1 and AND 0.
            hwire(197, 109, 237),
            dot(338, 104),
            vwire(343, 109, 207),
            dot(338, 252),
            hwire(343, 257, 91),
            gate("imInv1", GateKind::InverterDown, 322, 316),
            bubble(339, 357, 10),
            frame::gateCaption(349, 303, QT_TRANSLATE_NOOP("Design", "Inv. 1"), 15),
            vwire(343, 371, 189),
            dot(338, 402),
            hwire(343, 407, 91),
            hwire(343, 557, 91),
            // A0 up into AND 3, feeding Inv. 0 on the way, and down into AND 1.
            hwire(197, 234, 56),
            dot(246, 229),
            vwire(250, 138, 301),
            hwire(250, 138, 184),
            dot(283, 133),
            vwire(288, 138, 31),
            hwire(250, 436, 184),
            // Inv. 0 into AND 2 and AND 0.
            gate("imInv2", GateKind::InverterDown, 267, 169),
            bubble(284, 210, 10),
            frame::gateCaption(294, 153, QT_TRANSLATE_NOOP("Design", "Inv. 0"), 15),
            vwire(288, 224, 365),
            dot(283, 281),
            hwire(288, 286, 146),
            hwire(288, 586, 146),
            // E into AND 0, its bus up to AND 1, AND 2 and AND 3.
            hwire(197, 485, 206),
            dot(395, 480),
            vwire(400, 168, 451),
            hwire(400, 168, 34),
            hwire(400, 316, 34),
            dot(395, 311),
            hwire(400, 466, 34),
            dot(395, 461),
            hwire(400, 616, 34),

            gate("imGate1", GateKind::And3, 434, 89),
            frame::gateCaption(468, 128, QT_TRANSLATE_NOOP("Design", "AND 3")),
            gate("imGate2", GateKind::And3, 434, 237),
            frame::gateCaption(468, 276, QT_TRANSLATE_NOOP("Design", "AND 2")),
            gate("imGate3", GateKind::And3, 434, 387),
            frame::gateCaption(468, 426, QT_TRANSLATE_NOOP("Design", "AND 1")),
            gate("imGate4", GateKind::And3, 434, 537),
            frame::gateCaption(468, 577, QT_TRANSLATE_NOOP("Design", "AND 0")),

            // Outputs.
            hwire(554, 138, 31),
            hwire(635, 138, 25),
            led("shLedY3", "stY3", 585, 114, clYellow),
            frame::lineName("stY3", 660, 94, "\r\nY3"),
            hwire(554, 286, 31),
            hwire(635, 286, 25),
            led("shLedY2", "stY2", 585, 262, clYellow),
            frame::lineName("stY2", 660, 242, "\r\nY2"),
            hwire(554, 436, 31),
            hwire(635, 436, 25),
            led("shLedY1", "stY1", 585, 413, clYellow),
            frame::lineName("stY1", 660, 393, "\r\nY1"),
            hwire(554, 586, 31),
            hwire(635, 586, 25),
            led("shLedY0", "stY0", 585, 563, clYellow),
            frame::lineName("stY0", 660, 543, "\r\nY0"),

            // Truth table; E stands outside the "Input" group.
            frame::groupHeader("laIn", 814, 50, QT_TRANSLATE_NOOP("Design", "Input")),
            rule(791, 135, 96),
            frame::groupHeader("laOut", 1015, 67, QT_TRANSLATE_NOOP("Design", "Output")),
            rule(931, 135, 234),
            frame::columnHeader("laE", 725, "E"),
            frame::columnHeader("laA1", 791, "A1"),
            frame::columnHeader("laA0", 861, "A0"),
            frame::columnHeader("laY3", 931, "Y3"),
            frame::columnHeader("laY2", 1001, "Y2"),
            frame::columnHeader("laY1", 1071, "Y1"),
            frame::columnHeader("laY0", 1141, "Y0", 30),
        });
        for (int row = 0; row < 5; ++row)
            appendRow(t, row);

        t.insert(t.end(), {
            text("stBoolean", 724, 453, 201, 115,
                 "Y3 = E \u2022 A1 \u2022 A0\r\nY2 = E \u2022 A1 \u2022 \u00C20\r\n"
                 "Y1 = E \u2022 \u00C21 \u2022 A0\r\nY0 = E \u2022 \u00C21 \u2022 \u00C20",
                 20, NoWrap),
            text("stDetails", 9, 664, 1150, 52,
                 QT_TRANSLATE_NOOP("Design", "The 2-to-4 decoder decodes two bits to the four outputs.: "
                 "00 \u2192 Y0, 01 \u2192 Y1, 10 \u2192 Y2, 11 \u2192 Y3.") "\r\n"
                 QT_TRANSLATE_NOOP("Design", "However, decoding is only done, if the Enable input E is active High!"),
                 17),
            frame::hintMemo(4, 725, 428, 31),
            frame::closeButton(1077, 725),
        });
        return t;
    }();
    return table;
}
// clang-format on

// What each gate computes: its output line and its input lines.
const GateTable kGates = {
    {"imInv2", "\u00C20", {"A0"}},
    {"imInv1", "\u00C21", {"A1"}},
    {"imGate1", "Y3", {"E", "A1", "A0"}},
    {"imGate2", "Y2", {"E", "A1", "\u00C20"}},
    {"imGate3", "Y1", {"E", "\u00C21", "A0"}},
    {"imGate4", "Y0", {"E", "\u00C21", "\u00C20"}},
};

} // namespace

TfDec24::TfDec24(QWidget *parent)
    : CircuitWindow({QT_TRANSLATE_NOOP("Design", "2-to-4 Decoder"), 125, 5, 1180, 760}, look(), parent)
{
    runReported([this] { FormCreate(); });
    for (int p = 0; p < 2; ++p)
        bindSwitchClick(QByteArray::number(p).constData(), [this, p] { imSwitchClick(p); });
    bindSwitchClick("E", [this] { imSwitchEClick(); });
    describeGates(kGates);
}

void TfDec24::relabel()
{
    // clang-format off
    relabelFirst({{"stY3", 3}, {"stY2", 2}, {"stY1", 1}, {"stY0", 0}, {"stA1", 1}, {"stA0", 0},
                  {"laY3", 3}, {"laY2", 2}, {"laY1", 1}, {"laY0", 0}, {"laA1", 1}, {"laA0", 0}});
    // clang-format on
    relabelTexts(3, "stDetails", QStringLiteral("Y"), {"stBoolean"});
}

void TfDec24::FormCreate()
{
    relabel();
    LedE = bindLed("shLedE");
    InputLeds = {bindLed("shLedA0"), bindLed("shLedA1")};
    OutputLeds = {bindLed("shLedY0"), bindLed("shLedY1"), bindLed("shLedY2"), bindLed("shLedY3")};
    SwitchE = bindSwitch("E");
    Switches = {bindSwitch("0"), bindSwitch("1")};
    bindInputs(InputLeds, Inputs);
    bindInputs({&LedE, 1}, {&Enable, 1});
}

void TfDec24::FormActivate()
{
    // E open: every output Low, whatever the address.
    SwitchOff(SwitchE);
    LedOff(LedE);
    Enable = false;
    ResetLines(Switches, InputLeds, Inputs);
    ResetLines({}, OutputLeds, Outputs);
}

void TfDec24::imSwitchClick(int p)
{
    SetInput(p, /*HasSwitch=*/true, !Switches[size_t(p)].Closed, Switches, InputLeds, Inputs, /*SwitchesOff=*/false,
             /*NoWarnings=*/true);
    Decoder2to4(Enable, Inputs, Outputs, OutputLeds);
}

void TfDec24::imSwitchEClick()
{
    SwitchToggle(SwitchE);
    Enable = SwitchE.Closed;
    LedOnOff(Enable, LedE);
    Decoder2to4(Enable, Inputs, Outputs, OutputLeds);
}
