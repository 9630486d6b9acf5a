// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/propagationview.h"
#include "common/export.h"
#include "common/signalview.h"
#include "common/timingdiagram.h"
#include "common/traceview.h"
#include "platform/errorreport.h"
#include "platform/form.h"
#include "platform/message.h"
#include "platform/picture.h"
#include "platform/sceneview.h"
#include "platform/shape.h"
#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QSaveFile>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Above everything the drawing has, the trace's frames included.
constexpr qreal kMarksZ = 4;
// Width of the frame's pen, and also how far build() grows a gate's rectangle: the stroke then
// fills the ring around the gate and leaves the gate's own picture uncovered.
constexpr int kFramePen = 3;
// Moves all four sides outwards, so the width and height grow by twice `by`.
QRectF grown(const QRectF &r, qreal by) { return r.adjusted(-by, -by, by, by); }

} // namespace

// The two paths of a glitch outlined, the earlier solid, the later dashed; the part covers
// just what it outlines, so that showing it repaints no more.
class PropagationMarks : public Part
{
public:
    PropagationMarks() { setAcceptedMouseButtons(Qt::NoButton); }
    // Takes rectangles in the scene's coordinates. With both lists empty the union stays null and
    // the part has an empty geometry.
    void outline(const std::vector<QRectF> &early, const std::vector<QRectF> &late)
    {
        QRectF all;
        // The margin of 2 holds the half of the 1.5 pen that falls outside a rectangle (0.75),
        // which would otherwise be cut off at the part's edge.
        for (const auto *rects : {&early, &late})
            for (const QRectF &r : *rects)
                all = all.united(grown(r, 2));
        setGeometry(all.toAlignedRect());
        m_early = early;
        m_late = late;
        update();
    }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        // The rectangles are kept in scene coordinates while the painter starts at the part's
        // corner: with the part at (100, 40), a rectangle at (102, 42) has to land at (2, 2).
        painter->translate(-pos());
        painter->setBrush(Qt::NoBrush);
        const QColor path = toQColor(kTraceMarkColor);
        painter->setPen(QPen(path, 1.5, Qt::SolidLine));
        for (const QRectF &r : m_early)
            painter->drawRect(r);
        painter->setPen(QPen(path, 1.5, Qt::DashLine));
        for (const QRectF &r : m_late)
            painter->drawRect(r);
    }

private:
    std::vector<QRectF> m_early, m_late;
};

// The frame of a gate whose output changes at the present step.
class GateFrame : public Part
{
public:
    GateFrame() { setAcceptedMouseButtons(Qt::NoButton); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        painter->setPen(QPen(toQColor(kHighColor), kFramePen));
        painter->setBrush(Qt::NoBrush);
        // A pen of 3 draws 1.5 to either side of its line, so the line is moved in by 1.5 to keep
        // the whole stroke within the bounding rectangle.
        painter->drawRect(
            QRectF(boundingRect()).adjusted(kFramePen / 2.0, kFramePen / 2.0, -kFramePen / 2.0, -kFramePen / 2.0));
    }
};

// One setting shared by all views of the program, handed out by reference so that editDelays() can
// assign to it. Another view that already shows a run keeps that run as it was computed and uses
// the new delays from its next one.
propagation::Delays &PropagationView::delays()
{
    static propagation::Delays shared;
    return shared;
}

// Sets up the actions and the event filters only. The simulation is not asked for here: its source
// is kept and called by build(), when the mode or the hazards are first wanted.
PropagationView::PropagationView(Form *window, SignalView *signalView, SimulationSource simulation)
    : QObject(window), m_window(window), m_signals(signalView), m_source(std::move(simulation))
{
    // Adding the action to the window makes its shortcut work there without any menu. A null
    // handler leaves the connecting to the lines below, for the actions that need an argument or
    // listen to another signal.
    auto make = [&](std::unique_ptr<QAction> &action, const char *name, const QKeySequence &key,
                    void (PropagationView::*handler)()) {
        action = std::make_unique<QAction>();
        action->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty())
            action->setShortcut(key);
        window->addAction(action.get());
        if (handler)
            connect(action.get(), &QAction::triggered, this, reported([this, handler] { (this->*handler)(); }));
    };
    make(m_mode, "mViewPropagation", QKeySequence(Qt::CTRL | Qt::Key_G), nullptr);
    m_mode->setCheckable(true);
    make(m_step, "mPropagationStep", QKeySequence(Qt::Key_F8), nullptr);
    make(m_back, "mPropagationBack", QKeySequence(Qt::SHIFT | Qt::Key_F8), nullptr);
    make(m_end, "mPropagationEnd", QKeySequence(Qt::CTRL | Qt::Key_F8), nullptr);
    make(m_delays, "mPropagationDelays", {}, &PropagationView::editDelays);
    make(m_hazards, "mPropagationHazards", {}, &PropagationView::showHazards);
    make(m_save, "mPropagationSave", {}, &PropagationView::saveTiming);
    // toggled, not triggered, so that a change of the check mark made from code switches the mode
    // as well. Where setOn() itself corrects the mark, it blocks this signal.
    connect(m_mode.get(), &QAction::toggled, this, reported([this] { setOn(m_mode->isChecked()); }));
    // The steps may run past either end here, since goTo() clamps them.
    connect(m_step.get(), &QAction::triggered, this, reported([this] { goTo(m_at + 1); }));
    connect(m_back.get(), &QAction::triggered, this, reported([this] { goTo(m_at - 1); }));
    connect(m_end.get(), &QAction::triggered, this, reported([this] { goTo(m_run ? m_run->settled : 0); }));
    nameActions();
    enableSteps();
    // Three objects are watched because the events arrive at different ones: showing, hiding and
    // language changes at the window, keys at the view, mouse presses at the view's viewport.
    window->installEventFilter(this);
    window->view()->installEventFilter(this);
    window->view()->viewport()->installEventFilter(this);
}

TimingDiagram *PropagationView::diagram() const { return m_diagram; }
const Part *PropagationView::marks() const { return m_marks; }

// A view that was never switched on has no diagram, and deleting null does nothing.
PropagationView::~PropagationView() { delete m_diagram.data(); }

// The texts are translated at the moment they are set, so this runs again at each language change
// of the window, and has the diagram renew its own labels too.
void PropagationView::nameActions()
{
    m_mode->setText(tr("Step the propagation"));
    m_step->setText(tr("Next step"));
    m_back->setText(tr("Previous step"));
    m_end->setText(tr("To the end"));
    m_delays->setText(tr("Gate delays\u2026"));
    m_hazards->setText(tr("Hazards of this circuit"));
    m_save->setText(tr("Save timing\u2026"));
    if (m_diagram)
        m_diagram->relabel();
}

// The save action is not among these: setOn() hands it to the diagram together with the step
// actions.
std::vector<ToolItem> PropagationView::menuItems(QMenu *)
{
    // After the trace's (40, 50), before the exercises' (60), in the same section.
    return {{52, m_mode.get()}, {53, m_step.get()},   {54, m_back.get()},
            {55, m_end.get()},  {56, m_delays.get()}, {57, m_hazards.get()}};
}

// To be called after a change of m_on, m_run or m_at, as the actions do not follow these by
// themselves. With a run that settles at 3, step 0 allows only forward moves, steps 1 and 2 both
// directions, and step 3 only the way back.
void PropagationView::enableSteps()
{
    const bool running = m_on && m_run && m_run->input >= 0;
    m_back->setEnabled(running && m_at > 0);
    m_step->setEnabled(running && m_at < m_run->settled);
    m_end->setEnabled(running && m_at < m_run->settled);
    m_save->setEnabled(running);
}

// Runs its body once, however often it is called. It sets m_sim, m_netlist and m_circuit, so code
// that uses these must either call it first or check that it has run.
void PropagationView::build()
{
    if (m_built)
        return;
    m_built = true;
    m_sim = &m_source();
    const netlist::Netlist &n = m_sim->netlist();
    m_netlist = &n;
    m_circuit = std::make_unique<propagation::Circuit>(propagation::compile(n, m_sim->netNames()));
    m_marks = new PropagationMarks;
    m_marks->setObjectName(QStringLiteral("propagationPaths"));
    m_marks->setZValue(kMarksZ);
    m_marks->setVisible(false);
    m_window->view()->scene()->addItem(m_marks);
    // The frames are made in the order of the circuit's gates, one for each: paint() relies on
    // m_frames[g] belonging to gate g.
    for (size_t g = 0; g < m_circuit->gates.size(); ++g) {
        auto *frame = new GateFrame;
        frame->setObjectName(QStringLiteral("propagationFrame") + m_circuit->names[size_t(m_circuit->gates[g].output)]);
        frame->setGeometry(grown(gateRect(int(g)), kFramePen).toAlignedRect());
        frame->setZValue(kMarksZ);
        frame->setVisible(false);
        m_window->view()->scene()->addItem(frame);
        m_frames.push_back(frame);
    }
    // Each change of the inputs, told once the handler that made it has run.
    connect(m_sim, &Simulation::changed, this, reported([this] { check(); }));
    // A handler changing a line the user did not click (a screen reader's action) finds the
    // drawing as it settled; the simulation, told first, has started the run already where
    // no handler runs.
    for (const netlist::Input &in : n.inputs)
        if (in.led >= 0)
            connect(n.drawing.leds[size_t(in.led)].shape, &Part::looksChanged, this, [this] {
                if (m_on && m_sim->inBatch())
                    unpaint();
            });
}

// Forbidding the mode also ends it when it is on, which puts the drawing back as it settled.
void PropagationView::setAllowed(bool allowed)
{
    m_allowed = allowed;
    if (!allowed)
        setOn(false);
    // The step and save actions are not listed because enableSteps() already disables them while
    // the mode is off.
    for (QAction *a : {m_mode.get(), m_delays.get(), m_hazards.get()})
        a->setEnabled(allowed);
}

void PropagationView::setOn(bool on)
{
    // Refused: the check mark is taken back with its signal blocked, so that this does not call
    // setOn() again.
    if (on && !m_allowed) {
        const QSignalBlocker block(m_mode.get());
        m_mode->setChecked(false);
        return;
    }
    if (on == m_on)
        return;
    {
        // m_on still has its old value here. Without the blocker, the toggled signal would enter
        // setOn() a second time, pass the test above and do the whole switch twice.
        const QSignalBlocker block(m_mode.get());
        m_mode->setChecked(on);
    }
    if (on) {
        // Must come before m_sim is used below, since build() sets it.
        build();
        m_on = true;
        // The state the next change is measured against: check() starts a run when the inputs
        // differ from this.
        m_settled = m_sim->inputs();
        m_run.reset();
        if (!m_diagram) {
            m_diagram = new TimingDiagram(m_window, {m_back.get(), m_step.get(), m_end.get()}, m_save.get());
        }
        m_diagram->setRun(nullptr, nullptr, circuitName());
        // While the window is hidden the diagram stays hidden too; the window's Show event brings
        // it up later.
        if (m_window->isVisible()) {
            m_diagram->show();
            m_diagram->placeBeside(m_window);
        }
        m_window->view()->announce(tr("Propagation stepped: toggle an input, then step with %1.")
                                       .arg(m_step->shortcut().toString(QKeySequence::NativeText)));
    } else {
        unpaint();
        m_on = false;
        m_run.reset();
        // Empty means that no settled state is known, and check() then takes the inputs it finds
        // as the start instead of making a run from them.
        m_settled.clear();
        if (m_diagram) {
            m_diagram->setRun(nullptr, nullptr, circuitName());
            m_diagram->hide();
        }
        m_window->view()->announce(tr("Propagation off."));
    }
    enableSteps();
}

QString PropagationView::circuitName() const { return m_window->windowTitle(); }

// Lets the press or key that is being handled finish before check() looks at the inputs. Several
// requests before the event loop comes round become one check.
void PropagationView::scheduleCheck()
{
    if (m_checkPending)
        return;
    m_checkPending = true;
    // With this object as the context, a call still waiting when the view is destroyed is dropped.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared first, so that a check requested while this one runs is queued and not
            // swallowed.
            m_checkPending = false;
            runReported([this] { check(); });
        },
        Qt::QueuedConnection);
}

// Compares the inputs with the last settled state. If they differ, a run starts from the old state
// to the new one: from 0, 1 to 1, 1 the first input toggles at t = 0. If they are equal, the step
// on show is painted again, since the press that led here had cleared it.
void PropagationView::check()
{
    if (!m_on || !m_netlist)
        return;
    const netlist::InputLevels inputs = m_sim->inputs();
    if (m_settled.empty() || inputs == m_settled) {
        m_settled = inputs;
        if (m_run)
            paint();
        return;
    }
    // Before m_ledEnd is refilled below, because unpaint() puts the LEDs back from the looks
    // stored for the previous run.
    unpaint();
    // m_settled still holds the inputs before the toggle here, and may be replaced only once the
    // run is made.
    m_run = std::make_unique<propagation::Run>(propagation::propagate(*m_circuit, m_settled, inputs, delays()));
    m_settled = inputs;
    // The logic has set the LEDs as they settle: that is their look at the end.
    m_ledEnd.clear();
    // Stored in the order of the circuit's outputs; paint() and unpaint() look them up by the same
    // index.
    for (const propagation::Circuit::Output &o : m_circuit->outputs)
        m_ledEnd.push_back(m_netlist->drawing.leds[size_t(o.led)].shape->brushStyle());
    m_at = 0;
    outlinePaths();
    if (m_diagram) {
        m_diagram->setRun(m_circuit.get(), m_run.get(), circuitName());
        // Closed by the user, it comes back with the next run.
        if (!m_diagram->isVisible() && m_window->isVisible()) {
            m_diagram->show();
            m_diagram->placeBeside(m_window);
        }
    }
    paint();
    m_window->view()->announceInstead(stepText(0));
}

// Moves within the present run and speaks the step reached. A step beyond an end is clamped: with
// a run settled at 3, asking for 4 gives 3, and if that is already shown nothing is repainted or
// announced again.
void PropagationView::goTo(int step)
{
    if (!m_on || !m_run || m_run->input < 0)
        return;
    const int to = std::clamp(step, 0, m_run->settled);
    if (to == m_at)
        return;
    m_at = to;
    paint();
    m_window->view()->announceInstead(stepText(m_at));
}

// Shows the drawing as it stands at m_at. The diagram and the actions are brought up to date
// first, because they must follow the step even where the drawing is left as it settled.
void PropagationView::paint()
{
    if (!m_run)
        return;
    if (m_diagram)
        m_diagram->setStep(m_at);
    enableSteps();
    // At the end the window is what it shows without the mode.
    if (m_at >= m_run->settled) {
        // A run that settles at t = 0, where the toggle changes nothing further, ends here at once
        // and is never painted.
        unpaint();
        return;
    }
    const std::vector<signed char> levels = m_run->at(m_at);
    const std::vector<signed char> end = m_run->at(m_run->settled);
    m_signals->showInstant(levels);
    for (size_t o = 0; o < m_circuit->outputs.size(); ++o) {
        const int net = m_circuit->outputs[o].net;
        Shape *led = m_netlist->drawing.leds[size_t(m_circuit->outputs[o].led)].shape;
        // An LED already at its final level gets the look the logic gave it; otherwise solid
        // stands for High and the cross pattern for Low. An output that ends Low but is High at
        // this step is therefore solid now and returns to its stored look when it falls.
        led->setBrushStyle(levels[size_t(net)] == end[size_t(net)] ? m_ledEnd[o]
                           : levels[size_t(net)]                   ? Qt::SolidPattern
                                                                   : Qt::DiagCrossPattern);
    }
    // The gates whose output changes now; the paths of each glitch, outlined once a run.
    const std::vector<int> changing = markedGates(true);
    for (size_t g = 0; g < m_frames.size(); ++g)
        m_frames[g]->setVisible(std::find(changing.begin(), changing.end(), int(g)) != changing.end());
    m_marks->setVisible(!m_run->glitches.empty());
    m_painted = true;
}

// Goes through three numberings: the circuit's gate leads to the netlist's gate, and that one to
// the drawn gate that has the rectangle.
QRectF PropagationView::gateRect(int gate) const
{
    const netlist::Drawing &d = m_netlist->drawing;
    return d.gates[size_t(m_netlist->gates[size_t(m_circuit->gates[size_t(gate)].netlistGate)].drawing)].rect;
}

// Collects the paths of all the run's glitches into one pair of outlines. It depends on the run
// and not on the step, so it is called when a run is made and paint() just shows or hides the
// result.
void PropagationView::outlinePaths()
{
    const netlist::Drawing &d = m_netlist->drawing;
    // A net gives the rectangles of its wires and, where a gate drives it, that of the gate with 3
    // more around it. The net of an input has no driver and gives its wires alone.
    auto pathRects = [&](const std::vector<int> &nets, qreal by) {
        std::vector<QRectF> rects;
        for (int net : nets) {
            for (size_t w = 0; w < d.wires.size(); ++w)
                if (m_netlist->net[w] == net)
                    rects.push_back(grown(d.wires[w].rect, by));
            if (m_circuit->driver[size_t(net)] >= 0)
                rects.push_back(grown(gateRect(m_circuit->driver[size_t(net)]), by + 3));
        }
        return rects;
    };
    std::vector<QRectF> early, late;
    for (const propagation::Glitch &g : m_run->glitches) {
        // The early path is grown by 2 and the late one by 5, so where both use the same wire the
        // solid outline lies 3 inside the dashed one and both can be seen.
        for (const QRectF &r : pathRects(g.early, 2))
            early.push_back(r);
        for (const QRectF &r : pathRects(g.late, 5))
            late.push_back(r);
    }
    m_marks->outline(early, late);
}

// Puts the drawing back as it settled but keeps m_run and m_at, so that a later paint() can show
// the same step again. Does nothing if nothing is painted.
void PropagationView::unpaint()
{
    if (!m_painted)
        return;
    m_painted = false;
    m_signals->showInstant({});
    for (size_t o = 0; o < m_circuit->outputs.size() && o < m_ledEnd.size(); ++o)
        m_netlist->drawing.leds[size_t(m_circuit->outputs[o].led)].shape->setBrushStyle(m_ledEnd[o]);
    m_marks->setVisible(false);
    for (GateFrame *frame : m_frames)
        frame->setVisible(false);
}

// The gates whose output has an event at the present step; a toggled input has no driver and is
// passed over. Unless `painting` is set, the answer is empty while the drawing shows its settled
// state. paint() sets it because it asks before m_painted becomes true.
std::vector<int> PropagationView::markedGates(bool painting) const
{
    std::vector<int> gates;
    if (!m_run || (!m_painted && !painting))
        return gates;
    for (const propagation::Event &e : m_run->events)
        if (e.time == m_at && m_circuit->driver[size_t(e.net)] >= 0)
            gates.push_back(m_circuit->driver[size_t(e.net)]);
    return gates;
}

// Puts a step into words for the announcement, naming a glitch at the step where it begins: "t =
// 2: Y falls to 0, static-1 hazard". The last step also gets the settling time after a semicolon.
QString PropagationView::stepText(int step) const
{
    if (!m_run)
        return {};
    QStringList changes;
    for (const propagation::Event &e : m_run->events) {
        if (e.time != step)
            continue;
        const QString line = propagation::shownName(m_circuit->names[size_t(e.net)]);
        QString said = e.level ? tr("%1 rises to 1").arg(line) : tr("%1 falls to 0").arg(line);
        for (const propagation::Glitch &g : m_run->glitches) {
            // Later steps of the same glitch are told as plain rises and falls.
            if (g.from != step)
                continue;
            const int at = m_circuit->outputs[size_t(g.output)].net;
            const int other = g.other >= 0 ? m_circuit->outputs[size_t(g.other)].net : -1;
            if (g.kind == propagation::Glitch::Overlap) {
                if (e.net == at || e.net == other)
                    said = tr("%1, %2 and %3 both High")
                               .arg(said, propagation::shownName(m_circuit->names[size_t(at)]),
                                    propagation::shownName(m_circuit->names[size_t(other)]));
            } else if (e.net == at) {
                // In the order of Glitch::Kind, whose value is the index. Overlap has no entry
                // here and must stay handled by the branch above.
                const char *kinds[] = {QT_TR_NOOP("static-0 hazard"), QT_TR_NOOP("static-1 hazard"),
                                       QT_TR_NOOP("dynamic hazard")};
                said = tr("%1, %2").arg(said, tr(kinds[int(g.kind)]));
            }
        }
        changes << said;
    }
    QString text = changes.isEmpty() ? tr("t = %1: nothing changes").arg(step)
                                     : tr("t = %1: %2").arg(step).arg(changes.join(QStringLiteral(", ")));
    if (step == m_run->settled)
        text = tr("%1; %2").arg(text, propagation::settledText(m_run->settled));
    return text;
}

// Worked out anew at each call, so the list fits the delays as they are now.
std::vector<propagation::Hazard> PropagationView::hazards()
{
    build();
    return propagation::hazards(*m_circuit, delays());
}

// Replays a hazard by working the window's own inputs: first those that differ from the state
// before the toggle, with the mode held off, then the hazard's input with the mode on. That last
// activation makes the run, by way of the simulation's changed signal and check().
void PropagationView::start(const propagation::Hazard &hazard)
{
    build();
    setOn(true);
    const netlist::Netlist &n = *m_netlist;
    // What to activate for an input: the picture of its switch if it has one, otherwise its LED.
    auto part = [&](size_t i) -> Part * {
        const netlist::Input &in = n.inputs[i];
        if (in.sw >= 0)
            return n.drawing.targets[size_t(n.switches[size_t(in.sw)].target)].picture;
        return n.drawing.leds[size_t(in.led)].shape;
    };
    // The inputs as the row wants them before the toggle, set as without the mode; then the toggle.
    netlist::InputLevels before = hazard.levels;
    // The toggled input is set to the level it starts from, whatever the example setting holds for
    // it.
    before[size_t(hazard.input)] = hazard.from;
    unpaint();
    m_run.reset();
    if (m_diagram)
        m_diagram->setRun(nullptr, nullptr, circuitName());
    // Set as without the mode: the run starts with the last toggle.
    m_on = false;
    // Read once, before anything is activated, and compared with the wanted state input by input.
    const netlist::InputLevels shown = m_sim->inputs();
    for (size_t i = 0; i < n.inputs.size(); ++i)
        if (shown[i] != before[i])
            part(i)->activate();
    m_on = true;
    // Taken after the inputs are in place, so that check() sees the coming toggle as the one
    // difference.
    m_settled = m_sim->inputs();
    part(size_t(hazard.input))->activate();
}

void PropagationView::showHazards()
{
    build();
    auto *dialog = new QDialog(m_window);
    dialog->setObjectName(QStringLiteral("hazardsDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("Hazards of this circuit"));
    auto *layout = new QVBoxLayout(dialog);
    const std::vector<propagation::Hazard> list = hazards();
    const propagation::Delays d = delays();
    auto *heading = new QLabel(dialog);
    heading->setObjectName(QStringLiteral("hazardsHeading"));
    heading->setWordWrap(true);
    layout->addWidget(heading);
    if (list.empty()) {
        // Where every output is one gate of the inputs alone, no two paths can meet: say why.
        bool oneGate = true;
        // Each output is driven by a gate, so the driver lookup gives a valid index. oneGate turns
        // false as soon as an input of such a gate comes from another gate.
        for (const propagation::Circuit::Output &o : m_circuit->outputs)
            for (int in : m_circuit->gates[size_t(m_circuit->driver[size_t(o.net)])].inputs)
                oneGate = oneGate && m_circuit->driver[size_t(in)] < 0;
        heading->setText(
            oneGate ? tr("%1: no toggle makes a glitch; each output is one gate of the inputs.").arg(circuitName())
                    : tr("%1: no toggle makes a glitch.").arg(circuitName()));
    } else {
        heading->setText(tr("With NOT %1, AND %2, OR %3: each toggle that makes a glitch. Choose one to step it.")
                             .arg(d.notGate)
                             .arg(d.andGate)
                             .arg(d.orGate));
        auto *rows = new QListWidget(dialog);
        rows->setObjectName(QStringLiteral("hazardList"));
        rows->setAccessibleName(tr("Hazards of this circuit"));
        // The rows keep the order of the list, so a row's number is the index of its hazard.
        for (const propagation::Hazard &h : list)
            rows->addItem(propagation::describe(*m_circuit, h));
        rows->setCurrentRow(0);
        heading->setBuddy(rows);
        layout->addWidget(rows);
        rows->setMinimumWidth(rows->sizeHintForColumn(0) + 40);
        // The list is captured by value because open() returns at once and this function's own
        // copy is gone by the time a row is chosen.
        connect(rows, &QListWidget::itemActivated, dialog, reported([this, rows, list, dialog] {
                    const int row = rows->currentRow();
                    dialog->close();
                    if (row >= 0)
                        start(list[size_t(row)]);
                }));
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    layout->addWidget(buttons);
    dialog->open();
}

void PropagationView::editDelays()
{
    auto *dialog = new QDialog(m_window);
    dialog->setObjectName(QStringLiteral("delaysDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("Gate delays"));
    auto *form = new QFormLayout(dialog);
    const propagation::Delays d = delays();
    auto spin = [&](const char *name, int value, const QString &label) {
        auto *box = new QSpinBox(dialog);
        box->setObjectName(QString::fromLatin1(name));
        // Keeps every delay between 1 and 5 units, so no gate can be set to pass a change on in
        // zero time.
        box->setRange(propagation::Delays::kMin, propagation::Delays::kMax);
        box->setValue(value);
        form->addRow(label, box);
        return box;
    };
    QSpinBox *notBox = spin("sbDelayNot", d.notGate, tr("NOT gates:"));
    QSpinBox *andBox = spin("sbDelayAnd", d.andGate, tr("AND gates:"));
    QSpinBox *orBox = spin("sbDelayOr", d.orGate, tr("OR gates:"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    connect(dialog, &QDialog::accepted, this, reported([this, notBox, andBox, orBox] {
                // The values follow the order of the members in Delays: NOT, AND, OR.
                delays() = {notBox->value(), andBox->value(), orBox->value()};
                // The run shown is run again with the new delays.
                if (m_run && m_run->input >= 0) {
                    unpaint();
                    // The new run is computed from the old one's `before` and only then replaces
                    // it. The same toggle is repeated from step 0. m_ledEnd is kept, since the
                    // delays alter when the outputs settle and not the levels they settle at.
                    m_run = std::make_unique<propagation::Run>(
                        propagation::propagate(*m_circuit, m_run->before, m_settled, delays()));
                    m_at = 0;
                    outlinePaths();
                    if (m_diagram)
                        m_diagram->setRun(m_circuit.get(), m_run.get(), circuitName());
                    paint();
                }
            }));
    dialog->open();
}

// Returns an empty text on success and otherwise the reason, for the caller to show.
QString PropagationView::saveTimingTo(const QString &path) const
{
    if (!m_run || m_run->input < 0)
        return tr("There is no propagation to save.");
    // QSaveFile writes to a temporary file and replaces the target at commit(), so a failed save
    // leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QByteArray vcd = propagation::toVcd(*m_circuit, *m_run, m_window->objectName());
    // A short write counts as a failure too; returning without commit() discards what was written.
    if (file.write(vcd) != vcd.size() || !file.commit())
        return file.errorString();
    return {};
}

void PropagationView::saveTiming()
{
    if (!m_run || m_run->input < 0)
        return;
    // The dialogs open over the diagram if it is showing, else over the window. The cast gives
    // both branches of the conditional one type.
    QWidget *parent = m_diagram && m_diagram->isVisible() ? static_cast<QWidget *>(m_diagram) : m_window;
    const QString path = QFileDialog::getSaveFileName(
        parent, tr("Save timing"), QDir(pictureFolder()).filePath(circuitName() + QStringLiteral(".vcd")),
        tr("Value Change Dump (*.vcd)"));
    // An empty path means that the user cancelled, which is no error to report.
    if (path.isEmpty())
        return;
    const QString reason = saveTimingTo(path);
    if (!reason.isEmpty())
        messageDlg(tr("Save timing"),
                   tr("The timing could not be saved as \u201C%1\u201D.").arg(QDir::toNativeSeparators(path))
                       + QStringLiteral("\r\n") + reason,
                   MessageKind::Warning, parent);
}

// Clears the painted step before a press or key reaches the window's handlers, and follows the
// window's showing, hiding and language. It just watches: the events go on to their targets.
bool PropagationView::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::LanguageChange:
        if (watched == m_window)
            nameActions();
        break;
    case QEvent::MouseButtonPress:
        // A click may toggle an input: the window's handler must find the drawing as it settled.
        if (m_on && watched == m_window->view()->viewport()) {
            unpaint();
            // If the click changes no input, this check paints the step again; otherwise the
            // drawing would stay as unpaint() left it.
            scheduleCheck();
        }
        break;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The keys that can work an input from the keyboard get the same treatment as a click.
        // With Shift or another modifier held they are left alone.
        if (m_on && watched == m_window->view() && key->modifiers() == Qt::NoModifier
            && (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            unpaint();
            scheduleCheck();
        }
        break;
    }
    case QEvent::Hide:
        if (watched == m_window && m_on) {
            // The window is reset at its next showing: the next propagation starts from there.
            unpaint();
            m_run.reset();
            // Forgets the settled state, so that the inputs found after the next showing are not
            // taken for a toggle.
            m_settled.clear();
            if (m_diagram) {
                m_diagram->setRun(nullptr, nullptr, circuitName());
                m_diagram->hide();
            }
            enableSteps();
        }
        break;
    case QEvent::Show:
        if (watched == m_window && m_on && m_diagram) {
            m_diagram->show();
            m_diagram->placeBeside(m_window);
            // Queued until the showing is done; as m_settled was emptied on hiding, the check then
            // takes the inputs it finds as the new start.
            scheduleCheck();
        }
        break;
    default: break;
    }
    return false;
}
