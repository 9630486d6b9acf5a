// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuits/multiplexer_4x1.h"
#include "common/frame.h"
#include "common/logic.h"
#include "platform/errorreport.h"
#include "platform/shape.h"

// Lays out and runs the window of a 4x1 multiplexer. look() describes the drawing and names its
// parts; FormCreate binds the named switches and LEDs to the member arrays, and the constructor
// connects the clicks. A click inverts one level in Selects or Inputs, then Multiplexer4x1 works
// out the circuit from both arrays and the output LED is recoloured. A line's number is its index
// everywhere: S1 is element 1 of Selects, SelectLeds and Switches, and I3 is element 3 of Inputs
// and InputLeds. kGates states the same logic as a table for the readout and the simulation.
TfMult41 *fMult41 = nullptr;

namespace {

using namespace design;

// The plain colours, used while the coloured mode is off.
constexpr TColor InputLedColor = clLime;
constexpr TColor AndLedColor = 0xB0FFFF;
constexpr TColor SelectLedColor = 0x2FFFAD;

// clang-format off
const Table &look()
{
    // The lambda runs once, at the first call, because it initialises a function-local static;
    // later calls return the same table. Inside it the table is still mutable, so the parts can be
    // appended in stages, some of them from a loop.
    static const Table table = [] {
        Table t = {
            frame::schematicPanel(4, 59, 990, 592),
            frame::creamPanel(1020, 101, 255, 226),
            frame::creamPanel(1020, 340, 255, 104),
            frame::creamPanel(1020, 529, 255, 120),
            frame::creamPanel(4, 662, 1271, 53),
            frame::title(433, QT_TRANSLATE_NOOP("Design", "4x1 Multiplexer.")),
            frame::heading(1020, 59, 97, 28, QT_TRANSLATE_NOOP("Design", "Truth table:")),
            frame::heading(1020, 487, 160, 28, QT_TRANSLATE_NOOP("Design", "Boolean functions:")),

            // Supply rail.
            rail(16, 109, 505),
            frame::railLabel(4, 620),
        };
        // The ids "1" and "0" have to stay the line numbers: FormCreate looks up imSwitch1 for
        // Switches[1], and the constructor connects imSwitch1 to imSwitchClick(1).
        frame::appendSwitchedLine(t, {"1", 109, "stS1", "\r\nS1", true});
        t.push_back(led("shLedS1", "stS1", 147, 85, SelectLedColor));
        frame::appendSwitchedLine(t, {"0", 234, "stS0", "\r\nS0"});
        t.push_back(led("shLedS0", "stS0", 147, 211, SelectLedColor));

        // The drawing is also the circuit, since simulation() extracts its netlist from this
        // window, so wires have to touch what they feed. The last number of a wire is its length:
        // the S1 line starts at x = 197 and runs 274 to 471, the left edge of imGate1, and the
        // branch from y = 109 runs 207 down to 316, the top of imInv1. When a gate is moved, the
        // wires that end at it need new lengths.
        t.insert(t.end(), {
            // S1 straight into AND 3; a branch down feeds AND 2 and Inv. 1, whose output feeds
            // AND 1 and AND 0.
            hwire(197, 109, 274),
            dot(338, 104),
            vwire(343, 109, 207),
            dot(338, 253),
            hwire(343, 257, 128),
            vwire(343, 371, 189),
            dot(338, 403),
            hwire(343, 407, 128),
            hwire(343, 557, 128),
            // S0 rises to AND 3 and falls to AND 1 left of the inverters; a branch feeds Inv. 0,
            // whose output feeds AND 2 and AND 0.
            hwire(197, 234, 46),
            dot(236, 230),
            vwire(240, 138, 301),
            hwire(240, 138, 231),
            hwire(240, 436, 231),
            dot(236, 152),
            hwire(240, 156, 51),
            vwire(288, 156, 13),
            vwire(288, 224, 365),
            dot(284, 282),
            hwire(288, 286, 183),
            hwire(288, 586, 183),

            gate("imInv2", GateKind::InverterDown, 267, 169),
            bubble(284, 210, 10),
            frame::gateCaption(294, 153, QT_TRANSLATE_NOOP("Design", "Inv. 0"), 15),
            gate("imInv1", GateKind::InverterDown, 322, 316),
            bubble(339, 357, 10),
            frame::gateCaption(349, 303, QT_TRANSLATE_NOOP("Design", "Inv. 1"), 15),

            // The data lines start at their LEDs, each into the lowest input of its gate.
            hwire(440, 168, 31),
            led("shLedI3", "laI3", 395, 144, InputLedColor, TabStop),
            label("laI3", 450, 173, 20, 28, "I3", 20, Bold),
            hwire(440, 316, 31),
            led("shLedI2", "laI2", 395, 292, InputLedColor, TabStop),
            label("laI2", 450, 321, 20, 28, "I2", 20, Bold),
            hwire(440, 466, 31),
            led("shLedI1", "laI1", 395, 443, InputLedColor, TabStop),
            label("laI1", 450, 471, 20, 28, "I1", 20, Bold),
            hwire(440, 616, 31),
            led("shLedI0", "laI0", 395, 593, InputLedColor, TabStop),
            label("laI0", 450, 621, 20, 28, "I0", 20, Bold),

            gate("imGate1", GateKind::And3, 471, 89),
            frame::gateCaption(505, 128, QT_TRANSLATE_NOOP("Design", "AND 3")),
            gate("imGate2", GateKind::And3, 471, 237),
            frame::gateCaption(505, 276, QT_TRANSLATE_NOOP("Design", "AND 2")),
            gate("imGate3", GateKind::And3, 471, 387),
            frame::gateCaption(505, 426, QT_TRANSLATE_NOOP("Design", "AND 1")),
            gate("imGate4", GateKind::And3, 471, 537),
            frame::gateCaption(505, 577, QT_TRANSLATE_NOOP("Design", "AND 0")),

            // The gate outputs through their LEDs into the OR gate, AND 3 on top; the outer
            // lines turn further right so that no two of them cross.
            hwire(591, 138, 137),
            vwire(725, 138, 197),
            hwire(725, 332, 14),
            hwire(591, 286, 122),
            vwire(710, 286, 69),
            hwire(710, 352, 29),
            hwire(591, 436, 107),
            vwire(695, 371, 68),
            hwire(695, 371, 44),
            hwire(591, 586, 137),
            vwire(725, 391, 198),
            hwire(725, 391, 14),
            led("shLedY3", "laY3", 624, 116, AndLedColor),
            label("laY3", 678, 143, 20, 28, "Y3", 20),
            led("shLedY2", "laY2", 624, 263, AndLedColor),
            label("laY2", 678, 254, 20, 28, "Y2", 20),
            led("shLedY1", "laY1", 624, 413, AndLedColor),
            label("laY1", 678, 442, 20, 28, "Y1", 20),
            led("shLedY0", "laY0", 624, 564, AndLedColor),
            label("laY0", 678, 556, 20, 28, "Y0", 20),

            gate("imGate5", GateKind::Or4, 739, 313),
            frame::gateCaption(788, 288, QT_TRANSLATE_NOOP("Design", "OR")),
            hwire(859, 361, 107),
            led("shLedY", "stY", 889, 337, clYellow),
            frame::lineName("stY", 966, 316, "\r\nY"),

            // Truth table.
            frame::groupHeader("laSel", 1032, 87, QT_TRANSLATE_NOOP("Design", "Selection")),
            rule(1027, 135, 97),
            frame::groupHeader("laOut", 1186, 67, QT_TRANSLATE_NOOP("Design", "Output")),
            rule(1171, 135, 97),
            label("laS1", 1027, 139, 40, 28, "S1", 20, Bold | TableHeading),
            frame::columnHeader("laS0", 1094, "S0"),
            frame::columnHeader("laY", 1213, "Y"),
        });
        // In row order, so that row i names data line i. relabel() finds these cells by name, and
        // a renamed cell has to be renamed there too.
        static const char *const outputCells[4] = {"laI00", "laI01", "laI02", "laI03"};
        static const char *const dataNames[4] = {"I0", "I1", "I2", "I3"};
        // The row number is the binary code of the selection: bit 1 is S1 and bit 0 is S0. Row 2
        // lies at y = 178 + 39 * 2 = 256 and shows 1, 0 and I2, in the cell laI02.
        for (int row = 0; row < 4; ++row) {
            const int y = 178 + 39 * row;
            t.push_back(frame::cell(1032, y, row & 2 ? "1" : "0", Bold));
            t.push_back(frame::cell(1099, y, row & 1 ? "1" : "0", Bold));
            t.push_back(label(outputCells[row], 1210, y, 20, 28, dataNames[row], 20, Bold | TableCell, clBlue));
        }

        t.insert(t.end(), {
            text("stExpl", 1026, 346, 244, 98,
                 QT_TRANSLATE_NOOP("Design", "If the input line i is selected, i.e. if  S1S0 is the  binary code  for i, the  output Y is Low or "
                 "High as is the input I\u1D62."),
                 17),
            text("stBoolean", 1026, 531, 185, 120,
                 "Y3 = S1 \u2022 S0 \u2022 I3\r\nY2 = S1 \u2022 \u015C0 \u2022 I2\r\nY1 = \u015C1 \u2022 S0 \u2022 I1\r\n"
                 "Y0 = \u015C1 \u2022 \u015C0 \u2022 I0\r\nY   = Y3 + Y2 + Y1 + Y0",
                 17, NoWrap),
            text("stDetails", 9, 665, 1257, 43,
                 QT_TRANSLATE_NOOP("Design", "The 4x1 multiplexer connects one of the 4 input lines to the output Y, based on the combination of "
                 "inputs (the binary code) present at the two selection lines S1 and S0: 00 \u2192 I0, 01 \u2192 I1, "
                 "10 \u2192 I2, 11 \u2192 I3."),
                 17),
            frame::hintMemo(4, 725, 970, 31,
                            QT_TRANSLATE_NOOP("Design", "To simulate the circuit: To open/close a switch, just click on its symbol. To set an input "
                            "line High/Low, click on the corr. LED symbol.")),
            frame::closeButton(1181, 725),

            menu("mSettings", QT_TRANSLATE_NOOP("Design", "Settings")),
            menuItem("mSettingsColored", QT_TRANSLATE_NOOP("Design", "Use colored input LEDs"), Checkable),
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
    {"imGate1", "Y3", {"S1", "S0", "I3"}},
    {"imGate2", "Y2", {"S1", "\u015C0", "I2"}},
    {"imGate3", "Y1", {"\u015C1", "S0", "I1"}},
    {"imGate4", "Y0", {"\u015C1", "\u015C0", "I0"}},
    {"imGate5", "Y", {"Y3", "Y2", "Y1", "Y0"}},
};

} // namespace

// FormCreate has to run before the bindings below: bindLedPress connects the Shape held in
// InputLeds, which is not set until bindLed has filled the record. The base class is complete by
// then, so the named parts can be looked up.
TfMult41::TfMult41(QWidget *parent)
    : CircuitWindow({QT_TRANSLATE_NOOP("Design", "4x1 Multiplexer"), 125, 5, 1281, 760}, look(), parent)
{
    runReported([this] { FormCreate(); });
    // The handler captures p by value, as the loop variable is gone when a click comes. The
    // temporary id string may die after the call, because bindSwitchClick builds its own name from
    // it at once.
    for (int p = 0; p < 2; ++p)
        bindSwitchClick(QByteArray::number(p).constData(), [this, p] { imSwitchClick(p); });
    // Any mouse button on a data LED sets its line.
    for (int k = 0; k < 4; ++k)
        bindLedPress(InputLeds[size_t(k)], [this, k] { shLedIMouseDown(k); });
    // Colored is passed by reference and written at each later choice of the item, so it has to be
    // a member that lives as long as the window.
    bindSetting("mSettingsColored", Colored, [this] { mSettingsColoredClick(); });
    // Done in the constructor, so that the gate table is in place when simulation() builds the
    // circuit at the first showing.
    describeGates(kGates);
}

void TfMult41::relabel()
{
    // clang-format off
    relabelFirst({{"stS1", 1}, {"stS0", 0}, {"laI3", 3}, {"laI2", 2}, {"laI1", 1}, {"laI0", 0},
                  {"laY3", 3}, {"laY2", 2}, {"laY1", 1}, {"laY0", 0}, {"laS1", 1}, {"laS0", 0},
                  {"laI03", 3}, {"laI02", 2}, {"laI01", 1}, {"laI00", 0}});
    // clang-format on
    relabelTexts(3, "stDetails", QStringLiteral("IS"), {"stExpl", "stBoolean"});
}

void TfMult41::FormCreate()
{
    relabel();
    SelectLeds = {bindLed("shLedS0"), bindLed("shLedS1")};
    InputLeds = {bindLed("shLedI0"), bindLed("shLedI1"), bindLed("shLedI2"), bindLed("shLedI3")};
    AndLeds = {bindLed("shLedY0"), bindLed("shLedY1"), bindLed("shLedY2"), bindLed("shLedY3")};
    OutputLed = bindLed("shLedY");
    Switches = {bindSwitch("0"), bindSwitch("1")};
    // Comes after the LEDs are bound, since bindInputs copies their Shape pointers. It also keeps
    // the address of each level, which stays valid because Selects and Inputs are std::array
    // members and do not reallocate. The input records are thus S0, S1, I0, I1, I2, I3.
    bindInputs(SelectLeds, Selects);
    bindInputs(InputLeds, Inputs);
    Colored = false;
}

// Puts the circuit into its state with all inputs Low, without running Multiplexer4x1. Colored is
// left alone, so the colour setting survives closing and showing the window again.
void TfMult41::FormActivate()
{
    ResetLines(Switches, SelectLeds, Selects);
    LedsSetInputColor(InputLedColor, Colored, InputLeds);
    LedsSetInputColor(AndLedColor, Colored, AndLeds);
    // The data lines have no switches, so the empty span makes ResetLines touch just the LEDs and
    // the levels.
    ResetLines({}, InputLeds, Inputs);
    for (TLed &led : AndLeds)
        LedOff(led);
    Selected = 0;
    LedSetInputColor(Selected, clYellow, Colored, OutputLed);
    LedOff(OutputLed);
    Output = false;
}

void TfMult41::mSettingsColoredClick()
{
    // The check mark and Colored have followed the item already; only the colours change.
    LedsSetInputColor(InputLedColor, Colored, InputLeds);
    LedsSetInputColor(AndLedColor, Colored, AndLeds);
    LedSetInputColor(Selected, clYellow, Colored, OutputLed);
}

// p is 0 for S0 or 1 for S1 and indexes the arrays unchecked. The wanted level is the opposite of
// the switch's present state, so a second click undoes the first. By mouse this runs inside a
// batch of the simulation.
void TfMult41::imSwitchClick(int p)
{
    SetInput(p, /*HasSwitch=*/true, !Switches[size_t(p)].Closed, Switches, SelectLeds, Selects, /*SwitchesOff=*/false,
             /*NoWarnings=*/true);
    // Needs the level that SetInput has just changed. With S1 High and S0 Low, for example, AND 2
    // is the one gate with both select inputs High, so Y follows I2.
    Multiplexer4x1(Selects, Inputs, Selected, Output, AndLeds, OutputLed);
    // After Multiplexer4x1, because a switch click can change which line is selected and the
    // colour depends on Selected.
    LedSetInputColor(Selected, clYellow, Colored, OutputLed);
}

// k is the number of the data line, 0 to 3. With no switch to ask, the LED itself tells the
// present level, and the line is set to the opposite. Pressing the LED of a line that is not
// selected changes Inputs but leaves Y as it was, since that line's AND gate has a Low select
// input.
void TfMult41::shLedIMouseDown(int k)
{
    SetInput(k, /*HasSwitch=*/false, !InputLeds[size_t(k)].Lit, NoSwitches, InputLeds, Inputs, /*SwitchesOff=*/false,
             /*NoWarnings=*/true);
    Multiplexer4x1(Selects, Inputs, Selected, Output, AndLeds, OutputLed);
    LedSetInputColor(Selected, clYellow, Colored, OutputLed);
}
