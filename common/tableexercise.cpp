// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/tableexercise.h"
#include "common/readout.h"
#include "platform/form.h"
#include "platform/sceneview.h"
#include "platform/statictext.h"
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

// Runs an exercise in which truth-table cells are filled in and judged against their designed
// captions. filter() passes keys to tableKey() and handles clicks itself; typed values and steps
// both go through enter(), which checks a value, stores it in m_entries and redraws the cell.
// check() marks the cells filled so far and can be repeated. showAnswers() restores the designed
// look and blocks entries until start() opens a new round.
void TableExercise::start()
{
    m_running = true;
    m_revealed = false;
    ++m_round;
    m_entries.clear();
    m_counted.clear();
    for (Part *cell : m_parts.cells)
        showEntry(cell);
    for (Part *cell : m_parts.cells)
        cell->setTabStop(true);
    m_parts.setStatus(tr("Fill in the truth table: type 0, 1 or a data line in each output cell "
                         "(Space steps through them), then Check."));
}

bool TableExercise::rightAnswer(const Part *cell) const
{
    // Both sides are in plain spelling, as the caption may be written with subscripts.
    return entry(cell) == netlist::plainName(m_parts.designed.at(cell).caption);
}

std::optional<CheckResult> TableExercise::check()
{
    if (m_revealed)
        return std::nullopt;
    CheckResult r;
    for (Part *cell : m_parts.cells) {
        if (entry(cell).isEmpty()) {
            ++r.open;
            continue;
        }
        const bool ok = rightAnswer(cell);
        // A cell still marked has not changed since it was judged, because enter() takes the mark
        // away with a new value.
        if (!m_parts.marked(cell))
            m_parts.mark(cell, ok, true);
        r.right += ok;
        ++r.judged;
        // The insertion succeeds only at a cell's first judging in the round. A cell wrong at
        // first and corrected later adds to right, but never to firstRight.
        if (m_counted.insert(cell).second) {
            r.firstRight += ok;
            ++r.firstJudged;
        }
    }
    return r;
}

bool TableExercise::answersGiven() const
{
    // Empty entries must be tested for, since showEntry() creates one for each cell it draws.
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [this](const auto &e) { return !e.second.isEmpty() && !m_parts.marked(e.first); });
}

void TableExercise::showAnswers()
{
    m_revealed = true;
    m_pending.clear();
    for (Part *cell : m_parts.cells) {
        auto *text = static_cast<StaticText *>(cell);
        const ExerciseParts::Designed &d = m_parts.designed.at(cell);
        text->setCaption(d.caption);
        text->setFont(d.font);
        text->setColor(d.color);
    }
}

QString TableExercise::hint() const
{
    // The first row with a cell still open or wrong, counted from the top as the table reads.
    const TableParts *table = m_parts.window->view()->table();
    if (!table)
        return {};
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c) {
            const Part *cell = table->cellAt(r, c);
            if (cell && m_parts.designed.contains(cell) && !rightAnswer(cell))
                return tr("Start with row %1 of the table.").arg(r + 1);
        }
    return {};
}

bool TableExercise::filter(QObject *watched, QEvent *event)
{
    SceneView *view = m_parts.window->view();
    if (watched == view && event->type() == QEvent::KeyPress)
        return tableKey(static_cast<QKeyEvent *>(event));
    // Mouse presses arrive at the viewport, while key presses arrive at the view itself.
    if (watched != view->viewport() || event->type() != QEvent::MouseButtonPress)
        return false;
    // A click on a cell takes it and steps its entry, as Space does.
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    const QPointF at = view->mapToScene(mouse->position().toPoint());
    for (Part *cell : m_parts.cells)
        if (QRectF(cell->geometry()).contains(at)) {
            view->setFocus(Qt::MouseFocusReason);
            view->setCurrentPart(cell);
            step(cell);
            return true;
        }
    return false;
}

void TableExercise::step(Part *cell)
{
    const QStringList choices = choicesOf(cell);
    // An open cell is not among the choices, so indexOf gives -1 and the step lands on index 0.
    // With the choices 0, 1 and I2 the cell runs from open to 0, 1, I2 and back to 0.
    enter(cell, choices.value((choices.indexOf(entry(cell)) + 1) % int(choices.size())));
    m_pending.clear();
}

QString TableExercise::entry(const Part *cell) const
{
    const auto it = m_entries.find(cell);
    return it == m_entries.end() ? QString() : it->second;
}

QStringList TableExercise::choicesOf(const Part *cell) const
{
    // 0 and 1, then the data lines that the cell's column names.
    QStringList choices = {QStringLiteral("0"), QStringLiteral("1")};
    // Cells belong to one column when their centres lie less than 10 px apart across. The cell
    // itself is among them, so its right answer is always on offer.
    for (const Part *other : m_parts.cells)
        if (std::abs(other->geometry().center().x() - cell->geometry().center().x()) < 10) {
            const QString v = netlist::plainName(m_parts.designed.at(other).caption);
            if (!choices.contains(v))
                choices << v;
        }
    return choices;
}

void TableExercise::showEntry(Part *cell)
{
    // The lookup adds an empty entry for a cell that has none, which is then drawn as a question
    // mark.
    const QString &e = m_entries[cell];
    // A level stands as typed; a data line is written as the window writes it ("I₂").
    const bool level = e == QLatin1String("0") || e == QLatin1String("1");
    static_cast<StaticText *>(cell)->setCaption(e.isEmpty() ? QStringLiteral("?") : level ? e : Readout::shown(e));
}

bool TableExercise::enter(Part *cell, const QString &value)
{
    if (!m_running || m_revealed || !m_parts.designed.contains(cell))
        return false;
    // Comes before the general test so that X gets its own explanation; the earlier entry stays.
    if (value == QLatin1String("X")) {
        m_parts.setStatus(tr("X is not a level an output can have: for given inputs each output has one level."));
        return false;
    }
    if (!choicesOf(cell).contains(value)) {
        m_parts.setStatus(tr("%1 is not one of this column's entries.").arg(Readout::shown(value)));
        return false;
    }
    // Entering the same value again keeps the mark of the last check.
    if (m_entries[cell] != value)
        m_parts.unmark(cell);
    m_entries[cell] = value;
    showEntry(cell);
    return true;
}

void TableExercise::moveInTable(int dRow, int dColumn)
{
    SceneView *view = m_parts.window->view();
    const Part *at = view->currentPart();
    const auto it = std::find(m_parts.cells.begin(), m_parts.cells.end(), at);
    if (it == m_parts.cells.end())
        return;
    const QPoint c = at->geometry().center();
    Part *best = nullptr;
    int bestDistance = 0;
    for (Part *cell : m_parts.cells) {
        // Scene y grows downwards, so dRow 1 means down. Going right from a centre at (100, 50), a
        // cell at (140, 50) with distance 40 wins over one at (180, 50) with distance 80. At the
        // table's edge no cell qualifies and the current one stays.
        const QPoint d = cell->geometry().center() - c;
        // Along the way asked, the nearest cell in that direction and in the same row or column.
        const bool ahead =
            dColumn ? (d.x() * dColumn > 0 && std::abs(d.y()) < 10) : (d.y() * dRow > 0 && std::abs(d.x()) < 10);
        const int distance = std::abs(d.x()) + std::abs(d.y());
        if (ahead && (!best || distance < bestDistance)) {
            best = cell;
            bestDistance = distance;
        }
    }
    if (best)
        view->setCurrentPart(best);
}

bool TableExercise::tableKey(QKeyEvent *event)
{
    SceneView *view = m_parts.window->view();
    Part *cell = view->currentPart();
    // The keypad flag is masked out so that digits typed there count. With any other modifier,
    // Shift included, the key is left to others.
    if (!cell || !m_parts.designed.contains(cell) || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Left: moveInTable(0, -1); return true;
    case Qt::Key_Right: moveInTable(0, 1); return true;
    case Qt::Key_Up: moveInTable(-1, 0); return true;
    case Qt::Key_Down: moveInTable(1, 0); return true;
    case Qt::Key_Space:
        // A held Space is consumed without stepping, so the entry does not race through the
        // choices.
        if (!event->isAutoRepeat())
            step(cell);
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        m_pending.clear();
        // Removing the entry also removes its mark, so the cell counts as open at the next check.
        if (m_running && !m_revealed && !entry(cell).isEmpty()) {
            m_parts.unmark(cell);
            m_entries[cell].clear();
            showEntry(cell);
        }
        return true;
    default: break;
    }
    const QString typed = event->text().toUpper();
    if (typed.size() != 1)
        return false;
    const QChar ch = typed.front();
    // Second half of a data line's name: after a pending I, the digit 2 enters I2 instead of being
    // taken as a level.
    if (!m_pending.isEmpty() && ch.isDigit()) {
        const QString value = m_pending + ch;
        m_pending.clear();
        enter(cell, value);
        return true;
    }
    // Any other character drops the waiting letter, so it cannot join a digit typed later.
    m_pending.clear();
    if (ch == u'0' || ch == u'1' || ch == u'X') {
        enter(cell, QString(ch));
        return true;
    }
    if (ch.isLetter()) {
        const QStringList choices = choicesOf(cell);
        // A letter that only begins a choice waits for its digit. One that is a choice by itself
        // is entered at once, and one that begins none goes to enter() too, which tells the user
        // that it does not fit.
        if (!choices.contains(QString(ch))
            && std::any_of(choices.begin(), choices.end(), [ch](const QString &c) { return c.startsWith(ch); }))
            m_pending = ch; // a digit follows
        else
            enter(cell, QString(ch));
        return true;
    }
    return false;
}
