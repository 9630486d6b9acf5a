// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuits/encoder_8to3.h"
#include "common/frame.h"
#include "common/logic.h"
#include "platform/errorreport.h"

// Draws an 8-to-3 encoder built from three four-input OR gates and keeps its LEDs in step with the
// switches. The constructor passes the table from look() to CircuitWindow, lets FormCreate turn
// names into handles, and only then connects clicks, settings and gate descriptions. From there
// imSwitchClick drives everything: it changes Inputs, and both the status warning and the three
// output bits are worked out from that array. FormActivate sets the starting state directly, with
// Y0 High and the code 000, without going through the encoder.
TfEnc83 *fEnc83 = nullptr;

namespace {

using namespace design;

// clang-format off
const Table &look()
{
    // A function-local static, so the table is made when the first window asks for it and not
    // again for later ones. Nothing in it may depend on a particular window.
    static const Table table = [] {
        Table t = {
            frame::schematicPanel(4, 59, 690, 580),
            frame::creamPanel(716, 101, 635, 380),
            frame::creamPanel(716, 554, 635, 85),
            frame::creamPanel(4, 648, 1347, 56),
            frame::title(473, QT_TRANSLATE_NOOP("Design", "8-to-3 Encoder.")),
            frame::heading(716, 59, 97, 28, QT_TRANSLATE_NOOP("Design", "Truth table:")),
            frame::heading(716, 512, 160, 28, QT_TRANSLATE_NOOP("Design", "Boolean functions:")),

            // Supply rail.
            rail(16, 116, 490),
            frame::railLabel(4, 611),
        };
        // The second field is the height of the line, and the wire that carries it on to the gates
        // repeats that number: 116 here and in Y7's first hwire below. Both have to move together.
        frame::appendSwitchedLine(t, {"7", 116, "stY7", "\r\nY7", true});
        t.push_back(led("shLedY7", "stY7", 147, 92, clLime));
        frame::appendSwitchedLine(t, {"6", 181, "stY6", "\r\nY6"});
        t.push_back(led("shLedY6", "stY6", 147, 158, clLime));
        frame::appendSwitchedLine(t, {"5", 247, "stY5", "\r\nY5"});
        t.push_back(led("shLedY5", "stY5", 147, 224, clLime));
        // Y4 stands one unit to the right of the other lines: the last field is 1, its LED is at
        // 148 instead of 147, and its wire starts at 198 instead of 197.
        frame::appendSwitchedLine(t, {"4", 313, "stY4", "\r\nY4", false, 1});
        t.push_back(led("shLedY4", "stY4", 148, 290, clLime));
        frame::appendSwitchedLine(t, {"3", 379, "stY3", "\r\nY3"});
        t.push_back(led("shLedY3", "stY3", 147, 355, clLime));
        frame::appendSwitchedLine(t, {"2", 448, "stY2", "\r\nY2"});
        t.push_back(led("shLedY2", "stY2", 147, 422, clLime));
        frame::appendSwitchedLine(t, {"1", 512, "stY1", "\r\nY1"});
        t.push_back(led("shLedY1", "stY1", 147, 488, clLime));
        // No wire continues this line, because bit patterns with Y0 in them need no gate: its code
        // 000 is what the three ORs give when Y1 to Y7 are Low.
        frame::appendSwitchedLine(t, {"0", 580, "stY0", "\r\nY0"});
        t.push_back(led("shLedY0", "stY0", 147, 556, clLime));

        // The lines rise to their gate inputs in a staircase left of the buses (Y6 at 240, Y5 at
        // 265, Y4 at 290), so no rising line crosses another; the buses at 319..394 cross the
        // lines they pass without a dot.
        t.insert(t.end(), {
            // Y7 straight into OR 2; its bus down the front of the gates feeds OR 1 and ends in OR 0.
            hwire(197, 116, 208),
            dot(389, 111),
            vwire(394, 116, 409),
            hwire(394, 339, 11),
            dot(389, 334),
            hwire(394, 522, 11),
            // Y6 up into OR 2, branched down into OR 1.
            hwire(197, 181, 46),
            vwire(240, 136, 48),
            hwire(240, 136, 165),
            dot(364, 131),
            vwire(369, 136, 226),
            hwire(369, 359, 36),
            // Y5 up into OR 2, branched down into OR 0.
            hwire(197, 247, 71),
            vwire(265, 155, 95),
            hwire(265, 155, 140),
            dot(339, 150),
            vwire(344, 155, 390),
            hwire(344, 542, 61),
            // Y4 up into OR 2 only.
            hwire(198, 313, 95),
            vwire(290, 176, 140),
            hwire(290, 176, 115),
            // Y3 straight into OR 1, branched down into OR 0.
            hwire(197, 379, 208),
            dot(314, 374),
            vwire(319, 379, 186),
            hwire(319, 562, 86),
            // Y2 up into OR 1 only.
            hwire(197, 448, 96),
            vwire(290, 399, 52),
            hwire(290, 399, 115),
            // Y1 down into OR 0 only, below the ends of the buses.
            hwire(197, 512, 71),
            vwire(265, 512, 73),
            hwire(265, 582, 140),

            gate("imGate1", GateKind::Or4, 405, 97),
            frame::gateCaption(447, 205, QT_TRANSLATE_NOOP("Design", "OR 2")),
            gate("imGate2", GateKind::Or4, 405, 320),
            frame::gateCaption(447, 428, QT_TRANSLATE_NOOP("Design", "OR 1")),
            gate("imGate3", GateKind::Or4, 405, 503),
            frame::gateCaption(447, 611, QT_TRANSLATE_NOOP("Design", "OR 0")),

            // Outputs.
            hwire(525, 145, 40),
            hwire(615, 145, 40),
            led("shLedA2", "stA2", 565, 121, clYellow),
            frame::lineName("stA2", 660, 101, "\r\nA2"),
            hwire(525, 368, 40),
            hwire(615, 368, 40),
            led("shLedA1", "stA1", 565, 344, clYellow),
            frame::lineName("stA1", 660, 324, "\r\nA1"),
            hwire(525, 552, 40),
            hwire(615, 552, 40),
            led("shLedA0", "stA0", 565, 529, clYellow),
            frame::lineName("stA0", 660, 508, "\r\nA0"),

            // Truth table.
            frame::groupHeader("laIn", 917, 50, QT_TRANSLATE_NOOP("Design", "Input")),
            rule(720, 135, 444),
            frame::groupHeader("laOut", 1240, 67, QT_TRANSLATE_NOOP("Design", "Output")),
            rule(1200, 135, 146),
            frame::columnHeader("laY7", 720, "Y7"),
            frame::columnHeader("laY6", 780, "Y6"),
            frame::columnHeader("laY5", 840, "Y5"),
            frame::columnHeader("laY4", 900, "Y4"),
            frame::columnHeader("laY3", 960, "Y3"),
            frame::columnHeader("laY2", 1020, "Y2"),
            frame::columnHeader("laY1", 1080, "Y1"),
            frame::columnHeader("laY0", 1140, "Y0"),
            frame::columnHeader("laA2", 1200, "A2"),
            frame::columnHeader("laA1", 1260, "A1"),
            frame::columnHeader("laA0", 1320, "A0", 31),
        });
        // Columns are 60 apart, with Y7 first. Input cells sit 7 to the right of their headers
        // (720 gives 727), output cells 6 (1200 gives 1206).
        static constexpr int inputX[8] = {727, 787, 847, 907, 967, 1027, 1087, 1147};
        static constexpr int outputX[3] = {1206, 1266, 1326};
        // Row 7 lands at 177 + 39 * 7 = 450, still above the lower edge of the truth table's panel
        // at 101 + 380 = 481. A taller row step would need a taller panel.
        for (int row = 0; row < 8; ++row)
            frame::appendCodeRow(t, 177 + 39 * row, row, inputX, outputX);

        // The line breaks stand outside the QT_TRANSLATE_NOOP marks, so each paragraph of
        // stDetails is a translation entry of its own, although the compiler joins the pieces into
        // one string. The menu item names at the end are the ones the constructor passes to
        // bindSetting.
        t.insert(t.end(), {
            text("stBoolean", 720, 552, 256, 89,
                 "A2 = Y7 + Y6 + Y5 + Y4\r\nA1 = Y7 + Y6 + Y3 + Y2\r\nA0 = Y7 + Y5 + Y3 + Y1", 20, NoWrap),
            text("stDetails", 9, 652, 1331, 52,
                 QT_TRANSLATE_NOOP("Design", "The 8-to-3 (octal to binary) encoder encodes the eight inputs with three bits.: "
                 "Y0 \u2192 000, Y1 \u2192 001, Y2 \u2192 010, Y3 \u2192 011, Y4 \u2192 100, etc.") "\r\n"
                 QT_TRANSLATE_NOOP("Design", "The Y0 input line is not connected: As it is supposed that there is always exactly one line High, "
                 "Y1 to Y7 being Low does mean that Y0 is actually High."),
                 17),
            frame::hintMemo(4, 715, 429, 31),
            frame::closeButton(1257, 715),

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
    {"imGate1", "A2", {"Y7", "Y6", "Y5", "Y4"}},
    {"imGate2", "A1", {"Y7", "Y6", "Y3", "Y2"}},
    {"imGate3", "A0", {"Y7", "Y5", "Y3", "Y1"}},
};

} // namespace

TfEnc83::TfEnc83(QWidget *parent)
    : CircuitWindow({QT_TRANSLATE_NOOP("Design", "8-to-3 Encoder"), 125, 5, 1360, 750}, look(), parent)
{
    // Must come before the bindSetting calls, as FormCreate sets both settings to false, and
    // before any click, as imSwitchClick reads the Switches array it fills.
    runReported([this] { FormCreate(); });
    // The name made by QByteArray::number is a temporary that lives only until the end of this
    // statement, while the captured p stays with the handler.
    for (int p = 0; p < 8; ++p)
        bindSwitchClick(QByteArray::number(p).constData(), [this, p] { imSwitchClick(p); });
    bindSetting("mSettingsSwitchesOff", SwitchesOff);
    bindSetting("mSettingsNoWarnings", NoWarnings);
    // The gate names in kGates have to match those given to gate() in look(); imGate1 is the gate
    // for the highest bit, A2, and imGate3 the one for A0.
    describeGates(kGates);
}

// Each number is the digit in that label's text, counted separately for inputs and outputs, so Y2
// and A2 both carry 2. A label added to look() with a digit needs an entry here as well.
void TfEnc83::relabel()
{
    // clang-format off
    relabelFirst({{"stY7", 7}, {"stY6", 6}, {"stY5", 5}, {"stY4", 4}, {"stY3", 3}, {"stY2", 2}, {"stY1", 1}, {"stY0", 0},
                  {"stA2", 2}, {"stA1", 1}, {"stA0", 0},
                  {"laY7", 7}, {"laY6", 6}, {"laY5", 5}, {"laY4", 4}, {"laY3", 3}, {"laY2", 2}, {"laY1", 1}, {"laY0", 0},
                  {"laA2", 2}, {"laA1", 1}, {"laA0", 0}});
    // clang-format on
    relabelTexts(7, "stDetails", QStringLiteral("Y"), {"stBoolean"});
}

void TfEnc83::FormCreate()
{
    // Although relabel is virtual, this call reaches the version above: the base part is complete
    // and the constructor of this class is already running.
    relabel();
    InputLeds = {bindLed("shLedY0"), bindLed("shLedY1"), bindLed("shLedY2"), bindLed("shLedY3"),
                 bindLed("shLedY4"), bindLed("shLedY5"), bindLed("shLedY6"), bindLed("shLedY7")};
    // Lowest bit first, so OutputLeds[0] is A0, while the drawing and the truth table put A2
    // first.
    OutputLeds = {bindLed("shLedA0"), bindLed("shLedA1"), bindLed("shLedA2")};
    Switches = {bindSwitch("0"), bindSwitch("1"), bindSwitch("2"), bindSwitch("3"),
                bindSwitch("4"), bindSwitch("5"), bindSwitch("6"), bindSwitch("7")};
    // Comes after InputLeds has been filled, since the handles are passed along with the Inputs
    // array they display.
    bindInputs(InputLeds, Inputs);
    SwitchesOff = false;
    NoWarnings = false;
}

void TfEnc83::FormActivate()
{
    // Input 0 alone High: the one High line an encoder expects, whose code is all Low.
    ResetLines(Switches, InputLeds, Inputs, 0);
    // Y0 alone High encodes to 000, so clearing the outputs leaves them consistent with the inputs
    // set just above.
    ResetLines({}, OutputLeds, Outputs);
}

// Precondition: p is 0 to 7, the range bound in the constructor; Switches is indexed with it
// unchecked.
void TfEnc83::imSwitchClick(int p)
{
    // A dialog would break an exercise's round; its warning goes to the status line instead.
    SetInput(p, /*HasSwitch=*/true, !Switches[size_t(p)].Closed, Switches, InputLeds, Inputs, SwitchesOff,
             /*NoWarnings=*/NoWarnings || exerciseRuns());
    warnInStatus(Inputs, NoWarnings);
    // Has to follow SetInput, because it reads the updated Inputs. By the gate equations Y5 alone
    // gives 101, but Y6 and Y1 together give 111, the code of Y7, which is why more than one High
    // line calls for a warning.
    Encoder8to3(Inputs, Outputs, OutputLeds);
}
