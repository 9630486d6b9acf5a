// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/circuitmodel.h"
#include "circuits/decoder_2to4.h"
#include "circuits/demultiplexer_1x4.h"
#include "circuits/encoder_4to2.h"
#include "circuits/encoder_4to2pri.h"
#include "circuits/encoder_8to3.h"
#include "circuits/multiplexer_4x1.h"
#include "common/logic.h"
#include "platform/shape.h"
#include <memory>
#include <span>

namespace {

// Builds one CircuitModel per circuit window: the names of its click targets and LEDs, plus
// functions that read its levels and run the same logic procedure with no window at all. Each
// builder's readers take a plain QWidget and cast it through this helper to one window class, so a
// model must only be used with a window of that class; modelFor pairs them by class name. The line
// order is shared state in effect: inputs, opening, readInputs and the argument of logic must
// agree index by index, and so must outputLeds, readOutputs and the result of logic.
template <class W>
const W *as(const QWidget *w)
{
    // The cast gives null for a widget of another class, and the readers dereference the result at
    // once.
    return dynamic_cast<const W *>(w);
}

template <size_t N>
std::vector<bool> vec(const std::array<bool, N> &a)
{
    // Levels travel as vectors so that windows with different numbers of lines fit one function
    // signature.
    return std::vector<bool>(a.begin(), a.end());
}

// Runs a logic procedure on copies of the levels, with LEDs of its own that no window shows.
using EncoderLogic = void (*)(std::span<const bool>, std::span<bool>, std::span<TLed>);
std::vector<bool> runEncoder(EncoderLogic logic, const std::vector<bool> &inputs, size_t outputs)
{
    // std::vector<bool> packs its bits and has no bool array for a span to view, so the levels go
    // through a plain buffer.
    std::unique_ptr<bool[]> in(new bool[inputs.size()]);
    std::copy(inputs.begin(), inputs.end(), in.get());
    // The trailing parentheses zero the buffer, so an output the procedure does not write reads as
    // Low.
    std::unique_ptr<bool[]> out(new bool[outputs]());
    // The Shapes are held by pointer, so their addresses stay put while this vector grows and the
    // LEDs already point at them.
    std::vector<std::unique_ptr<Shape>> shapes;
    std::vector<TLed> leds(outputs);
    for (TLed &led : leds) {
        shapes.push_back(std::make_unique<Shape>());
        led.Shape = shapes.back().get();
    }
    logic({in.get(), inputs.size()}, {out.get(), outputs}, leds);
    return std::vector<bool>(out.get(), out.get() + outputs);
}

// A plain encoder: switched inputs Y0..Yn-1, outputs A0..Am-1, the two encoder settings.
template <class W>
CircuitModel plainEncoder(const char *className, int n, int m, EncoderLogic logic)
{
    CircuitModel model;
    model.className = QString::fromLatin1(className);
    // With n = 4 this pairs shLedY0 with imSwitch0 and so on up to shLedY3 with imSwitch3.
    for (int i = 0; i < n; ++i)
        model.inputs.push_back({QStringLiteral("shLedY%1").arg(i), QStringLiteral("imSwitch%1").arg(i)});
    for (int j = 0; j < m; ++j)
        model.outputLeds.push_back(QStringLiteral("shLedA%1").arg(j));
    model.settings = {
        {QStringLiteral("mSettingsSwitchesOff"), [](const QWidget *w) { return as<W>(w)->switchesOff(); }},
        {QStringLiteral("mSettingsNoWarnings"), [](const QWidget *w) { return as<W>(w)->noWarnings(); }}};
    model.exclusiveSetting = QStringLiteral("mSettingsSwitchesOff");
    model.noWarningsSetting = QStringLiteral("mSettingsNoWarnings");
    model.encoderWarnings = true;
    // n must be at least 1, because the next line writes index 0. For n = 4 the pattern is 1, 0,
    // 0, 0.
    model.opening.assign(size_t(n), false);
    model.opening[0] = true; // Y0 closed: the first row of the truth table
    model.readInputs = [](const QWidget *w) { return vec(as<W>(w)->inputs()); };
    model.readOutputs = [](const QWidget *w) { return vec(as<W>(w)->outputs()); };
    // The procedure pointer and m are captured by value, since the model outlives this call.
    model.logic = [logic, m](const std::vector<bool> &in) { return runEncoder(logic, in, size_t(m)); };
    return model;
}

// LEDs of their own for a logic procedure that no window shows.
struct OwnLeds
{
    explicit OwnLeds(size_t n) : leds(n)
    {
        for (TLed &led : leds) {
            shapes.push_back(std::make_unique<Shape>());
            led.Shape = shapes.back().get();
        }
    }
    // Declared before leds, so it is destroyed after them and no LED outlives the Shape it points
    // to.
    std::vector<std::unique_ptr<Shape>> shapes;
    std::vector<TLed> leds;
};

// The priority encoder: switched inputs Y0..Y3; outputs A0, A1, then V, which has its own LED.
CircuitModel priorityEncoder()
{
    CircuitModel model;
    model.className = QStringLiteral("TfEnc42p");
    for (int i = 0; i < 4; ++i)
        model.inputs.push_back({QStringLiteral("shLedY%1").arg(i), QStringLiteral("imSwitch%1").arg(i)});
    // V is output 2. The reader and the logic below both append it after A0 and A1 to keep that
    // index.
    model.outputLeds = {QStringLiteral("shLedA0"), QStringLiteral("shLedA1"), QStringLiteral("shLedV")};
    model.opening.assign(4, false);
    model.readInputs = [](const QWidget *w) { return vec(as<TfEnc42p>(w)->inputs()); };
    model.readOutputs = [](const QWidget *w) {
        std::vector<bool> out = vec(as<TfEnc42p>(w)->outputs());
        out.push_back(as<TfEnc42p>(w)->valid());
        return out;
    };
    model.logic = [](const std::vector<bool> &in) {
        // Exactly the four levels Y0 to Y3 are read, without a bounds check, so the caller must
        // pass at least four.
        const std::array<bool, 4> inputs = {in[0], in[1], in[2], in[3]};
        std::array<bool, 2> outputs{};
        bool valid = false;
        OwnLeds leds(3);
        // The first two LEDs go with A0 and A1, the third with V.
        PriorityEncoder4to2(inputs, outputs, std::span(leds.leds).first(2), valid, leds.leds[2]);
        return std::vector<bool>{outputs[0], outputs[1], valid};
    };
    return model;
}

// The decoder: switched inputs A0, A1, then E, which has its own switch; outputs Y0..Y3.
CircuitModel decoder()
{
    CircuitModel model;
    model.className = QStringLiteral("TfDec24");
    // E sits at index 2, behind the two address lines, although the window reports it through a
    // separate accessor.
    model.inputs = {{QStringLiteral("shLedA0"), QStringLiteral("imSwitch0")},
                    {QStringLiteral("shLedA1"), QStringLiteral("imSwitch1")},
                    {QStringLiteral("shLedE"), QStringLiteral("imSwitchE")}};
    for (int j = 0; j < 4; ++j)
        model.outputLeds.push_back(QStringLiteral("shLedY%1").arg(j));
    model.opening.assign(3, false);
    model.readInputs = [](const QWidget *w) {
        std::vector<bool> in = vec(as<TfDec24>(w)->inputs());
        in.push_back(as<TfDec24>(w)->enable());
        return in;
    };
    model.readOutputs = [](const QWidget *w) { return vec(as<TfDec24>(w)->outputs()); };
    model.logic = [](const std::vector<bool> &in) {
        const std::array<bool, 2> address = {in[0], in[1]};
        std::array<bool, 4> outputs{};
        OwnLeds leds(4);
        // The procedure takes E first, while the model keeps it last: levels 1, 0, 1 mean address
        // {1, 0} with E High.
        Decoder2to4(in[2], address, outputs, leds.leds);
        return vec(outputs);
    };
    return model;
}

// Both colour functions give S0 and S1 this value whatever the coloured setting says.
constexpr TColor kSelectLedColor = 0x2FFFAD;
// Serves as the menu item's name and as the key the colour functions look up. They use at(), which
// throws if the caller's settings map lacks it.
const QString kColored = QStringLiteral("mSettingsColored");

// The two select lines S0 and S1 come first in both windows' inputs.
std::vector<ModelInput> selectInputs()
{
    return {{QStringLiteral("shLedS0"), QStringLiteral("imSwitch0")},
            {QStringLiteral("shLedS1"), QStringLiteral("imSwitch1")}};
}

// S1 is the high bit: S0 = 0 with S1 = 1 gives 2. The result stays within 0 to 3, so it can index
// four colours.
int selectedBy(const std::vector<bool> &in) { return 2 * in[1] + in[0]; }

// Inputs S0, S1, I0..I3 (the data lines pressed on their LEDs); outputs the four AND gates and Y.
CircuitModel multiplexer()
{
    CircuitModel model;
    model.className = QStringLiteral("TfMult41");
    model.inputs = selectInputs();
    // The data lines take indices 2 to 5. They have no switch, hence the empty target and the flag
    // that makes the LED itself clickable.
    for (int k = 0; k < 4; ++k)
        model.inputs.push_back({QStringLiteral("shLedI%1").arg(k), QString(), true});
    for (int k = 0; k < 4; ++k)
        model.outputLeds.push_back(QStringLiteral("shLedY%1").arg(k));
    // Y comes last, at index 4, after the four gate LEDs.
    model.outputLeds.push_back(QStringLiteral("shLedY"));
    model.settings = {{kColored, [](const QWidget *w) { return as<TfMult41>(w)->colored(); }}};
    model.opening.assign(6, false);
    model.readInputs = [](const QWidget *w) {
        std::vector<bool> in = vec(as<TfMult41>(w)->selects()), data = vec(as<TfMult41>(w)->inputs());
        in.insert(in.end(), data.begin(), data.end());
        return in;
    };
    model.readOutputs = [](const QWidget *w) {
        std::vector<bool> out;
        // The gate levels are read from the Lit flags of their LEDs; only Y has an output accessor
        // of its own here.
        for (const TLed &led : as<TfMult41>(w)->andLeds())
            out.push_back(led.Lit);
        out.push_back(as<TfMult41>(w)->output());
        return out;
    };
    model.logic = [](const std::vector<bool> &in) {
        // Levels 1, 0, 0, 1, 0, 0 split into selects {1, 0} and data {0, 1, 0, 0}, that is I1
        // High.
        const bool selects[2] = {in[0], in[1]}, data[4] = {in[2], in[3], in[4], in[5]};
        // Four LEDs for the gates and one for Y. The gate results are read back from Lit below, so
        // these LEDs are part of the computation and not just dummies.
        OwnLeds gates(5);
        int selected = -1;
        bool output = false;
        Multiplexer4x1(selects, data, selected, output, std::span(gates.leds).first(4), gates.leds[4]);
        std::vector<bool> out;
        for (size_t k = 0; k < 4; ++k)
            out.push_back(gates.leds[k].Lit);
        out.push_back(output);
        return out;
    };
    // Only the select levels and the coloured setting matter here; the data levels do not change a
    // colour.
    model.colors = [](const std::vector<bool> &in, const std::map<QString, bool> &settings) {
        const bool colored = settings.at(kColored);
        std::map<QString, TColor> c;
        for (size_t k = 0; k < 4; ++k) {
            c[QStringLiteral("shLedI%1").arg(k)] = colored ? InputColors[k] : clLime;
            c[QStringLiteral("shLedY%1").arg(k)] = colored ? InputColors[k] : 0xB0FFFF;
        }
        // Y takes the colour of the selected data line: S0 = 1, S1 = 0 picks InputColors[1].
        c[QStringLiteral("shLedY")] = colored ? InputColors[size_t(selectedBy(in))] : clYellow;
        c[QStringLiteral("shLedS0")] = c[QStringLiteral("shLedS1")] = kSelectLedColor;
        return c;
    };
    return model;
}

// Inputs S0, S1 and the data switch I; outputs Y0..Y3.
CircuitModel demultiplexer()
{
    CircuitModel model;
    model.className = QStringLiteral("TfDemult14");
    model.inputs = selectInputs();
    // The data switch becomes index 2, which is where readInputs appends it and logic reads it.
    model.inputs.push_back({QStringLiteral("shLedI"), QStringLiteral("imSwitchI")});
    for (int k = 0; k < 4; ++k)
        model.outputLeds.push_back(QStringLiteral("shLedY%1").arg(k));
    model.settings = {{kColored, [](const QWidget *w) { return as<TfDemult14>(w)->colored(); }}};
    model.opening.assign(3, false);
    model.readInputs = [](const QWidget *w) {
        std::vector<bool> in = vec(as<TfDemult14>(w)->selects());
        in.push_back(as<TfDemult14>(w)->input());
        return in;
    };
    model.readOutputs = [](const QWidget *w) { return vec(as<TfDemult14>(w)->outputs()); };
    model.logic = [](const std::vector<bool> &in) {
        const bool selects[2] = {in[0], in[1]};
        bool outputs[4] = {};
        OwnLeds leds(4);
        int selected = -1;
        Demultiplexer1x4(selects, in[2], selected, outputs, leds.leds);
        return std::vector<bool>(std::begin(outputs), std::end(outputs));
    };
    model.colors = [](const std::vector<bool> &in, const std::map<QString, bool> &settings) {
        const bool colored = settings.at(kColored);
        std::map<QString, TColor> c;
        for (size_t k = 0; k < 4; ++k)
            c[QStringLiteral("shLedY%1").arg(k)] = colored ? InputColors[k] : clYellow;
        // The reverse of the multiplexer: here the single input takes the colour of the selected
        // output, so S0 = S1 = 1 gives InputColors[3].
        c[QStringLiteral("shLedI")] = colored ? InputColors[size_t(selectedBy(in))] : clLime;
        c[QStringLiteral("shLedS0")] = c[QStringLiteral("shLedS1")] = kSelectLedColor;
        return c;
    };
    return model;
}

} // namespace

// The list is built on the first call and then kept unchanged until the program ends, so the
// pointers handed out by modelFor stay valid.
const std::vector<CircuitModel> &circuitModels()
{
    // A new circuit window is one line here.
    static const std::vector<CircuitModel> models = {
        plainEncoder<TfEnc42>("TfEnc42", 4, 2, Encoder4to2),
        plainEncoder<TfEnc83>("TfEnc83", 8, 3, Encoder8to3),
        priorityEncoder(),
        decoder(),
        multiplexer(),
        demultiplexer(),
    };
    return models;
}

const CircuitModel *modelFor(const QWidget *window)
{
    // The meta-object gives the class name at run time, and it must equal a model's className
    // exactly. The window must not be null.
    const QString name = QString::fromLatin1(window->metaObject()->className());
    for (const CircuitModel &model : circuitModels())
        if (model.className == name)
            return &model;
    return nullptr;
}
