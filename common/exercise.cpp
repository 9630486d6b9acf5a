// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/exercise.h"
#include "common/exercisehints.h"
#include "common/exercisereport.h"
#include "common/faultexercise.h"
#include "common/overlays.h"
#include "common/predictexercise.h"
#include "common/signalview.h"
#include "common/statusline.h"
#include "common/tableexercise.h"
#include "platform/errorreport.h"
#include "platform/form.h"
#include "platform/sceneview.h"
#include "platform/shape.h"
#include "platform/statictext.h"
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

// Runs at most one exercise in a circuit window and routes everything to it through m_unit, which
// is null while none runs. The constructor makes the three units and the menu; build() later fills
// the state they share in m_parts, once, from the simulation and the table. start() ends what ran
// before, covers what the unit wants hidden and hands over to it; end() undoes those steps. In
// between, menu, button, keys and clicks reach the unit through check(), hint(), showAnswers() and
// the event filter. A Check's score goes into the run's tally and into the application's report.
Exercise::Exercise(const ExerciseWindow &window)
    : QObject(window.form), m_window(window.form), m_source(window.simulation), m_status(window.status)
{
    m_parts.window = window.form;
    m_parts.signalView = window.signalView;
    m_parts.readout = window.readout;
    m_parts.setStatus = [this](const QString &text) { setStatus(text); };
    // Counts are kept per kind, so m_kind must still be the running exercise when this is called.
    // With 2 of 3 on record, score(1, 1) leaves 3 of 4 and returns that tally; score(0, 0) changes
    // nothing.
    m_parts.score = [this](int right, int asked) {
        auto &[total, all] = m_counts[m_kind];
        total += right;
        all += asked;
        record(right, asked);
        return tally(m_kind);
    };
    m_predict = std::make_unique<PredictExercise>(m_parts);
    m_table = std::make_unique<TableExercise>(m_parts);
    m_fault = std::make_unique<FaultExercise>(m_parts);
    // The units have to exist by now: two of them add their items to the menu and translate them.
    buildMenu();
    m_window->installEventFilter(this);
}

// Defined here because the header only forward-declares the units, and unique_ptr needs their
// complete types to delete them.
Exercise::~Exercise() = default;

QAction *Exercise::action(Kind kind) const
{
    const auto it = m_actions.find(kind);
    return it == m_actions.end() ? nullptr : it->second;
}

std::vector<ToolItem> Exercise::menuItems(QMenu *) { return {{60, m_menu->menuAction()}}; }

void Exercise::menuOpening(std::optional<QPoint>)
{
    // Both depend on how far the round has come, so they are worked out each time the menu opens.
    // A hint is offered once a round, and only where the unit has one to give.
    m_answersAction->setEnabled(m_unit && m_unit->answersShowable());
    m_hintAction->setEnabled(m_unit && m_unit->round() != m_hintRound && !m_unit->hint().isEmpty());
}

void Exercise::buildMenu()
{
    m_menu = new QMenu(m_window);
    m_menu->setObjectName(QStringLiteral("mExercise"));
    m_group = new QActionGroup(this);
    // ExclusiveOptional lets a click on the checked item uncheck it, which is how the menu ends an
    // exercise; plain Exclusive would leave it checked.
    m_group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (auto [kind, name] : {std::pair{Predict, "mExercisePredict"}, std::pair{Table, "mExerciseTable"},
                              std::pair{Fault, "mExerciseFault"}}) {
        QAction *a = m_menu->addAction(QString());
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(true);
        m_group->addAction(a);
        m_actions[kind] = a;
        // triggered does not come from setChecked(), so start() and end() can set the check marks
        // without calling themselves again. Picking Table while Predict runs triggers only Table:
        // the group unchecks Predict and start() ends it.
        connect(a, &QAction::triggered, this, reported([this, a, kind = kind] {
                    if (a->isChecked())
                        start(kind);
                    else
                        end();
                }));
    }
    m_menu->addSeparator();
    m_checkAction = m_menu->addAction(QString());
    m_checkAction->setObjectName(QStringLiteral("mExerciseCheck"));
    m_checkAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    m_checkAction->setShortcutContext(Qt::WindowShortcut);
    // A shortcut acts through a widget that holds the action; adding it to the window lets
    // Ctrl+Return work while the menu is closed.
    m_window->addAction(m_checkAction);
    connect(m_checkAction, &QAction::triggered, this, reported([this] { check(); }));
    m_answersAction = m_menu->addAction(QString());
    m_answersAction->setObjectName(QStringLiteral("mExerciseShowAnswers"));
    connect(m_answersAction, &QAction::triggered, this, reported([this] { showAnswers(); }));
    m_hintAction = m_menu->addAction(QString());
    m_hintAction->setObjectName(QStringLiteral("mExerciseHint"));
    connect(m_hintAction, &QAction::triggered, this, reported([this] { hint(); }));
    m_predict->addItems(m_menu);
    m_fault->addItems(m_menu);
    m_menu->addSeparator();
    m_reportAction = m_menu->addAction(QString());
    m_reportAction->setObjectName(QStringLiteral("mExerciseSaveReport"));
    connect(m_reportAction, &QAction::triggered, this, reported([this] { saveReportAs(m_window); }));
    for (QAction *a : {m_checkAction, m_answersAction, m_hintAction})
        a->setEnabled(false);
    // The actions above were made without text; the same call names them again after a change of
    // language.
    nameItems();
}

void Exercise::nameItems()
{
    m_menu->setTitle(tr("Exercise"));
    action(Predict)->setText(tr("Predict the outputs"));
    action(Table)->setText(tr("Fill in the truth table"));
    action(Fault)->setText(tr("Find the fault"));
    m_checkAction->setText(tr("Check"));
    m_answersAction->setText(tr("Show the answers"));
    m_hintAction->setText(tr("A hint"));
    m_reportAction->setText(tr("Save report\u2026"));
    m_predict->retranslate();
    m_fault->retranslate();
}

// Puts off reading the simulation and the table until an exercise or a query about faults first
// needs them. Until then m_parts.sim is null, which netAt() and netName() check.
void Exercise::build()
{
    if (m_built)
        return;
    m_built = true;
    m_parts.sim = &m_source();
    const netlist::Netlist &n = m_parts.sim->netlist();
    m_parts.outputs = m_parts.sim->outputLeds();
    std::vector<QString> inputs;
    for (const netlist::Input &in : n.inputs)
        inputs.push_back(in.line);

    // The table's output cells, as the builder recorded the table.
    std::vector<Part *> &cells = m_parts.cells;
    // A column counts as output when its plain heading is not the name of an input: with inputs A
    // and B and headings A, B and Y, only Y's cells are taken. Without a table the list stays
    // empty.
    if (const TableParts *table = m_window->view()->table())
        for (int c = 0; c < table->columnCount(); ++c) {
            const QString heading = netlist::plainName(table->headings()[size_t(c)]->accessibleText());
            if (std::find(inputs.begin(), inputs.end(), heading) != inputs.end())
                continue;
            for (int r = 0; r < table->rowCount(); ++r)
                if (Part *cell = table->cellAt(r, c))
                    cells.push_back(cell);
        }
    // The loop gathered column by column; sorting by position gives reading order. Columns Y and Z
    // over two rows come in as Y1 Y2 Z1 Z2 and leave as Y1 Z1 Y2 Z2, provided the cells of a row
    // have exactly the same y.
    std::stable_sort(cells.begin(), cells.end(),
                     [](const Part *a, const Part *b) { return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x(); });
    // Noted before start() covers anything, so this holds the table as drawn and not an exercise's
    // entries. The cast relies on every cell being a StaticText.
    for (Part *cell : cells) {
        const auto *text = static_cast<StaticText *>(cell);
        m_parts.designed[cell] = {text->caption(), text->font(), text->color()};
    }

    // A changed input starts a new round; in a fault hunt it changes what the covers show.
    connect(m_parts.sim, &Simulation::changed, this, reported([this] {
                if (m_unit)
                    m_unit->inputsChanged();
            }));
    // These connections outlast the exercise, so press() itself checks that a prediction is
    // running.
    for (int l : m_parts.outputs)
        connect(n.drawing.leds[size_t(l)].shape, &Shape::mouseDown, this, reported([this, l] { press(l); }));
}

void Exercise::setStatus(const QString &text) { m_status->setText(text); }

// The first judged answers of a round open a row, and further ones in that round add to the
// counts. A Check with nothing newly judged leaves no trace.
void Exercise::record(int right, int asked)
{
    if (!m_unit || asked == 0)
        return;
    ExerciseReport &report = ExerciseReport::instance();
    if (m_reportKind != m_kind || m_reportRound != m_unit->round() || report.rows().empty()) {
        m_reportKind = m_kind;
        m_reportRound = m_unit->round();
        ReportRow row;
        row.window = m_window;
        // Stored beside the pointer, so the row still has a title once the pointer is null.
        row.title = m_window->windowTitle();
        // The cast goes by number, so both enums have to keep the same values for the same
        // exercises.
        row.kind = ReportRow::Kind(m_kind);
        if (m_kind == Predict)
            row.inputs = hints::inputsText(m_parts.sim->netlist(), m_parts.sim->inputs());
        if (m_kind == Fault)
            row.fault = m_fault->faultNumber();
        report.add(row);
    }
    report.addToLast(right, asked);
}

// Looks the kind up without inserting it, as the method is const; a kind not yet scored reads as 0
// of 0.
QString Exercise::tally(Kind kind) const
{
    const auto it = m_counts.find(kind);
    const auto [right, asked] = it == m_counts.end() ? std::pair{0, 0} : it->second;
    return tr("%1 of %2 right this run.").arg(right).arg(asked);
}

// Starting the running kind again does nothing, so its round and answers are kept; start(None)
// only ends what runs.
void Exercise::start(Kind kind)
{
    if (kind == m_kind)
        return;
    end();
    if (kind == None)
        return;
    // Has to come before the unit is used, since it fills the cells and outputs that are hidden
    // below.
    build();
    m_kind = kind;
    m_unit = kind == Predict ? static_cast<ExerciseUnit *>(m_predict.get())
             : kind == Table ? static_cast<ExerciseUnit *>(m_table.get())
                             : static_cast<ExerciseUnit *>(m_fault.get());
    if (QAction *a = action(kind))
        a->setChecked(true);
    emit started(kind);
    m_parts.readout->setCovering(this);
    m_parts.signalView->setOutputsHidden(m_unit->outputsHidden());
    m_predict->enableItems(kind == Predict);
    if (m_unit->hasCheck()) {
        // Made when a unit with a Check first runs, then only shown and hidden, so it is connected
        // once.
        if (!m_checkButton) {
            m_checkButton = m_window->addButton("btCheck", QT_TRANSLATE_NOOP("Design", "Check"), "btClose");
            connect(m_checkButton, &QPushButton::clicked, this, reported([this] { check(); }));
        }
        m_checkButton->show();
        m_checkAction->setEnabled(true);
    }
    // The output cells would give the answers away; in a fault hunt they tell the sound circuit.
    if (m_unit->outputsHidden())
        m_parts.coverCells();
    // The exercise hears the keys and clicks on the drawing first.
    m_window->view()->installEventFilter(this);
    // Qt sends mouse events to the viewport and key events to the view itself, so both are
    // filtered.
    m_window->view()->viewport()->installEventFilter(this);
    m_unit->start();
}

void Exercise::end()
{
    if (m_kind == None)
        return;
    // Kind and unit are cleared before anything is taken down: a second end() then returns at
    // once, and ledState(), ledOn() and hides() no longer answer for an exercise that is being
    // undone. The unit is held locally for its own end().
    const Kind was = m_kind;
    m_kind = None;
    ExerciseUnit *unit = std::exchange(m_unit, nullptr);
    for (QAction *a : m_group->actions())
        a->setChecked(false);
    m_parts.clearMarks();
    m_parts.uncover();
    unit->end();
    m_parts.restoreCells();
    for (int l : m_parts.outputs)
        m_parts.sim->drawing().leds[size_t(l)].shape->setTabStop(false);
    m_window->view()->removeEventFilter(this);
    m_window->view()->viewport()->removeEventFilter(this);
    m_window->view()->keepCurrentReachable();
    if (m_checkButton)
        m_checkButton->hide();
    for (QAction *a : {m_checkAction, m_answersAction, m_hintAction})
        a->setEnabled(false);
    m_predict->enableItems(false);
    m_fault->enableItems(false);
    m_parts.signalView->setPaused(false);
    // Takes the inserted fault out of the circuit. If this raises changed, the handler finds
    // m_unit null and passes nothing on.
    m_parts.sim->setStuck({});
    m_parts.signalView->setOutputsHidden(false);
    m_parts.readout->setCovering(nullptr);
    m_status->clear();
    emit ended(was);
    for (int l : m_parts.outputs)
        m_parts.tellLed(l);
}

bool Exercise::escape()
{
    if (!m_unit)
        return false;
    if (m_unit->answersGiven()) {
        QMessageBox box(QMessageBox::Question, tr("End the exercise"),
                        tr("End the exercise? The answers not yet checked will be lost."),
                        QMessageBox::Yes | QMessageBox::No, m_window);
        box.setDefaultButton(QMessageBox::No);
        // Keeping the exercise still returns true, so that the caller does not take the Escape as
        // unused.
        if (box.exec() != QMessageBox::Yes)
            return true;
    }
    end();
    return true;
}

void Exercise::check()
{
    if (!m_unit || !m_unit->hasCheck())
        return;
    // The sentence shown counts every answer judged now, but score() gets only firstRight and
    // firstJudged. If a second Check finds 3 of 3 right with both of those 0, the line says 3 of 3
    // while the run's tally stays at, say, 2 of 3.
    const std::optional<CheckResult> r = m_unit->check();
    if (!r)
        return;
    if (r->judged == 0) {
        // An answer left at "?" is not a wrong one: nothing is counted.
        setStatus(tr("Nothing to check yet: give an answer, then Check."));
        return;
    }
    // Two sentences: this check's count (and what is still open), then the run's.
    const QString run = m_parts.score(r->firstRight, r->firstJudged);
    const QString now = r->open > 0 ? tr("%1 of %2 right; %3 still open.").arg(r->right).arg(r->judged).arg(r->open)
                                    : tr("%1 of %2 right.").arg(r->right).arg(r->judged);
    setStatus(now + QLatin1Char(' ') + run);
}

void Exercise::showAnswers()
{
    if (!m_unit || !m_unit->answersShowable())
        return;
    m_unit->showAnswers();
    if (m_kind != Fault)
        setStatus(tr("The answers are shown. %1").arg(tally(m_kind)));
}

void Exercise::hint()
{
    if (!m_unit || m_unit->round() == m_hintRound)
        return;
    const QString text = m_unit->hint();
    if (text.isEmpty())
        return;
    // The round is marked only once there is a text, so an empty hint does not use it up.
    m_hintRound = m_unit->round();
    setStatus(text);
}

std::vector<std::pair<const Part *, bool>> Exercise::marks() const
{
    std::vector<std::pair<const Part *, bool>> all;
    for (const Mark *m : m_parts.marks)
        all.emplace_back(m->of(), m->right());
    return all;
}

int Exercise::prediction(int led) const { return m_predict->prediction(led); }

void Exercise::press(int led)
{
    if (m_kind == Predict)
        m_predict->press(led);
}

void Exercise::newInputs()
{
    if (m_kind == Predict)
        m_predict->newInputs();
}

QString Exercise::entry(const Part *cell) const { return m_table->entry(cell); }

bool Exercise::enter(Part *cell, const QString &value) { return m_table->enter(cell, value); }

bool Exercise::setFaultNumber(int number) { return m_fault->setFaultNumber(number); }

int Exercise::faultCount()
{
    // Can be asked before any exercise has started, so the shared state is built first.
    build();
    return m_fault->faultCount();
}

const faults::FaultClass &Exercise::faultClass() const { return m_fault->faultClass(); }

const std::vector<faults::FaultClass> &Exercise::faultClasses()
{
    build();
    return m_fault->classes();
}

QMenu *Exercise::levelMenu() const { return m_fault->levelMenu(); }

int Exercise::faultNumber() const { return m_fault->faultNumber(); }

netlist::Stuck Exercise::fault() const { return m_fault->fault(); }

const std::vector<netlist::Stuck> &Exercise::candidates()
{
    build();
    return m_fault->candidates();
}

void Exercise::answer(netlist::Stuck named) { m_fault->answer(named); }

void Exercise::showFault() { m_fault->showFault(); }

int Exercise::netAt(QPointF scenePos) const { return m_parts.sim ? m_fault->netAt(scenePos) : -1; }

QString Exercise::netName(int net) const { return m_parts.sim ? m_fault->netName(net) : QString(); }

const Part *Exercise::outline() const { return m_fault->outline(); }

std::optional<QString> Exercise::ledState(const Part *led) const
{
    // A fault hunt can cover input LEDs too, so those are looked up first and read from the cover,
    // not from the simulation. A part that is neither covered nor an output gives nullopt. The %1
    // stays in the text for the caller to fill.
    if (m_kind == Fault)
        if (const Cover *cover = m_fault->inputCover(led))
            return cover->high() ? Readout::tr("LED %1, lit") : Readout::tr("LED %1, dark");
    const int l = m_parts.ledOfPart(led);
    return m_unit && l >= 0 ? m_unit->ledState(l) : std::nullopt;
}

std::optional<bool> Exercise::ledOn(const Part *led) const
{
    // The same order as in ledState(), so that the spoken state and the level agree.
    if (m_kind == Fault)
        if (const Cover *cover = m_fault->inputCover(led))
            return cover->high();
    const int l = m_parts.ledOfPart(led);
    return m_unit && l >= 0 ? m_unit->ledOn(l) : std::nullopt;
}

bool Exercise::hides(const Part *led) const
{
    const int l = m_parts.ledOfPart(led);
    return m_unit && l >= 0 && m_unit->hides(l);
}

bool Exercise::eventFilter(QObject *watched, QEvent *event)
{
    // The window's events are only watched: returning false lets the hiding go ahead. end() does
    // nothing where no exercise runs.
    if (watched == m_window) {
        if (event->type() == QEvent::Hide)
            runReported([this] { end(); });
        return false;
    }
    if (!m_unit)
        return false;
    // Stays false unless the unit takes the event, so whatever it leaves goes on to the drawing.
    bool used = false;
    runReported([&] { used = m_unit->filter(watched, event); });
    return used;
}
