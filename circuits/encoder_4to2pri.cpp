// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuits/encoder_4to2pri.h"
#include "common/frame.h"
#include "common/logic.h"
#include "platform/errorreport.h"

TfEnc42p *fEnc42p = nullptr;

namespace {

using namespace design;

constexpr TColor kValidColor = 0x00A5FF; // orange

// The truth table's rows, Y3 Y2 Y1 Y0 then A1 A0 V: "X" is an input that does not matter.
constexpr const char *kRows[5] = {"0000000", "0001001", "001X011", "01XX101", "1XXX111"};

void appendRow(Table &t, int row)
{
    static constexpr int inputX[4] = {846, 916, 986, 1056};
    static constexpr int outputX[3] = {1126, 1197, 1267};
    const int y = 177 + 39 * row;
    const char *levels = kRows[row];
    for (int c = 0; c < 4; ++c) {
        const int x = inputX[c];
        switch (levels[c]) {
        case '1': t.push_back(frame::inputCell(x, y, true)); break;
        case 'X': t.push_back(frame::cell(x, y, "X")); break;
        // The Y0 column's 0s line up with its bold 1.
        default: t.push_back(frame::cell(c == 3 ? x - 1 : x, y, "0")); break;
        }
    }
    for (int c = 0; c < 3; ++c) {
        const bool high = levels[4 + c] == '1';
        // No input at all: V's 0 in red, the one row an encoder cannot tell apart without it.
        if (c == 2 && row == 0)
            t.push_back(frame::cell(outputX[c], y, "0", Bold, clRed));
        else
            t.push_back(frame::outputCell(outputX[c], y, high));
    }
}

// clang-format off
const Table &look()
{
    static const Table table = [] {
        Table t = {
            frame::schematicPanel(4, 59, 810, 550),
            frame::creamPanel(834, 101, 453, 265),
            frame::creamPanel(834, 454, 453, 85),
            frame::creamPanel(4, 630, 1283, 77),
            frame::title(441, QT_TRANSLATE_NOOP("Design", "4-to-2 Priority Encoder.")),
            frame::heading(834, 59, 97, 28, QT_TRANSLATE_NOOP("Design", "Truth table:")),
            frame::heading(834, 413, 160, 28, QT_TRANSLATE_NOOP("Design", "Boolean functions:")),

            // Supply rail.
            rail(16, 116, 460),
            frame::railLabel(4, 582),
        };
        frame::appendSwitchedLine(t, {"3", 116, "stY3", "\r\nY3", true, 0, 41});
        t.push_back(led("shLedY3", "stY3", 137, 92, clLime));
        frame::appendSwitchedLine(t, {"2", 234, "stY2", "\r\nY2", false, 0, 41});
        t.push_back(led("shLedY2", "stY2", 137, 211, clLime));
        frame::appendSwitchedLine(t, {"1", 364, "stY1", "\r\nY1", false, 0, 41});
        t.push_back(led("shLedY1", "stY1", 137, 339, clLime));
        frame::appendSwitchedLine(t, {"0", 485, "stY0", "\r\nY0", false, 0, 41});
        t.push_back(led("shLedY0", "stY0", 137, 462, clLime));

        t.insert(t.end(), {
            // Y3 into OR 1; its bus down the front of the gates feeds OR 0 and ends in the V gate.
            hwire(187, 116, 377),
            dot(539, 111),
            vwire(544, 116, 411),
            hwire(544, 296, 20),
            dot(539, 291),
            hwire(544, 524, 20),
            // Y2 split: up into OR 1, branched down into the V gate; down into the inverter.
            hwire(187, 234, 33),
            dot(212, 229),
            vwire(217, 162, 162),
            hwire(217, 162, 347),
            dot(514, 157),
            vwire(519, 162, 385),
            hwire(519, 544, 45),
            hwire(217, 321, 53),
            gate("imInv", GateKind::InverterRight, 270, 290),
            bubble(327, 316, 12),
            frame::gateCaption(281, 262, QT_TRANSLATE_NOOP("Design", "Inverter")),
            // Not Y2 and Y1 into the AND gate, whose output is OR 0's second input.
            hwire(350, 320, 28),
            hwire(187, 364, 191),
            gate("imGate4", GateKind::And2, 378, 304),
            frame::gateCaption(420, 393, QT_TRANSLATE_NOOP("Design", "AND")),
            hwire(498, 342, 66),
            // Y1 branched down into the V gate, Y0 down into its last input.
            dot(237, 359),
            vwire(242, 364, 203),
            hwire(242, 564, 322),
            hwire(187, 485, 32),
            vwire(216, 485, 102),
            hwire(216, 584, 348),

            gate("imGate1", GateKind::Or2, 564, 101),
            frame::gateCaption(606, 73, QT_TRANSLATE_NOOP("Design", "OR 1")),
            gate("imGate2", GateKind::Or2, 564, 281),
            frame::gateCaption(606, 253, QT_TRANSLATE_NOOP("Design", "OR 0")),
            gate("imGate3", GateKind::Or4, 564, 505),
            frame::gateCaption(613, 477, QT_TRANSLATE_NOOP("Design", "OR")),

            // Outputs.
            hwire(684, 139, 20),
            hwire(754, 139, 25),
            led("shLedA1", "stA1", 704, 114, clYellow),
            frame::lineName("stA1", 779, 94, "\r\nA1"),
            hwire(684, 320, 20),
            hwire(754, 320, 25),
            led("shLedA0", "stA0", 704, 295, clYellow),
            frame::lineName("stA0", 779, 275, "\r\nA0"),
            hwire(684, 554, 20),
            hwire(754, 554, 25),
            led("shLedV", "stV", 704, 530, kValidColor),
            frame::lineName("stV", 779, 510, "\r\nV"),

            // Truth table; V stands outside the "Output" group.
            frame::groupHeader("laIn", 931, 50, QT_TRANSLATE_NOOP("Design", "Input")),
            rule(839, 135, 234),
            frame::groupHeader("laOut", 1134, 67, QT_TRANSLATE_NOOP("Design", "Output")),
            rule(1119, 135, 97),
            frame::columnHeader("laY3", 839, "Y3"),
            frame::columnHeader("laY2", 909, "Y2"),
            frame::columnHeader("laY1", 979, "Y1"),
            frame::columnHeader("laY0", 1049, "Y0"),
            frame::columnHeader("laA1", 1119, "A1"),
            frame::columnHeader("laA0", 1190, "A0"),
            frame::columnHeader("laV", 1267, "V", 20),
        });
        for (int row = 0; row < 5; ++row)
            appendRow(t, row);

        t.insert(t.end(), {
            text("stBoolean", 839, 453, 233, 98,
                 "A1 = Y3 + Y2\r\nA0 = Y3 + (\u01762 \u2022 Y1)\r\nV   = Y3 + Y2 + Y1 + Y0", 20, NoWrap),
            text("stDetails", 9, 632, 1265, 72,
                 QT_TRANSLATE_NOOP("Design", "The 4-to-2 priority encoder resolves the drawbacks of the normal 4-to-2 encoder:") "\r\n"
                 QT_TRANSLATE_NOOP("Design", "1. The validity output V is only High, when (at least) one of the 4 input lines is High.") "\r\n"
                 QT_TRANSLATE_NOOP("Design", "2. If more than one input is High at the same time, the output will be the binary code "
                 "corresponding to the input with the higher priority."),
                 17),
            frame::hintMemo(4, 725, 428, 31),
            frame::closeButton(1193, 725),
        });
        return t;
    }();
    return table;
}
// clang-format on

// What each gate computes: its output line and its input lines.
const GateTable kGates = {
    {"imInv", "\u01762", {"Y2"}},
    {"imGate4", "(\u01762 \u2022 Y1)", {"\u01762", "Y1"}},
    {"imGate1", "A1", {"Y3", "Y2"}},
    {"imGate2", "A0", {"Y3", "(\u01762 \u2022 Y1)"}},
    {"imGate3", "V", {"Y3", "Y2", "Y1", "Y0"}},
};

} // namespace

TfEnc42p::TfEnc42p(QWidget *parent)
    : CircuitWindow({QT_TRANSLATE_NOOP("Design", "4-to-2 Priority Encoder"), 125, 5, 1296, 760}, look(), parent)
{
    runReported([this] { FormCreate(); });
    for (int p = 0; p < 4; ++p)
        bindSwitchClick(QByteArray::number(p).constData(), [this, p] { imSwitchClick(p); });
    describeGates(kGates);
}

void TfEnc42p::relabel()
{
    // stV and laV hold no digit.
    // clang-format off
    relabelFirst({{"stY3", 3}, {"stY2", 2}, {"stY1", 1}, {"stY0", 0}, {"stA1", 1}, {"stA0", 0},
                  {"laY3", 3}, {"laY2", 2}, {"laY1", 1}, {"laY0", 0}, {"laA1", 1}, {"laA0", 0}});
    // clang-format on
    relabelTexts(3, "stDetails", QStringLiteral("Y"), {"stBoolean"});
}

void TfEnc42p::FormCreate()
{
    relabel();
    InputLeds = {bindLed("shLedY0"), bindLed("shLedY1"), bindLed("shLedY2"), bindLed("shLedY3")};
    OutputLeds = {bindLed("shLedA0"), bindLed("shLedA1")};
    ValidLed = bindLed("shLedV");
    Switches = {bindSwitch("0"), bindSwitch("1"), bindSwitch("2"), bindSwitch("3")};
    bindInputs(InputLeds, Inputs);
}

void TfEnc42p::FormActivate()
{
    // No input at all: every output Low, V included.
    ResetLines(Switches, InputLeds, Inputs);
    ResetLines({}, OutputLeds, Outputs);
    LedOff(ValidLed);
    Valid = false;
}

void TfEnc42p::imSwitchClick(int p)
{
    // Any number of switches may be closed: no exclusive mode, no warnings.
    SetInput(p, /*HasSwitch=*/true, !Switches[size_t(p)].Closed, Switches, InputLeds, Inputs, /*SwitchesOff=*/false,
             /*NoWarnings=*/true);
    PriorityEncoder4to2(Inputs, Outputs, OutputLeds, Valid, ValidLed);
}
