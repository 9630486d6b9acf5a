// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fixtures.h"
#include "common/frame.h"
#include "common/logic.h"
#include "platform/shape.h"

namespace {

using namespace design;

// clang-format off
const Table &orLook()
{
    // Built once, on the first call, and then shared by reference. The lambda is needed because
    // appendSwitchedLine adds to a table that already exists.
    static const Table table = [] {
        Table t = {
            frame::schematicPanel(4, 59, 690, 300),
            frame::creamPanel(716, 101, 250, 226),
            rail(16, 116, 130),
            frame::railLabel(6, 254),
        };
        frame::appendSwitchedLine(t, {"1", 116, "stB", "\r\nB", true});
        t.push_back(led("shLedB", "stB", 147, 92, clLime));
        frame::appendSwitchedLine(t, {"0", 234, "stA", "\r\nA"});
        t.push_back(led("shLedA", "stA", 147, 211, clLime));
        // The third number of a wire is its length, so joints can be checked by adding: 445 + 80 =
        // 525, where shLedQ starts. The X in the last row stands for both values of A, so three
        // rows cover four combinations.
        t.insert(t.end(), {
            // B straight into the upper input, A up into the lower one.
            hwire(197, 116, 128),
            hwire(197, 234, 96),
            vwire(290, 162, 75),
            hwire(290, 162, 35),
            gate("imGate1", GateKind::Or2, 325, 101),
            hwire(445, 139, 80),
            led("shLedQ", "stQ", 525, 114, clYellow),
            hwire(575, 139, 80),
            frame::lineName("stQ", 660, 94, "\r\nQ"),

            frame::columnHeader("laB", 720, "B"),
            frame::columnHeader("laA", 790, "A"),
            frame::columnHeader("laQ", 860, "Q"),
            frame::cell(727, 177, "0"), frame::cell(797, 177, "0"), frame::cell(867, 177, "0"),
            frame::cell(727, 216, "0"), frame::cell(797, 216, "1"), frame::cell(867, 216, "1"),
            frame::cell(727, 255, "1"), frame::cell(797, 255, "X"), frame::cell(867, 255, "1"),
            frame::closeButton(600, 400),
        });
        return t;
    }();
    return table;
}
// clang-format on

// clang-format off
const Table &gatedLook()
{
    static const Table table = [] {
        Table t = {
            frame::schematicPanel(4, 59, 760, 300),
            frame::creamPanel(790, 101, 200, 150),
            rail(16, 116, 20),
            frame::railLabel(6, 144),
        };
        frame::appendSwitchedLine(t, {"S", 116, "stS", "\r\nS", true});
        // The Q cell beside S = 0 holds the name D instead of a level. checkTruthTable looks that
        // text up among the observed inputs, so it has to match the data line's name.
        t.insert(t.end(), {
            led("shLedS", "stS", 147, 92, clLime),
            // S through the inverter into the upper input.
            hwire(197, 116, 60),
            gate("imGate1", GateKind::InverterRight, 257, 85),
            bubble(314, 111, 12),
            hwire(337, 116, 83),
            // The data input D, straight from its LED up into the lower input.
            frame::lineName("stD", 110, 168, "\r\nD"),
            led("shLedD", "stD", 147, 211, clLime, TabStop),
            hwire(197, 234, 96),
            vwire(290, 162, 75),
            hwire(290, 162, 130),
            gate("imGate2", GateKind::And2, 420, 101),
            hwire(540, 139, 80),
            led("shLedQ", "stQ", 620, 114, clYellow),
            hwire(670, 139, 55),
            frame::lineName("stQ", 730, 94, "\r\nQ"),

            frame::columnHeader("laS", 800, "S"),
            frame::columnHeader("laQ", 870, "Q"),
            frame::cell(807, 177, "0"), frame::cell(877, 177, "D"),
            frame::cell(807, 216, "1"), frame::cell(877, 216, "0"),
            frame::closeButton(600, 400),
        });
        return t;
    }();
    return table;
}
// clang-format on

} // namespace

OrWindow::OrWindow(bool computesAnd) : CircuitWindow({"OR", 125, 5, 1000, 450}, orLook()), m_and(computesAnd)
{
    // Index 0 is A and index 1 is B in all three arrays, although B is drawn on top. click(p) uses
    // one index for them all, so these orders must stay in step with the switch names "0" and "1".
    Switches = {bindSwitch("0"), bindSwitch("1")};
    InputLeds = {bindLed("shLedA"), bindLed("shLedB")};
    OutputLed = bindLed("shLedQ");
    bindInputs(InputLeds, Inputs);
    for (int p = 0; p < 2; ++p)
        bindSwitchClick(QByteArray::number(p).constData(), [this, p] { click(p); });
}

void OrWindow::formActivate()
{
    // Switch, LED and stored input are cleared together, since click takes the next state from the
    // switch and the output from Inputs. With both inputs 0, OR and AND both give 0, so the output
    // goes dark without being computed.
    for (size_t i = 0; i < 2; ++i) {
        SwitchOff(Switches[i]);
        LedOff(InputLeds[i]);
        Inputs[i] = false;
    }
    LedOff(OutputLed);
}

void OrWindow::click(int p)
{
    // The negated Closed turns each click into a toggle. This has to come before the output is
    // worked out, which reads Inputs.
    SetInput(p, true, !Switches[size_t(p)].Closed, Switches, InputLeds, Inputs, false, true);
    // With A = 1 and B = 0 the drawn OR gives 1, but with m_and set the LED stays dark.
    LedOnOff(m_and ? Inputs[0] && Inputs[1] : Inputs[0] || Inputs[1], OutputLed);
}

GatedWindow::GatedWindow(bool forgetsInversion)
    : CircuitWindow({"Gated", 125, 5, 1000, 450}, gatedLook()), m_forgets(forgetsInversion)
{
    Switches = {bindSwitch("S")};
    InputLeds = {bindLed("shLedS")};
    DataLed = bindLed("shLedD");
    OutputLed = bindLed("shLedQ");
    bindInputs(InputLeds, Inputs);
    // D has no switch and no entry in Inputs: its LED's own Lit flag is the input value, passed as
    // a range of one.
    bindInputs({&DataLed, 1}, {&DataLed.Lit, 1});
    bindSwitchClick("S", [this] {
        SetInput(0, true, !Switches[0].Closed, Switches, InputLeds, Inputs, false, true);
        recompute();
    });
    bindLedPress(DataLed, [this] {
        LedOnOff(!DataLed.Lit, DataLed);
        recompute();
    });
}

void GatedWindow::formActivate()
{
    // With D dark the output is 0 whatever S is and whatever m_forgets says, so no recompute is
    // needed here.
    SwitchOff(Switches[0]);
    LedOff(InputLeds[0]);
    Inputs[0] = false;
    LedOff(DataLed);
    LedOff(OutputLed);
}

// With D = 1 and S = 0 the drawn circuit lights Q; with m_forgets set, Q lights only when S = 1.
void GatedWindow::recompute() { LedOnOff(DataLed.Lit && (m_forgets ? Inputs[0] : !Inputs[0]), OutputLed); }
