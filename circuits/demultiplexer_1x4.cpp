// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuits/demultiplexer_1x4.h"
#include "common/frame.h"
#include "common/logic.h"
#include "platform/errorreport.h"

// Draws a 1x4 demultiplexer as a circuit window and keeps its levels, LEDs and truth table in step
// with three switches. A static table describes the drawing by item name, and the constructor
// looks those names up to bind switches, LEDs, click handlers and gate descriptions. A click
// changes one level, then Demultiplexer1x4 works out the outputs from the selection and the input,
// and the input LED is recoloured for the selected line. The names in the table, in the gate list
// and in the bind calls must therefore agree. FormActivate puts the whole circuit back to its
// starting state.
TfDemult14 *fDemult14 = nullptr;

namespace {

using namespace design;

// The plain colours, used while the coloured mode is off.
constexpr TColor InputLedColor = clLime;
// Goes only into the table, for the S1 and S0 LEDs. No later call recolours them, so they look the
// same with the coloured mode on or off, unlike the input and output LEDs.
constexpr TColor SelectLedColor = 0x2FFFAD;

// clang-format off
const Table &look()
{
    // The lambda runs once, on the first call; later calls return a reference to the same finished
    // table, which lives until the program ends.
    static const Table table = [] {
        Table t = {
            frame::schematicPanel(4, 59, 692, 583),
            frame::creamPanel(716, 98, 384, 228),
            frame::creamPanel(716, 342, 384, 78),
            frame::creamPanel(716, 491, 384, 113),
            frame::creamPanel(0, 651, 1100, 54),
            frame::title(346, QT_TRANSLATE_NOOP("Design", "1x4 Demultiplexer.")),
            frame::heading(716, 59, 97, 28, QT_TRANSLATE_NOOP("Design", "Truth table:")),
            frame::heading(716, 450, 160, 28, QT_TRANSLATE_NOOP("Design", "Boolean functions:")),

            // Supply rail.
            rail(16, 109, 498),
            frame::railLabel(4, 614),
        };
        // The key "1" is the name that bindSwitch and bindSwitchClick use later for this switch,
        // and it is also the index of S1 in the selection arrays.
        frame::appendSwitchedLine(t, {"1", 109, "stS1", "\r\nS1", true});
        t.push_back(led("shLedS1", "stS1", 147, 85, SelectLedColor));
        frame::appendSwitchedLine(t, {"0", 234, "stS0", "\r\nS0"});
        t.push_back(led("shLedS0", "stS0", 147, 211, SelectLedColor));
        frame::appendSwitchedLine(t, {"I", 360, "stI", "\r\nI"});

        t.insert(t.end(), {
            // S1 straight into AND 3; a branch down feeds AND 2 and Inv. 1, whose output feeds
            // AND 1 and AND 0.
            hwire(197, 109, 237),
            dot(338, 104),
            vwire(343, 109, 207),
            dot(338, 253),
            hwire(343, 257, 91),
            vwire(343, 371, 189),
            dot(338, 403),
            hwire(343, 407, 91),
            hwire(343, 557, 91),
            // S0 rises to AND 3 and falls to AND 1 left of the inverters; a branch feeds Inv. 0,
            // whose output feeds AND 2 and AND 0.
            hwire(197, 234, 46),
            dot(236, 230),
            vwire(240, 138, 301),
            hwire(240, 138, 194),
            hwire(240, 436, 194),
            dot(236, 152),
            hwire(240, 156, 51),
            vwire(288, 156, 13),
            vwire(288, 224, 365),
            dot(284, 282),
            hwire(288, 286, 146),
            hwire(288, 586, 146),

            gate("imInv2", GateKind::InverterDown, 267, 169),
            bubble(284, 210, 10),
            frame::gateCaption(294, 153, QT_TRANSLATE_NOOP("Design", "Inv. 0"), 15),
            gate("imInv1", GateKind::InverterDown, 322, 316),
            bubble(339, 357, 10),
            frame::gateCaption(349, 303, QT_TRANSLATE_NOOP("Design", "Inv. 1"), 15),

            // I passes below the inverters into AND 0; a bus carries it up to the other gates.
            hwire(197, 360, 23),
            vwire(217, 360, 259),
            hwire(217, 616, 217),
            dot(396, 612),
            vwire(400, 168, 451),
            hwire(400, 168, 34),
            dot(396, 312),
            hwire(400, 316, 34),
            dot(396, 462),
            hwire(400, 466, 34),
            led("shLedI", "stI", 147, 337, InputLedColor),

            gate("imGate1", GateKind::And3, 434, 89),
            frame::gateCaption(468, 128, QT_TRANSLATE_NOOP("Design", "AND 3")),
            gate("imGate2", GateKind::And3, 434, 237),
            frame::gateCaption(468, 276, QT_TRANSLATE_NOOP("Design", "AND 2")),
            gate("imGate3", GateKind::And3, 434, 387),
            frame::gateCaption(468, 426, QT_TRANSLATE_NOOP("Design", "AND 1")),
            gate("imGate4", GateKind::And3, 434, 537),
            frame::gateCaption(468, 577, QT_TRANSLATE_NOOP("Design", "AND 0")),

            // Outputs.
            hwire(554, 138, 106),
            led("shLedY3", "stY3", 585, 114, clYellow),
            frame::lineName("stY3", 660, 94, "\r\nY3"),
            hwire(554, 286, 106),
            led("shLedY2", "stY2", 585, 262, clYellow),
            frame::lineName("stY2", 660, 242, "\r\nY2"),
            hwire(554, 436, 106),
            led("shLedY1", "stY1", 585, 413, clYellow),
            frame::lineName("stY1", 660, 393, "\r\nY1"),
            hwire(554, 586, 106),
            led("shLedY0", "stY0", 585, 563, clYellow),
            frame::lineName("stY0", 660, 543, "\r\nY0"),

            // Truth table.
            frame::groupHeader("laSel", 725, 87, QT_TRANSLATE_NOOP("Design", "Selection")),
            rule(720, 135, 97),
            frame::groupHeader("laOutput", 945, 67, QT_TRANSLATE_NOOP("Design", "Output")),
            rule(861, 135, 234),
            frame::columnHeader("laS1", 720, "S1"),
            frame::columnHeader("laS0", 791, "S0"),
            frame::columnHeader("laY3", 861, "Y3"),
            frame::columnHeader("laY2", 931, "Y2"),
            frame::columnHeader("laY1", 1001, "Y1"),
            frame::columnHeader("laY0", 1071, "Y0"),
        });
        // Output columns from Y3 down to Y0; row k routes I to output k.
        static constexpr int outputX[4] = {868, 938, 1008, 1078};
        // The row number is itself the selection code: bit 1 is S1 and bit 0 is S0. Row 2 gives
        // "1" and "0" at y = 178 + 78 = 256.
        for (int row = 0; row < 4; ++row) {
            const int y = 178 + 39 * row;
            t.push_back(frame::cell(725, y, row & 2 ? "1" : "0", Bold));
            t.push_back(frame::cell(796, y, row & 1 ? "1" : "0", Bold));
            // Columns run from Y3 down while rows count up, hence 3 - c. In row 1 the match is c =
            // 2, the Y1 column, so "I" is placed at 1008 + 2 = 1010 and the other three cells show
            // 0.
            for (int c = 0; c < 4; ++c) {
                // The narrow I stands a little further right, to stay centred.
                const bool routed = 3 - c == row;
                t.push_back(routed ? frame::cell(outputX[c] + 2, y, "I", Bold, clBlue)
                                   : frame::cell(outputX[c], y, "0", Plain, clBlue));
            }
        }

        // QT_TRANSLATE_NOOP only marks a text for translation and leaves the literal as it is. The
        // formulas in stBoolean are not marked.
        t.insert(t.end(), {
            text("stExpl", 723, 346, 375, 70,
                 QT_TRANSLATE_NOOP("Design", "If the line  i is  selected, i.e. if  S1S0 is the  binary code for i, the output Y\u1D62 is  Low or "
                 "High as is the input I."),
                 17),
            text("stBoolean", 723, 489, 201, 119,
                 "Y3 = S1 \u2022 S0 \u2022 I\r\nY2 = S1 \u2022 \u015C0 \u2022 I\r\nY1 = \u015C1 \u2022 S0 \u2022 I\r\n"
                 "Y0 = \u015C1 \u2022 \u015C0 \u2022 I",
                 20, NoWrap),
            text("stDetails", 9, 654, 1084, 47,
                 QT_TRANSLATE_NOOP("Design", "The  1x4 demultiplexer connects the input to one of the  4 output lines, based on the combination of "
                 "inputs  (the binary code) present at the two selection lines S1 and S0: 00 \u2192 Y0, 01 \u2192 Y1, "
                 "10 \u2192 Y2, 11 \u2192 Y3."),
                 17),
            frame::hintMemo(4, 715, 428, 31),
            frame::closeButton(1006, 715),

            menu("mSettings", QT_TRANSLATE_NOOP("Design", "Settings")),
            menuItem("mSettingsColored", QT_TRANSLATE_NOOP("Design", "Use colored output LEDs"), Checkable),
        });
        return t;
    }();
    return table;
}
// clang-format on

// What each gate computes: its output line and its input lines.
const GateTable kGates = {
    {"imInv2", "\u015C0", {"S0"}},
    {"imInv1", "\u015C1", {"S1"}},
    {"imGate1", "Y3", {"S1", "S0", "I"}},
    {"imGate2", "Y2", {"S1", "\u015C0", "I"}},
    {"imGate3", "Y1", {"\u015C1", "S0", "I"}},
    {"imGate4", "Y0", {"\u015C1", "\u015C0", "I"}},
};

} // namespace

TfDemult14::TfDemult14(QWidget *parent)
    : CircuitWindow({QT_TRANSLATE_NOOP("Design", "1x4 Demultiplexer"), 125, 5, 1106, 750}, look(), parent)
{
    // Runs before the handlers are bound, so the switch and LED members are filled before a click
    // can reach them.
    runReported([this] { FormCreate(); });
    // Each handler captures p by value. A reference would dangle once the loop has ended.
    for (int p = 0; p < 2; ++p)
        bindSwitchClick(QByteArray::number(p).constData(), [this, p] { imSwitchClick(p); });
    bindSwitchClick("I", [this] { imSwitchIClick(); });
    // Comes after FormCreate, which sets Colored to false, so the setting is bound with its
    // starting value in place.
    bindSetting("mSettingsColored", Colored, [this] { mSettingsColoredClick(); });
    describeGates(kGates);
}

// Each number is the line's index counted from 0, separately for the Y and S lines. A diagram
// label and its truth table header, such as stY3 and laY3, carry the same index and so stay alike.
void TfDemult14::relabel()
{
    // clang-format off
    relabelFirst({{"stY3", 3}, {"stY2", 2}, {"stY1", 1}, {"stY0", 0}, {"stS1", 1}, {"stS0", 0},
                  {"laY3", 3}, {"laY2", 2}, {"laY1", 1}, {"laY0", 0}, {"laS1", 1}, {"laS0", 0}});
    // clang-format on
    relabelTexts(3, "stDetails", QStringLiteral("YS"), {"stExpl", "stBoolean"});
}

void TfDemult14::FormCreate()
{
    relabel();
    // Stored by index, lowest first, although the window shows the highest line on top: element 0
    // belongs to S0 here and to Y0 in OutputLeds. Reversing a list would light the wrong LEDs.
    SelectLeds = {bindLed("shLedS0"), bindLed("shLedS1")};
    InputLed = bindLed("shLedI");
    OutputLeds = {bindLed("shLedY0"), bindLed("shLedY1"), bindLed("shLedY2"), bindLed("shLedY3")};
    Switches = {bindSwitch("0"), bindSwitch("1")};
    SwitchI = bindSwitch("I");
    bindInputs(SelectLeds, Selects);
    bindInputs({&InputLed, 1}, {&Input, 1});
    Colored = false;
}

// Colored is not reset here, so a chosen colour mode outlasts a new activation.
void TfDemult14::FormActivate()
{
    ResetLines(Switches, SelectLeds, Selects);
    Selected = 0;
    LedSetInputColor(Selected, InputLedColor, Colored, InputLed);
    SwitchOff(SwitchI);
    LedOff(InputLed);
    Input = false;
    LedsSetInputColor(clYellow, Colored, OutputLeds);
    // The outputs have no switches, hence the empty list. No evaluation is needed, because with I
    // Low each output is Low.
    ResetLines({}, OutputLeds, Outputs);
}

void TfDemult14::mSettingsColoredClick()
{
    // The check mark and Colored have followed the item already; only the colours change.
    LedSetInputColor(Selected, InputLedColor, Colored, InputLed);
    // Yellow is the plain colour the table gives the output LEDs, so turning the mode off restores
    // the first look.
    LedsSetInputColor(clYellow, Colored, OutputLeds);
}

// p is 0 for S0 and 1 for S1; the array access does not check it, so another value must not be
// passed.
void TfDemult14::imSwitchClick(int p)
{
    SetInput(p, /*HasSwitch=*/true, !Switches[size_t(p)].Closed, Switches, SelectLeds, Selects, /*SwitchesOff=*/false,
             /*NoWarnings=*/true);
    Demultiplexer1x4(Selects, Input, Selected, Outputs, OutputLeds);
    // Must follow the evaluation, so that the input LED takes the colour for the new selection and
    // not the one before.
    LedSetInputColor(Selected, InputLedColor, Colored, InputLed);
}

void TfDemult14::imSwitchIClick()
{
    // I is no input of SetInput: its switch is toggled directly.
    SwitchToggle(SwitchI);
    // Read after the toggle, so Input holds the new position; the LED and the outputs below both
    // depend on it.
    Input = SwitchI.Closed;
    LedOnOff(Input, InputLed);
    Demultiplexer1x4(Selects, Input, Selected, Outputs, OutputLeds);
    LedSetInputColor(Selected, InputLedColor, Colored, InputLed);
}
