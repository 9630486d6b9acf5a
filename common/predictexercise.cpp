// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/predictexercise.h"
#include "common/overlays.h"
#include "common/readout.h"
#include "common/signalview.h"
#include "platform/form.h"
#include "platform/shape.h"
#include <algorithm>

void PredictExercise::start()
{
    m_parts.signalView->setPaused(true);
    for (int l : m_parts.outputs)
        m_parts.sim->drawing().leds[size_t(l)].shape->setTabStop(true);
    newRound();
    m_parts.setStatus(tr("Predict the outputs: press each covered LED (1, then 0), then Check."));
}

void PredictExercise::newRound()
{
    m_parts.clearMarks();
    m_checked = false;
    m_predictions.assign(m_parts.sim->drawing().leds.size(), -1);
    m_parts.cover();
    for (Cover *c : m_parts.covers) {
        c->setPrediction(-1);
        c->show();
    }
    for (int l : m_parts.outputs)
        m_parts.tellLed(l);
}

void PredictExercise::inputsChanged()
{
    const bool fresh = !m_checked && std::all_of(m_parts.outputs.begin(), m_parts.outputs.end(), [this](int l) {
        return m_predictions[size_t(l)] < 0;
    });
    newRound();
    if (!fresh)
        m_parts.setStatus(tr("A new round: predict the outputs for these inputs, then Check."));
}

int PredictExercise::prediction(int led) const
{
    return led >= 0 && size_t(led) < m_predictions.size() ? m_predictions[size_t(led)] : -1;
}

void PredictExercise::press(int led)
{
    Cover *cover = m_parts.coverOf(led);
    if (m_checked || !cover)
        return;
    int &p = m_predictions[size_t(led)];
    p = p == 1 ? 0 : 1;
    cover->setPrediction(p);
    m_parts.tellLed(led);
}

std::optional<QString> PredictExercise::ledState(int led) const
{
    if (m_checked)
        return std::nullopt;
    const int p = m_predictions[size_t(led)];
    return p < 0    ? Readout::tr("LED %1, hidden")
           : p == 1 ? Readout::tr("LED %1, hidden, predicted High")
                    : Readout::tr("LED %1, hidden, predicted Low");
}

std::optional<bool> PredictExercise::ledOn(int led) const
{
    if (m_checked)
        return std::nullopt;
    return m_predictions[size_t(led)] == 1;
}

std::optional<std::pair<int, int>> PredictExercise::check()
{
    if (m_checked)
        return std::nullopt;
    m_checked = true;
    int right = 0;
    for (size_t i = 0; i < m_parts.outputs.size(); ++i) {
        const Shape *led = m_parts.sim->drawing().leds[size_t(m_parts.outputs[i])].shape;
        m_parts.covers[i]->hide();
        const bool ok = m_predictions[size_t(m_parts.outputs[i])] == int(netlist::isLit(led));
        m_parts.mark(led, ok, false);
        right += ok;
    }
    for (int l : m_parts.outputs)
        m_parts.tellLed(l);
    return std::pair{right, int(m_parts.outputs.size())};
}
