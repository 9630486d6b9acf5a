// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/loopsexercise.h"
#include "common/karnaughview.h"

QString LoopsExercise::output() const { return m_view ? m_view->drawableOutput() : QString(); }

void LoopsExercise::start()
{
    const QString name = output();
    if (name.isEmpty())
        return;
    // Opening comes before map() is read, because the map window is not made until its first
    // opening.
    m_view->open(name);
    KarnaughMap *map = m_view->map();
    if (!map)
        return;
    map->setDrawingLoops(true);
    ++m_round;
    m_roundOutput = name;
    m_counted = false;
    m_checked.clear();
    // The map's own Check counts in the run's tally as the exercise's does.
    map->setCheckHandler(m_hostCheck);
    m_parts.setStatus(
        tr("Draw the loops on the Karnaugh map: loop the 1s of %1, then Check.").arg(karnaugh::lineName(name)));
}

void LoopsExercise::end()
{
    if (KarnaughMap *map = m_view ? m_view->map() : nullptr) {
        // With the handler emptied, the map's Check button runs the map's own check() again.
        map->setCheckHandler({});
        map->setDrawingLoops(false);
    }
}

// Returns nullopt while no map is on screen. The whole set of loops is judged as one answer,
// however many are drawn.
std::optional<CheckResult> LoopsExercise::check()
{
    KarnaughMap *map = m_view ? m_view->map() : nullptr;
    if (!map || !map->isVisible())
        return std::nullopt;
    // Another output on the map is another round.
    if (map->output() != m_roundOutput) {
        ++m_round;
        m_roundOutput = map->output();
        m_counted = false;
    }
    CheckResult r;
    if (map->studentLoops().empty())
        return r; // nothing drawn: nothing to judge
    // Must run before lastCheckMinimal(), which reports on the latest Check.
    map->check();
    m_checked = map->studentLoops();
    r.judged = 1;
    r.right = map->lastCheckMinimal() ? 1 : 0;
    // A wrong first Check gives firstJudged 1 and firstRight 0; a correct second one gives right 1
    // but leaves both first fields alone.
    if (!m_counted) {
        m_counted = true;
        r.firstJudged = 1;
        r.firstRight = r.right;
    }
    return r;
}

bool LoopsExercise::answersGiven() const
{
    const KarnaughMap *map = m_view ? m_view->map() : nullptr;
    // True only for loops changed since the last Check, so an unchanged drawing isn't reported
    // again.
    return map && !map->studentLoops().empty() && map->studentLoops() != m_checked;
}
