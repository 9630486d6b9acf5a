// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/exerciseunit.h"
#include "common/overlays.h"
#include "platform/form.h"
#include "platform/sceneview.h"
#include "platform/shape.h"
#include "platform/statictext.h"
#include <QAccessible>
#include <QGraphicsScene>
#include <algorithm>

// Hides and reveals what an exercise would give away, and shows how answers were judged. Covers
// and marks are graphics items added to the window's scene; the lists here hold their pointers,
// and deleting an item also takes it out of the scene, so each list is emptied right after. An
// empty covers list means nothing is covered, which keeps a second call from stacking new covers
// on the old ones.
void ExerciseParts::cover()
{
    if (!covers.empty())
        return;
    for (int l : outputs) {
        auto *c = new Cover(sim->drawing().leds[size_t(l)].shape);
        window->view()->scene()->addItem(c);
        covers.push_back(c);
    }
}

Cover *ExerciseParts::coverOf(int led) const
{
    // Outputs and covers run in parallel, so the place found in one serves for the other: with
    // outputs 2, 5, 7, LED 5 gives covers[1].
    const auto at = std::find(outputs.begin(), outputs.end(), led);
    return at == outputs.end() || covers.empty() ? nullptr : covers[size_t(at - outputs.begin())];
}

void ExerciseParts::uncover()
{
    for (Cover *c : covers)
        delete c;
    covers.clear();
}

void ExerciseParts::clearMarks()
{
    for (Mark *m : marks)
        delete m;
    marks.clear();
}

void ExerciseParts::mark(const Part *part, bool right, bool badgeLeft)
{
    auto *m = new Mark(part->geometry(), right, part, badgeLeft);
    window->view()->scene()->addItem(m);
    marks.push_back(m);
}

void ExerciseParts::unmark(const Part *part)
{
    for (auto it = marks.begin(); it != marks.end();)
        if ((*it)->of() == part) {
            delete *it;
            // erase gives the iterator after the removed mark, so only the other branch steps on;
            // a part with several marks loses them all.
            it = marks.erase(it);
        } else {
            ++it;
        }
}

bool ExerciseParts::marked(const Part *part) const
{
    return std::any_of(marks.begin(), marks.end(), [part](const Mark *m) { return m->of() == part; });
}

void ExerciseParts::tellLed(int led) const
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent name(sim->drawing().leds[size_t(led)].shape, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
}

int ExerciseParts::ledOfPart(const Part *part) const
{
    for (int l : outputs)
        if (sim->drawing().leds[size_t(l)].shape == part)
            return l;
    return -1;
}

// Needs designed filled beforehand: caption, font and colour are overwritten here with no copy
// kept, and restoreCells reads them back from designed.
void ExerciseParts::coverCells()
{
    cellsCovered = true;
    // Every "?" looks alike: a bold or coloured one would tell its level.
    const QColor color = cells.empty() ? QColor() : designed[cells.front()].color;
    for (Part *cell : cells) {
        auto *text = static_cast<StaticText *>(cell);
        QFont f = text->font();
        f.setBold(false);
        text->setFont(f);
        text->setColor(color);
        text->setCaption(QStringLiteral("?"));
    }
}

void ExerciseParts::restoreCells()
{
    if (!cellsCovered)
        return;
    cellsCovered = false;
    for (Part *cell : cells) {
        auto *text = static_cast<StaticText *>(cell);
        const Designed &d = designed[cell];
        text->setCaption(d.caption);
        text->setFont(d.font);
        text->setColor(d.color);
        // Covering sets no tab stop; one given to a cell in the meantime is taken back here.
        cell->setTabStop(false);
    }
}
