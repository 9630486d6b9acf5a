// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/circuitmodel.h"
#include "circuits/decoder_2to4.h"
#include "circuits/demultiplexer_1x4.h"
#include "circuits/encoder_4to2.h"
#include "circuits/encoder_4to2pri.h"
#include "circuits/encoder_8to3.h"
#include "circuits/multiplexer_4x1.h"
#include "common/netlist.h"
#include "common/simulation.h"
#include "platform/shape.h"
#include "support/windowdrive.h"
#include <QAction>

namespace {

// Gives null when the window is of another class. The flag readers below use the result unchecked,
// so each may be called only with a window of the class its key names.
template <class W>
const W *as(const QWidget *w)
{
    return dynamic_cast<const W *>(w);
}

// The flags the six windows keep of their Settings items, each the mirror of its check mark.
const std::map<QString, std::function<bool(const QWidget *)>> &pinnedFlags()
{
    // Each key is the class name, one space and the item name, the form modelOf() builds for its
    // lookup; a key spelt otherwise would be passed over and the item read from its check mark.
    static const std::map<QString, std::function<bool(const QWidget *)>> flags = {
        {"TfEnc42 mSettingsSwitchesOff", [](const QWidget *w) { return as<TfEnc42>(w)->switchesOff(); }},
        {"TfEnc42 mSettingsNoWarnings", [](const QWidget *w) { return as<TfEnc42>(w)->noWarnings(); }},
        {"TfEnc83 mSettingsSwitchesOff", [](const QWidget *w) { return as<TfEnc83>(w)->switchesOff(); }},
        {"TfEnc83 mSettingsNoWarnings", [](const QWidget *w) { return as<TfEnc83>(w)->noWarnings(); }},
        {"TfMult41 mSettingsColored", [](const QWidget *w) { return as<TfMult41>(w)->colored(); }},
        {"TfDemult14 mSettingsColored", [](const QWidget *w) { return as<TfDemult14>(w)->colored(); }},
    };
    return flags;
}

// A window's model as its declaration gives it: its inputs and outputs from its drawing, its
// Settings items from its menu, its opening from its truth table's first row, its logic from its
// row of the circuit table.
CircuitModel modelOf(Window window)
{
    const Declared &d = declared(window);
    CircuitModel model;
    model.className = d.className;
    // An input without a switch target is one whose LED takes the click itself, so the third field
    // is true exactly when the second is empty.
    for (const Declared::Input &in : d.inputs)
        model.inputs.push_back({in.led, in.target, in.target.isEmpty()});
    for (const Declared::Output &out : d.outputs)
        model.outputLeds.push_back(out.led);
    const QString switchesOff = QStringLiteral("mSettingsSwitchesOff"),
                  noWarnings = QStringLiteral("mSettingsNoWarnings"), colored = QStringLiteral("mSettingsColored");
    for (const QString &item : d.settings) {
        const auto pinned = pinnedFlags().find(d.className + u' ' + item);
        // A window whose flag is not pinned here is held to its check mark alone.
        model.settings.push_back(
            {item, pinned != pinnedFlags().end() ? pinned->second : [item](const QWidget *w) {
                 // The item is captured by value because the reader is kept in the model and
                 // outlives this loop. The check mark is looked up anew at each call.
                 return static_cast<const Form *>(w)->component<QAction>(item.toLatin1().constData())->isChecked();
             }});
    }
    if (d.settings.contains(switchesOff))
        model.exclusiveSetting = switchesOff;
    // The encoders' warnings come with the item that silences them.
    if (d.settings.contains(noWarnings)) {
        model.noWarningsSetting = noWarnings;
        model.encoderWarnings = true;
    }
    model.opening = d.opening;
    model.readInputs = [](const QWidget *w) { return static_cast<const CircuitWindow *>(w)->simulation().recorded(); };
    // The LED names are copied into the reader: a reference would point into the local model,
    // which is gone once the models are built. The levels come out in the order of outputLeds.
    model.readOutputs = [outputs = model.outputLeds](const QWidget *w) {
        std::vector<bool> levels;
        levels.reserve(outputs.size());
        for (const QString &led : outputs)
            levels.push_back(
                netlist::isLit(static_cast<const Form *>(w)->component<Shape>(led.toLatin1().constData())));
        return levels;
    };
    // Asks the simulation for the level of each output's drawing LED instead of looking at the
    // shape on the window, in the same order as readOutputs, so the two lists can be compared
    // index by index.
    model.drawnOutputs = [outputs = d.outputs](const QWidget *w) {
        const Simulation &simulation = static_cast<const CircuitWindow *>(w)->simulation();
        std::vector<bool> levels;
        levels.reserve(outputs.size());
        for (const Declared::Output &out : outputs)
            levels.push_back(simulation.ledHigh(out.drawingLed));
        return levels;
    };
    model.logic = [window](const std::vector<bool> &in) { return modelOutputs(window, in); };
    // Without the colour item the function stays empty, and calling an empty std::function throws,
    // so a caller must test it first.
    if (d.settings.contains(colored))
        model.colors = [window, colored](const std::vector<bool> &in, const std::map<QString, bool> &settings) {
            // The settings passed in must hold an entry for the colour item: at() throws
            // std::out_of_range where it is missing.
            return modelColors(window, in, settings.at(colored));
        };
    return model;
}

} // namespace

const std::vector<CircuitModel> &circuitModels()
{
    // Built at the first call and constant afterwards, so the pointers modelFor() hands out stay
    // valid.
    static const std::vector<CircuitModel> models = [] {
        std::vector<CircuitModel> all;
        all.reserve(kWindows.size());
        for (const Window window : kWindows)
            all.push_back(modelOf(window));
        return all;
    }();
    return models;
}

const CircuitModel *modelFor(const QWidget *window)
{
    // This is the name of the window's own class, not of a base, and must equal the declared class
    // name exactly.
    const QString name = QString::fromLatin1(window->metaObject()->className());
    for (const CircuitModel &model : circuitModels())
        if (model.className == name)
            return &model;
    return nullptr;
}
