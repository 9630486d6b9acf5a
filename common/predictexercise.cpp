// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/predictexercise.h"
#include "common/exercisehints.h"
#include "common/overlays.h"
#include "common/readout.h"
#include "common/signalview.h"
#include "platform/errorreport.h"
#include "platform/form.h"
#include "platform/picture.h"
#include "platform/shape.h"
#include <QAction>
#include <QMenu>
#include <QRandomGenerator>
#include <algorithm>

// Runs rounds of guessing the levels of covered output LEDs. addItems creates the menu action that
// enableItems and retranslate use, so it has to run first. start then opens a round, press records
// guesses, check uncovers and marks those made, and showAnswers uncovers the rest. They share
// m_predictions and m_judged, which are indexed by drawing LED and not by place among the outputs.
// A change of inputs wipes both through newRound. Once an LED is uncovered, ledState and ledOn
// return nothing for it.
void PredictExercise::addItems(QMenu *menu)
{
    m_newInputs = menu->addAction(QString());
    m_newInputs->setObjectName(QStringLiteral("mExerciseNewInputs"));
    QObject::connect(m_newInputs, &QAction::triggered, menu, reported([this] { newInputs(); }));
    enableItems(false);
}

void PredictExercise::enableItems(bool enabled) { m_newInputs->setEnabled(enabled); }

void PredictExercise::retranslate() { m_newInputs->setText(tr("New inputs")); }

void PredictExercise::start()
{
    m_running = true;
    enableItems(true);
    m_parts.signalView->setPaused(true);
    for (int l : m_parts.outputs)
        m_parts.sim->drawing().leds[size_t(l)].shape->setTabStop(true);
    newRound();
    m_parts.setStatus(tr("Predict the outputs: press each covered LED (1, then 0), then Check."));
}

void PredictExercise::newRound()
{
    ++m_round;
    m_anyJudged = m_revealed = false;
    m_predictions.assign(m_parts.sim->drawing().leds.size(), -1);
    m_judged.assign(m_parts.sim->drawing().leds.size(), false);
    m_parts.cover();
    for (Cover *c : m_parts.covers) {
        c->setPrediction(-1);
        c->show();
    }
    for (int l : m_parts.outputs)
        m_parts.tellLed(l);
}

bool PredictExercise::answersGiven() const
{
    return std::any_of(m_parts.outputs.begin(), m_parts.outputs.end(),
                       [this](int l) { return m_predictions[size_t(l)] >= 0 && !m_judged[size_t(l)]; });
}

void PredictExercise::inputsChanged()
{
    // newInputs clicks several inputs in turn; without this, each change reported on the way would
    // open a round of its own.
    if (m_setting)
        return;
    // The predictions not yet checked are dropped; the marks stay until an answer changes them.
    QStringList dropped;
    for (int l : m_parts.outputs)
        if (m_predictions[size_t(l)] >= 0 && !m_judged[size_t(l)])
            dropped << QStringLiteral("%1 = %2")
                           .arg(Readout::shown(m_parts.sim->netlist().ledName(l)))
                           .arg(m_predictions[size_t(l)]);
    // Worked out before newRound, which clears what it reads. With nothing judged and nothing
    // dropped the user has lost nothing, so no message is shown.
    const bool fresh = m_judged.empty() || (!m_anyJudged && dropped.isEmpty());
    newRound();
    if (!dropped.isEmpty())
        m_parts.setStatus(tr("A new round: the predictions %1 were dropped.").arg(dropped.join(QStringLiteral(", "))));
    else if (!fresh)
        m_parts.setStatus(tr("A new round: predict the outputs for these inputs, then Check."));
}

void PredictExercise::newInputs()
{
    if (!m_running)
        return;
    Simulation &sim = *m_parts.sim;
    const netlist::Netlist &n = sim.netlist();
    const netlist::InputLevels want = hints::randomInputs(n, sim.table(), sim.inputs(), *QRandomGenerator::global());
    // Set as a user sets them, one click at a time; a window that opens the other switches
    // itself may need a second pass.
    m_setting = true;
    for (int pass = 0; pass < 2 && sim.inputs() != want; ++pass)
        for (size_t i = 0; i < n.inputs.size(); ++i) {
            // The inputs are read again before each click, because one click may move other
            // switches too, and clicking an input that is already right would toggle it away.
            if (sim.inputs()[i] == want[i])
                continue;
            const netlist::Input &in = n.inputs[i];
            if (in.sw >= 0)
                emit n.drawing.targets[size_t(n.switches[size_t(in.sw)].target)].picture->clicked();
            else
                emit n.drawing.leds[size_t(in.led)].shape->mouseDown();
        }
    m_setting = false;
    // Has to follow the reset of m_setting, or it would return at once. Its status text gives way
    // to the one below, which names the inputs really set, not those wanted.
    inputsChanged();
    m_parts.setStatus(tr("New inputs: %1. Predict the outputs, then Check.").arg(hints::inputsText(n, sim.inputs())));
}

int PredictExercise::prediction(int led) const
{
    return led >= 0 && size_t(led) < m_predictions.size() ? m_predictions[size_t(led)] : -1;
}

bool PredictExercise::uncovered(int led) const { return m_revealed || m_judged[size_t(led)]; }

// An LED without a cover is not hidden. The order also keeps uncovered(), which indexes without a
// range check, from being asked about it.
bool PredictExercise::hides(int led) const { return m_parts.coverOf(led) && !uncovered(led); }

void PredictExercise::press(int led)
{
    Cover *cover = m_parts.coverOf(led);
    if (!m_running || !cover || uncovered(led))
        return;
    int &p = m_predictions[size_t(led)];
    // -1 goes to 1, 1 to 0 and 0 back to 1, so a guess once made can be changed but not withdrawn.
    p = p == 1 ? 0 : 1;
    cover->setPrediction(p);
    // The mark of the last round judged another answer.
    m_parts.unmark(m_parts.sim->drawing().leds[size_t(led)].shape);
    m_parts.tellLed(led);
}

// The text keeps its %1 open, for the LED's name to be filled in later.
std::optional<QString> PredictExercise::ledState(int led) const
{
    if (uncovered(led))
        return std::nullopt;
    const int p = m_predictions[size_t(led)];
    return p < 0    ? Readout::tr("LED %1, hidden")
           : p == 1 ? Readout::tr("LED %1, hidden, predicted High")
                    : Readout::tr("LED %1, hidden, predicted Low");
}

std::optional<bool> PredictExercise::ledOn(int led) const
{
    if (uncovered(led))
        return std::nullopt;
    return m_predictions[size_t(led)] == 1;
}

// Counts both over the round and over this press. With four outputs, two guessed and one of them
// right, it gives right 1, judged 2, open 2 and firstRight 1 of firstJudged 2. Guessing the other
// two rightly then gives right 3, judged 4 and firstRight 2 of firstJudged 2.
std::optional<CheckResult> PredictExercise::check()
{
    if (m_revealed)
        return std::nullopt;
    CheckResult r;
    for (size_t i = 0; i < m_parts.outputs.size(); ++i) {
        const int l = m_parts.outputs[i];
        const Shape *led = m_parts.sim->drawing().leds[size_t(l)].shape;
        if (m_judged[size_t(l)]) {
            const bool ok = m_predictions[size_t(l)] == int(netlist::isLit(led));
            r.right += ok;
            ++r.judged;
            continue;
        }
        if (m_predictions[size_t(l)] < 0) {
            ++r.open;
            continue;
        }
        m_judged[size_t(l)] = m_anyJudged = true;
        // covers runs parallel to outputs, so the place i picks the cover, not the LED index.
        m_parts.covers[i]->hide();
        const bool ok = m_predictions[size_t(l)] == int(netlist::isLit(led));
        m_parts.unmark(led);
        m_parts.mark(led, ok, false);
        r.right += ok;
        ++r.judged;
        r.firstRight += ok;
        ++r.firstJudged;
        m_parts.tellLed(l);
    }
    return r;
}

void PredictExercise::showAnswers()
{
    // From here uncovered() holds for every LED: press does nothing and check returns nothing
    // until newRound clears the flag.
    m_revealed = true;
    for (Cover *c : m_parts.covers)
        c->hide();
    for (int l : m_parts.outputs)
        m_parts.tellLed(l);
}

QString PredictExercise::hint() const
{
    // The output not yet right that the fewest inputs decide.
    const netlist::Netlist &n = m_parts.sim->netlist();
    int best = -1;
    netlist::Cone bestCone;
    for (int l : m_parts.outputs) {
        // A guess not yet checked counts as not right even if it is, so the hint does not give it
        // away.
        const bool right =
            m_judged[size_t(l)] && m_predictions[size_t(l)] == int(netlist::isLit(n.drawing.leds[size_t(l)].shape));
        if (right)
            continue;
        netlist::Cone c = netlist::cone(n, m_parts.sim->ledNet(l));
        // Strictly fewer, so the first output wins a tie.
        if (best < 0 || c.inputs.size() < bestCone.inputs.size()) {
            best = l;
            bestCone = std::move(c);
        }
    }
    if (best < 0)
        return {};
    QStringList inputs;
    for (int i : bestCone.inputs)
        inputs << Readout::shown(n.inputs[size_t(i)].line);
    return tr("Start with %1: it depends on %2 only.")
        .arg(Readout::shown(n.ledName(best)), inputs.join(QStringLiteral(", ")));
}
