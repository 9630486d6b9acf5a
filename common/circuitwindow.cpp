// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/circuitwindow.h"
#include "common/exercise.h"
#include "common/export.h"
#include "common/logic.h"
#include "common/propagationview.h"
#include "common/relabel.h"
#include "platform/errorreport.h"
#include "platform/picture.h"
#include "platform/sceneview.h"
#include "platform/shape.h"
#include "platform/statictext.h"
#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <utility>

// Gives the circuit windows their common behaviour: resetting lines, binding parts by name, the
// tools, the context menu and the simulation. The constructor makes the tools but hands them a
// function that fetches the simulation, because a derived window names its inputs and gates only
// later, through bindInputs and describeGates. The first call of simulation() builds the circuit
// from the drawing and these records. From then on clicks and resets run as batches, and the
// simulation follows their result. The tools share one list, m_tools, from which the notes, the
// menu and the exclusions are worked out.
void ResetLines(std::span<TSwitch> Switches, std::span<TLed> Leds, std::span<bool> Levels, int high)
{
    for (size_t i = 0; i < Leds.size(); ++i) {
        const bool on = int(i) == high;
        if (i < Switches.size())
            on ? SwitchOn(Switches[i]) : SwitchOff(Switches[i]);
        on ? LedOn(Leds[i]) : LedOff(Leds[i]);
        Levels[i] = on;
    }
}

// Stays a free function at file scope, because Q_INIT_RESOURCE cannot be used inside a namespace.
static void initGateArtwork()
{
    // The gate symbols live in a static library, whose resources are linked in only when asked for.
    Q_INIT_RESOURCE(gates);
}

CircuitWindow::CircuitWindow(const FormProperties &properties, const design::Table &table, QWidget *parent)
    : Form(properties, table, parent)
{
    initGateArtwork();
    view()->setReader(&m_readout);
    connect(component<QPushButton>("btClose"), &QPushButton::clicked, this, reported([this] { btCloseClick(); }));
    // Escape ends a running exercise first, so that its work is not lost with the window.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, reported([this] {
                // m_exercise is null until the context menu is first made, hence the test before
                // the call. When escape() returns true the key is used up and the window stays
                // open.
                if (!m_exercise || !m_exercise->escape())
                    btCloseClick();
            }));
    // Nothing may call this during construction: the input records and gates are still empty, and
    // the simulation is built just once.
    const SimulationSource simulation = [this]() -> Simulation & { return this->simulation(); };
    // The order matters: the trace view is given the status line and the propagation view is given
    // the signal view, so those two have to exist first.
    m_signals = new SignalView(this, simulation);
    m_readout.setSimulation(simulation);
    m_status = new StatusLine(this);
    m_trace = new TraceView(this, m_status, simulation);
    m_propagation = new PropagationView(this, m_signals, simulation);
    m_export = new ExportItems(
        this, [this] { return scenePicture(*this); }, view(), /*ownLanguage=*/false);
    for (Tool *tool : std::initializer_list<Tool *>{m_signals, m_trace, m_propagation, m_export})
        addTool(tool);
    // Walks m_tools at each call, so a tool added later, such as the exercise, is heard too. Empty
    // notes are left out so that no stray commas appear.
    m_readout.setNote([this](const Part *part) {
        QStringList notes;
        for (const Tool *tool : m_tools)
            if (const QString note = tool->note(part); !note.isEmpty())
                notes << note;
        return notes.join(QStringLiteral(", "));
    });
    for (const QKeySequence &key : {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, reported([this] { openContextMenuAtFocus(); }));
    // Two filters for two cases in eventFilter: the viewport sees right clicks on the drawing, the
    // window itself sees requests from the keyboard.
    installEventFilter(this);
    view()->viewport()->installEventFilter(this);
}

Simulation &CircuitWindow::simulation() const
{
    // Built once and kept, which is why the member is mutable in a const method. The derived
    // window has to have called bindInputs and describeGates by now; records added later get no
    // connection below.
    if (!m_simulation) {
        auto *self = const_cast<CircuitWindow *>(this);
        m_simulation = new Simulation(netlist::build(netlist::extract(this)), m_gates, m_records, self);
        // A change made outside the window's handlers (a test's, a tool's) is followed at once.
        for (const Simulation::InputRecord &r : m_records)
            connect(r.led, &Part::looksChanged, m_simulation, [s = m_simulation] {
                // Within a batch the LEDs may change one after another, and following each one
                // would work from half-changed inputs.
                if (!s->inBatch())
                    s->follow();
            });
    }
    return *m_simulation;
}

void CircuitWindow::showEvent(QShowEvent *event)
{
    runReported([this] { simulation(); });
    Form::showEvent(event);
}

void CircuitWindow::activate()
{
    // formActivate switches many LEDs in turn; the batch makes them count as one change.
    simulation().batch([this] { formActivate(); });
}

// Appends to the records, so a window can call it once per group of lines. The levels are kept by
// address and have to outlive the simulation; the LEDs have to be bound already. If the spans
// differ in length, the surplus is ignored.
void CircuitWindow::bindInputs(std::span<const TLed> leds, std::span<const bool> levels)
{
    for (size_t i = 0; i < leds.size() && i < levels.size(); ++i)
        m_records.push_back({leds[i].Shape, &levels[i]});
}

Exercise *CircuitWindow::makeExercise()
{
    // Made once, however often it is asked for; both the context menu and outside callers may be
    // the first.
    if (!m_exercise) {
        m_exercise =
            new Exercise({this, [this]() -> Simulation & { return simulation(); }, m_signals, &m_readout, m_status});
        // Its submenu stands after the trace's items, by the order it gives them.
        addTool(m_exercise);
        connect(m_exercise, &Exercise::started, this, [this] { applyExclusions(); });
        connect(m_exercise, &Exercise::ended, this, [this] { applyExclusions(); });
    }
    return m_exercise;
}

void CircuitWindow::applyExclusions()
{
    // Works out each tool's permission afresh from the tools running now, so a ban disappears by
    // itself when the tool that caused it stops. A tool is not tested against its own exclusions.
    for (Tool *tool : m_tools) {
        bool allowed = true;
        for (const Tool *other : m_tools)
            if (other != tool && other->runs())
                for (ToolKind kind : other->excludes())
                    allowed = allowed && kind != tool->toolKind();
        tool->setAllowed(allowed);
    }
}

void CircuitWindow::openContextMenu(QPoint globalPos, std::optional<QPoint> viewportPos)
{
    // The items are collected a single time, so the exercise has to be made first or its submenu
    // would be missing for good.
    if (!m_menu) {
        makeExercise();
        m_menu = new QMenu(this);
        m_menu->setObjectName(QStringLiteral("signalMenu"));
        std::vector<ToolItem> items;
        for (Tool *tool : m_tools)
            for (const ToolItem &item : tool->menuItems(m_menu))
                items.push_back(item);
        // Stable, so items with equal order keep the sequence in which their tools were added.
        std::stable_sort(items.begin(), items.end(),
                         [](const ToolItem &a, const ToolItem &b) { return a.order < b.order; });
        // The hundreds of the order form the groups: 110 and 120 both give 1 and stand together,
        // while 210 gives 2 and gets a separator before it.
        for (size_t i = 0; i < items.size(); ++i) {
            if (i > 0 && items[i].order / 100 != items[i - 1].order / 100)
                m_menu->addSeparator();
            m_menu->addAction(items[i].action);
        }
    }
    // Runs at each opening, before the menu shows, so that the tools can adapt their items to the
    // place clicked. The position is empty when the keyboard opened the menu.
    for (Tool *tool : m_tools)
        tool->menuOpening(viewportPos);
    m_menu->popup(globalPos);
}

void CircuitWindow::openContextMenuAtFocus()
{
    // Beside what has the keyboard: the current part of the drawing, or the focused control.
    const SceneView *v = view();
    QWidget *focus = focusWidget();
    // The window's centre is the fallback when nothing visible has the focus. A focused drawing
    // without a current part takes the second branch and uses its own centre.
    QPoint at = mapToGlobal(rect().center());
    if (focus == v && v->currentPart())
        at = v->screenRect(v->currentPart()).center();
    else if (focus && focus->isVisible())
        at = focus->mapToGlobal(focus->rect().center());
    openContextMenu(at);
}

// Returning true ends the handling of the event, and false lets it go on to its receiver. A right
// click on the window outside the drawing reaches the last line and is passed on.
bool CircuitWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ContextMenu)
        return Form::eventFilter(watched, event);
    auto *menuEvent = static_cast<QContextMenuEvent *>(event);
    const bool mouse = menuEvent->reason() == QContextMenuEvent::Mouse;
    if (watched == view()->viewport()) {
        if (!mouse)
            return false; // the window opens it beside the focus
        // An LED the user presses takes any button's press; its menu would hide its effect.
        for (QGraphicsItem *item : view()->items(menuEvent->pos()))
            if (auto *s = qobject_cast<Shape *>(item->toGraphicsObject());
                s && s->is(PartKind::Led) && s->takesKeyboard())
                return true;
        runReported([&] { openContextMenu(menuEvent->globalPos(), menuEvent->pos()); });
        return true;
    }
    if (watched == this && !mouse) {
        runReported([&] { openContextMenuAtFocus(); });
        return true;
    }
    return false;
}

void CircuitWindow::changeEvent(QEvent *event)
{
    // The form comes first, then the tools.
    Form::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        for (Tool *tool : m_tools)
            tool->retranslate();
}

bool CircuitWindow::exerciseRuns() const { return m_exercise && m_exercise->running() != Exercise::None; }

void CircuitWindow::warnInStatus(std::span<const bool> Inputs, bool NoWarnings) const
{
    // A null warning means the inputs call for none, and the status line then keeps its text.
    if (!exerciseRuns() || NoWarnings)
        return;
    if (const char *warning = EncoderWarning(Inputs)) {
        // After what the exercise says of the new inputs.
        simulation().settle();
        statusLine().setText(QCoreApplication::translate("Warnings", warning));
    }
}

QString CircuitWindow::caption(const char *name) const { return component<StaticText>(name)->caption(); }

void CircuitWindow::setCaption(const char *name, const QString &caption)
{
    component<StaticText>(name)->setCaption(caption);
}

void CircuitWindow::relabelFirst(std::initializer_list<std::pair<const char *, int>> captions)
{
    for (const auto &[name, digit] : captions)
        setCaption(name, subscriptFirst(caption(name), digit));
}

void CircuitWindow::relabelTexts(int highest, const char *details, const QString &letters,
                                 std::initializer_list<const char *> bareDigitTexts)
{
    // Reads the caption again for each digit, because the pass before has rewritten it. With the
    // letters "IS", pass 1 lowers the digit in I1 and S1 but leaves the code 01 as it is.
    for (int d = 0; d <= highest; ++d) {
        QString text = caption(details);
        for (QChar letter : letters)
            text = subscriptAfter(text, letter, d);
        setCaption(details, text);
        for (const char *name : bareDigitTexts)
            setCaption(name, subscriptAll(caption(name), d));
    }
}

// The id "1" finds the picture imSwitch1. Its links are dereferenced at once, so the picture has
// to carry TargetLinks with a blade and a knob.
TSwitch CircuitWindow::bindSwitch(const char *id) const
{
    const TargetLinks &links = *component<Picture>(("imSwitch" + QByteArray(id)).constData())->links<TargetLinks>();
    TSwitch s;
    s.ShapeA = links.blade;
    s.ShapeB = links.knob;
    s.Top = links.blade->designedTop();
    return s;
}

// The record points to the shape but keeps Lit itself. Handlers should therefore share one record
// per LED, as a second one bound to the same shape would not learn of changes made through the
// first.
TLed CircuitWindow::bindLed(const char *name) const
{
    TLed led;
    led.Shape = component<Shape>(name);
    return led;
}

QAction *CircuitWindow::bindSetting(const char *item, bool &flag, std::function<void()> after)
{
    // Uses triggered, which Qt does not emit when code calls setChecked; the flag then stays as it
    // was. The lambda keeps a reference to the flag, which has to live as long as the window.
    QAction *action = component<QAction>(item);
    // The item is checkable, so choosing it has toggled the check mark already.
    connect(action, &QAction::triggered, this, reported([action, &flag, after = std::move(after)] {
                flag = action->isChecked();
                if (after)
                    after();
            }));
    return action;
}

void CircuitWindow::bindSwitchClick(const char *id, std::function<void()> handler)
{
    // The batch lets the handler change the switch, the LEDs and the levels before the simulation
    // follows.
    connect(component<Picture>(("imSwitch" + QByteArray(id)).constData()), &Picture::clicked, this,
            reported([this, handler = std::move(handler)] { simulation().batch(handler); }));
}

void CircuitWindow::bindLedPress(const TLed &led, std::function<void()> handler)
{
    // Reads led.Shape now and keeps nothing of the record, so the LED has to be bound beforehand.
    connect(led.Shape, &Shape::mouseDown, this,
            reported([this, handler = std::move(handler)] { simulation().batch(handler); }));
}

void CircuitWindow::describeGates(const GateTable &gates)
{
    // Kept for simulation(), which passes the table on when it builds the circuit; the readout
    // gets it straight away.
    m_gates = gates;
    m_readout.setGates(gates);
}
