// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuits/encoder_4to2.h"
#include "common/frame.h"
#include "common/logic.h"
#include "platform/errorreport.h"

// Draws a 4-to-2 encoder as a window and runs it from switch clicks. look() describes the drawing
// as data, the constructor hands that table to CircuitWindow, and FormCreate then binds the named
// switches and LEDs to member arrays. A click goes through imSwitchClick, which updates Inputs
// first and then derives the warning and the outputs from it. The drawing and the code are tied
// together by name strings alone, so a name in look() has to change together with its uses in
// kGates, relabel, FormCreate and the constructor.
TfEnc42 *fEnc42 = nullptr;

namespace {

using namespace design;

// clang-format off
const Table &look()
{
    // Built by the lambda on the first call and kept until the program ends, so the reference
    // returned below stays valid and later windows share the same table.
    static const Table table = [] {
        Table t = {
            frame::schematicPanel(4, 59, 690, 493),
            frame::creamPanel(716, 101, 386, 226),
            frame::creamPanel(716, 414, 386, 58),
            frame::creamPanel(4, 567, 1098, 123),
            frame::title(348, QT_TRANSLATE_NOOP("Design", "4-to-2 Encoder.")),
            frame::heading(716, 59, 97, 28, QT_TRANSLATE_NOOP("Design", "Truth table:")),
            frame::heading(716, 374, 160, 28, QT_TRANSLATE_NOOP("Design", "Boolean functions:")),

            // Supply rail.
            rail(16, 116, 400),
            frame::railLabel(6, 524),
        };
        frame::appendSwitchedLine(t, {"3", 116, "stY3", "\r\nY3", true});
        t.push_back(led("shLedY3", "stY3", 147, 92, clLime));
        frame::appendSwitchedLine(t, {"2", 234, "stY2", "\r\nY2"});
        t.push_back(led("shLedY2", "stY2", 147, 211, clLime));
        frame::appendSwitchedLine(t, {"1", 364, "stY1", "\r\nY1"});
        t.push_back(led("shLedY1", "stY1", 147, 339, clLime));
        // Y0 gets a switch and an LED, but no wire in the block below starts from it. The gates
        // therefore give 00 both for Y0 alone and for no input at all.
        frame::appendSwitchedLine(t, {"0", 485, "stY0", "\r\nY0"});
        t.push_back(led("shLedY0", "stY0", 147, 462, clLime));

        // Lengths are chosen so that corners close: Y2's first wire runs from 197 for 96, ending
        // at 293, three past the vertical wire at 290. The wires at x 197 start 50 to the right of
        // the input LEDs at 147, so moving an LED means moving its wire too.
        t.insert(t.end(), {
            // Y3 into OR 1, with a branch down to OR 0.
            hwire(197, 116, 128),
            vwire(241, 116, 206),
            hwire(241, 319, 84),
            dot(236, 111),
            // Y2 up into OR 1, crossing the Y3 branch.
            hwire(197, 234, 96),
            vwire(290, 162, 75),
            hwire(290, 162, 35),
            // Y1 straight into OR 0.
            hwire(197, 364, 128),

            gate("imGate1", GateKind::Or2, 325, 101),
            frame::gateCaption(367, 73, QT_TRANSLATE_NOOP("Design", "OR 1")),
            gate("imGate2", GateKind::Or2, 325, 303),
            frame::gateCaption(367, 388, QT_TRANSLATE_NOOP("Design", "OR 0")),

            // Outputs.
            hwire(445, 139, 80),
            hwire(575, 139, 80),
            led("shLedA1", "stA1", 525, 114, clYellow),
            frame::lineName("stA1", 660, 94, "\r\nA1"),
            hwire(445, 341, 80),
            hwire(575, 341, 80),
            led("shLedA0", "stA0", 525, 317, clYellow),
            frame::lineName("stA0", 660, 297, "\r\nA0"),

            // Truth table.
            frame::groupHeader("laIn", 812, 50, QT_TRANSLATE_NOOP("Design", "Input")),
            rule(720, 135, 234),
            frame::groupHeader("laOut", 1015, 67, QT_TRANSLATE_NOOP("Design", "Output")),
            rule(1000, 135, 97),
            frame::columnHeader("laY3", 720, "Y3"),
            frame::columnHeader("laY2", 790, "Y2"),
            frame::columnHeader("laY1", 860, "Y1"),
            frame::columnHeader("laY0", 930, "Y0"),
            frame::columnHeader("laA1", 1000, "A1"),
            frame::columnHeader("laA0", 1071, "A0", 31),
        });
        // Cell positions run from Y3 down to Y0 and from A1 to A0, each 7 to the right of its
        // column header: 720 gives 727 and 1071 gives 1078.
        static constexpr int inputX[4] = {727, 797, 867, 937};
        static constexpr int outputX[2] = {1007, 1078};
        for (int row = 0; row < 4; ++row)
            frame::appendCodeRow(t, 177 + 39 * row, row, inputX, outputX);

        t.insert(t.end(), {
            text("stBoolean", 720, 414, 145, 70, "A1 = Y3 + Y2\r\nA0 = Y3 + Y1", 20, NoWrap),
            text("stDetails", 9, 570, 1088, 120,
                 QT_TRANSLATE_NOOP("Design", "The 4-to-2 encoder encodes the four inputs with two bits.: Y0 \u2192 00, Y1 \u2192 01, Y2 \u2192 10, Y3 \u2192 11.") "\r\n"
                 QT_TRANSLATE_NOOP("Design", "In this simple circuit, the  Y0  input line is not connected:  As it is supposed that there is always "
                 "exactly one line High,  Y1, Y2 and Y3  being Low does mean that  Y0  is actually  High.") "\r\n"
                 QT_TRANSLATE_NOOP("Design", "If no input line is High, or if  more than one input lines are High at the same time, the output is  "
                 "senseless. These drawbacks may be solved by using a  priority encoder."),
                 17),
            frame::hintMemo(4, 700, 428, 31),
            frame::closeButton(1008, 700),

            menu("mSettings", QT_TRANSLATE_NOOP("Design", "Settings")),
            menuItem("mSettingsSwitchesOff", QT_TRANSLATE_NOOP("Design", "Automatically push switches off"), Checkable),
            menuItem("mSettingsNoWarnings", QT_TRANSLATE_NOOP("Design", "Do not display warning messages"), Checkable),
        });
        return t;
    }();
    return table;
}
// clang-format on

// What each gate computes: its output line and its input lines.
const GateTable kGates = {
    {"imGate1", "A1", {"Y3", "Y2"}},
    {"imGate2", "A0", {"Y3", "Y1"}},
};

} // namespace

TfEnc42::TfEnc42(QWidget *parent)
    : CircuitWindow({QT_TRANSLATE_NOOP("Design", "4-to-2 Encoder"), 125, 5, 1110, 735}, look(), parent)
{
    runReported([this] { FormCreate(); });
    // The lambda captures p by value, so each handler keeps its own line number after the loop
    // ends. The same number, as text, is the switch's name in look().
    for (int p = 0; p < 4; ++p)
        bindSwitchClick(QByteArray::number(p).constData(), [this, p] { imSwitchClick(p); });
    bindSetting("mSettingsSwitchesOff", SwitchesOff);
    bindSetting("mSettingsNoWarnings", NoWarnings);
    describeGates(kGates);
}

void TfEnc42::relabel()
{
    // clang-format off
    relabelFirst({{"stY3", 3}, {"stY2", 2}, {"stY1", 1}, {"stY0", 0}, {"stA1", 1}, {"stA0", 0},
                  {"laY3", 3}, {"laY2", 2}, {"laY1", 1}, {"laY0", 0}, {"laA1", 1}, {"laA0", 0}});
    // clang-format on
    relabelTexts(3, "stDetails", QStringLiteral("Y"), {"stBoolean"});
}

// Runs inside the constructor, after the base class has received the table, because the names
// bound here come from that table.
void TfEnc42::FormCreate()
{
    relabel();
    // Array index equals line number, the reverse of the top-down order in the drawing. InputLeds,
    // Switches and Inputs must agree on this, as imSwitchClick uses one p for all three.
    InputLeds = {bindLed("shLedY0"), bindLed("shLedY1"), bindLed("shLedY2"), bindLed("shLedY3")};
    OutputLeds = {bindLed("shLedA0"), bindLed("shLedA1")};
    Switches = {bindSwitch("0"), bindSwitch("1"), bindSwitch("2"), bindSwitch("3")};
    bindInputs(InputLeds, Inputs);
    SwitchesOff = false;
    NoWarnings = false;
}

void TfEnc42::FormActivate()
{
    // Input 0 alone High: the one High line an encoder expects, whose code is all Low.
    ResetLines(Switches, InputLeds, Inputs, 0);
    // The outputs have no switches, hence the empty first argument. Clearing them gives 00, which
    // is already the code of Y0, so the encoder need not run here.
    ResetLines({}, OutputLeds, Outputs);
}

// p must be 0 to 3, since it indexes Switches without a bounds check. The requested level is the
// opposite of the switch's present state, which makes each click a toggle.
void TfEnc42::imSwitchClick(int p)
{
    // A dialog would break an exercise's round; its warning goes to the status line instead.
    SetInput(p, /*HasSwitch=*/true, !Switches[size_t(p)].Closed, Switches, InputLeds, Inputs, SwitchesOff,
             /*NoWarnings=*/NoWarnings || exerciseRuns());
    // Gets NoWarnings alone, without exerciseRuns(), so a running exercise silences the dialog but
    // not the status line.
    warnInStatus(Inputs, NoWarnings);
    Encoder4to2(Inputs, Outputs, OutputLeds);
}
