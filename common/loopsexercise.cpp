// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/loopsexercise.h"
#include "common/karnaughview.h"

QString LoopsExercise::output() const { return m_view ? m_view->drawableOutput() : QString(); }

void LoopsExercise::start()
{
    const QString name = output();
    if (name.isEmpty())
        return;
    m_view->open(name);
    KarnaughMap *map = m_view->map();
    if (!map)
        return;
    map->setDrawingLoops(true);
    // The map's own Check counts in the run's tally as the exercise's does.
    map->setCheckHandler(m_hostCheck);
    m_parts.setStatus(
        tr("Draw the loops: loop the 1s of %1 on its Karnaugh map, then Check.").arg(karnaugh::lineName(name)));
}

void LoopsExercise::end()
{
    if (KarnaughMap *map = m_view ? m_view->map() : nullptr) {
        map->setCheckHandler({});
        map->setDrawingLoops(false);
    }
}

std::optional<std::pair<int, int>> LoopsExercise::check()
{
    KarnaughMap *map = m_view ? m_view->map() : nullptr;
    if (!map || !map->isVisible())
        return std::nullopt;
    map->check();
    return std::pair{map->lastCheckMinimal() ? 1 : 0, 1};
}
