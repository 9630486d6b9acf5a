// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/traceview.h"
#include "common/conewires.h"
#include "common/readout.h"
#include "common/signalview.h"
#include "common/statusline.h"
#include "platform/errorreport.h"
#include "platform/form.h"
#include "platform/picture.h"
#include "platform/sceneview.h"
#include "platform/shape.h"
#include "platform/statictext.h"
#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QGraphicsScene>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <algorithm>

namespace {

// Above the veil: the cone, the rail and the texts; above them, the frames. A bar that runs on
// past the cone's last branch lies a little lower, so that the veil's patch over its run
// covers it but not the dot of that branch.
constexpr qreal kVeilZ = 1, kPartWireZ = 1.5, kPatchZ = 1.75, kRaisedZ = 2, kMarkZ = 3;
// A frame's line starts this far outside what it frames.
constexpr int kMarkGap = 4, kMarkPen = 2;

// Moves all four sides outwards by the same amount, so the size grows by twice that: 20 by 20
// grown by 6 is 32 by 32. It makes room for a frame, and it gives slack where one part of the
// drawing is matched to another by position.
QRectF grown(const QRectF &r, qreal by) { return r.adjusted(-by, -by, by, by); }

// "Y₃", "Y₃ and Y₂", "E, A₁ and A₀"; as alternatives: "S₁, S₀ or I₂". The last two are joined
// as the language joins them.
QString listed(const QStringList &names, bool alternatives = false)
{
    // An empty list gives an empty text and a single name is returned as it stands; no joining
    // word is needed for either.
    if (names.size() < 2)
        return names.join(QString());
    // Of E, A₁ and A₀ the first two become "E, A₁" in place of %1 and A₀ takes %2. Both go into
    // one arg() call, so a percent sign in a name is not taken for a place to fill.
    return (alternatives ? TraceView::tr("%1 or %2") : TraceView::tr("%1 and %2"))
        .arg(names.mid(0, names.size() - 1).join(QStringLiteral(", ")), names.back());
}

} // namespace

// The white veil over the schematic panel; it takes no clicks, so what lies under it works on.
class TraceVeil : public Part
{
public:
    TraceVeil() { setAcceptedMouseButtons(Qt::NoButton); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        QColor white(Qt::white);
        white.setAlphaF(float(kVeilOpacity));
        painter->fillRect(boundingRect(), white);
    }
};

// The frame of an input that would change the traced output: a rectangle or a ring.
class TraceMark : public Part
{
public:
    explicit TraceMark(bool ring) : m_ring(ring) { setAcceptedMouseButtons(Qt::NoButton); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        // The ring's curve is smoothed; the rectangle's straight edges are drawn without smoothing
        // and stay sharp.
        painter->setRenderHint(QPainter::Antialiasing, m_ring);
        painter->setPen(QPen(toQColor(kTraceMarkColor), kMarkPen));
        painter->setBrush(Qt::NoBrush);
        // A pen paints half its width on either side of the path. Moving the path in by 1 keeps
        // the 2 wide line inside the bounding rectangle: for an item 32 wide the path runs from 1
        // to 31 and the ink from 0 to 32. Ink outside the bounds could be cut off or left behind
        // when the scene repaints.
        const QRectF r = boundingRect().adjusted(kMarkPen / 2.0, kMarkPen / 2.0, -kMarkPen / 2.0, -kMarkPen / 2.0);
        m_ring ? painter->drawEllipse(r) : painter->drawRect(r);
    }

private:
    bool m_ring;
};

TraceView::TraceView(Form *window, StatusLine *status, SimulationSource simulation)
    : QObject(window), m_window(window), m_status(status), m_source(std::move(simulation))
{
    m_traceAction = std::make_unique<QAction>(tr("Trace an output to its inputs"));
    m_traceAction->setObjectName(QStringLiteral("mViewTrace"));
    m_traceAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    m_traceAction->setCheckable(true);
    window->addAction(traceAction());
    connect(traceAction(), &QAction::toggled, this, reported([this] {
                ViewSettings::instance().setTraced(m_traceAction->isChecked());
                // As the signal items are: what the shortcut changed is told at once.
                m_window->view()->announce(m_shown ? m_status->text() : tr("Trace off."));
            }));
    connect(&ViewSettings::instance(), &ViewSettings::changed, this, reported([this] { follow(); }));
    window->installEventFilter(this);
    window->view()->viewport()->installEventFilter(this);
    follow();
}

// Defined here because m_traceAction's deleter needs the full QAction type, which the header only
// declares.
TraceView::~TraceView() = default;

void TraceView::follow()
{
    const bool on = ViewSettings::instance().traced();
    {
        const QSignalBlocker block(traceAction());
        traceAction()->setChecked(on);
    }
    traceAction()->setEnabled(m_allowed);
    if (m_outputMenu)
        m_outputMenu->setEnabled(m_allowed);
    // A hidden window catches up when it is shown.
    if (m_window->isVisible())
        show(m_allowed && on);
}

void TraceView::setAllowed(bool allowed)
{
    // The shared setting is left alone, so a trace that is still switched on there comes back in
    // this window once it is allowed again.
    m_allowed = allowed;
    follow();
}

std::vector<ToolItem> TraceView::menuItems(QMenu *menu)
{
    m_pickAction = new QAction(menu);
    m_pickAction->setObjectName(QStringLiteral("mViewTraceThis"));
    m_pickAction->setVisible(false);
    m_outputMenu = new QMenu(tr("Output to trace"), menu);
    m_outputMenu->setObjectName(QStringLiteral("mViewTraceOutput"));
    m_outputMenu->menuAction()->setObjectName(QStringLiteral("mViewTraceOutput"));
    m_outputMenu->setEnabled(m_allowed);
    fillOutputMenu();

    // The first item names the output a right click was on, and only then.
    auto pickLed = std::make_shared<int>(-1);
    connect(menu, &QMenu::aboutToShow, this, reported([this, pickLed] {
                *pickLed = m_allowed ? m_rightClicked : -1;
                m_pickAction->setVisible(*pickLed >= 0);
                if (*pickLed >= 0)
                    m_pickAction->setText(tr("Trace %1").arg(Readout::shown(m_netlist->ledName(*pickLed))));
                const int traced = tracedLed();
                for (size_t k = 0; k < m_outputs.size(); ++k)
                    m_outputGroup->actions().at(qsizetype(k))->setChecked(m_outputs[k] == traced);
            }));
    connect(menu, &QMenu::aboutToHide, this, [this] { m_rightClicked = -1; });
    connect(m_pickAction, &QAction::triggered, this, reported([this, pickLed] {
                if (*pickLed >= 0)
                    pick(m_netlist->ledName(*pickLed));
            }));
    return {{10, m_pickAction}, {40, traceAction()}, {50, m_outputMenu->menuAction()}};
}

void TraceView::menuOpening(std::optional<QPoint> viewportPos)
{
    m_rightClicked = -1;
    if (viewportPos && m_allowed) {
        build();
        m_rightClicked = outputAt(*viewportPos);
    }
}

void TraceView::retranslate()
{
    m_traceAction->setText(tr("Trace an output to its inputs"));
    if (m_outputMenu)
        m_outputMenu->setTitle(tr("Output to trace"));
}

void TraceView::fillOutputMenu()
{
    // The menu is made while its window is shown, so the netlist is there.
    build();
    m_outputGroup = new QActionGroup(m_outputMenu);
    for (int led : m_outputs) {
        const QString name = m_netlist->ledName(led);
        QAction *a = m_outputMenu->addAction(Readout::shown(name));
        a->setCheckable(true);
        a->setObjectName(QStringLiteral("mViewTraceOutput") + name);
        m_outputGroup->addAction(a);
        // The handler keeps the name rather than the index, and pick() looks the LED up again.
        connect(a, &QAction::triggered, this, reported([this, name] { pick(name); }));
    }
}

void TraceView::build()
{
    if (m_built)
        return;
    m_built = true;
    Simulation &sim = m_source();
    m_sim = &sim;
    const netlist::Netlist &n = sim.netlist();
    m_netlist = &n;
    const netlist::Drawing &d = n.drawing;

    // An output is an LED a gate drives; the one traced first feeds no gate itself.
    std::vector<bool> gateIn(size_t(n.netCount), false);
    for (const netlist::Gate &g : n.gates)
        for (int pin : g.inputs)
            gateIn[size_t(n.net[size_t(pin)])] = true;
    m_outputs = sim.outputLeds();
    // Those that feed no gate first, as the truth table has them; each group from the top.
    auto feedsGate = [&](int led) { return bool(gateIn[size_t(n.net[size_t(n.ledNodes[size_t(led)])])]); };
    std::stable_sort(m_outputs.begin(), m_outputs.end(), [&](int a, int b) {
        const QPointF ca = d.leds[size_t(a)].disc.centre(), cb = d.leds[size_t(b)].disc.centre();
        if (feedsGate(a) != feedsGate(b))
            return feedsGate(b);
        return ca.y() != cb.y() ? ca.y() < cb.y() : ca.x() < cb.x();
    });
    if (!m_outputs.empty())
        m_default = m_outputs.front();

    // The veil covers the inside of the panel that holds the rail, its outline left as it is.
    QRectF panel;
    for (const netlist::Drawing::Panel &p : d.panels)
        if (n.rail >= 0 && p.rect.contains(d.wires[size_t(n.rail)].rect.center()))
            panel = p.rect;
    m_veil = new TraceVeil;
    m_veil->setObjectName(QStringLiteral("traceVeil"));
    m_veil->setGeometry(panel.toRect().adjusted(1, 1, -1, -1));
    m_veil->setZValue(kVeilZ);
    m_veil->setVisible(false);
    m_window->view()->scene()->addItem(m_veil);

    connect(&sim, &Simulation::changed, this, reported([this] { refresh(); }));
    m_notes.assign(n.inputs.size(), QString());
}

// A picked LED wins over the default; the result is -1 when there is neither.
int TraceView::tracedLed() const { return m_led >= 0 ? m_led : m_default; }

std::vector<QString> TraceView::outputs() const
{
    std::vector<QString> names;
    if (m_netlist)
        for (int led : m_outputs)
            names.push_back(m_netlist->ledName(led));
    return names;
}

QString TraceView::output() const
{
    return m_netlist && tracedLed() >= 0 ? m_netlist->ledName(tracedLed()) : QString();
}

void TraceView::pick(const QString &output)
{
    if (!m_allowed)
        return;
    build();
    for (int led : m_outputs)
        if (m_netlist->ledName(led) == output) {
            trace(led);
            ViewSettings::instance().setTraced(true);
            return;
        }
}

void TraceView::trace(int led)
{
    const bool wasShown = m_shown;
    if (wasShown)
        raise(false);
    m_led = led;
    const netlist::Netlist &n = *m_netlist;
    const netlist::Drawing &d = n.drawing;
    m_cone = netlist::cone(n, n.net[size_t(n.ledNodes[size_t(led)])]);
    m_coneWires = netlist::coneWires(n, m_cone, led);
    for (const QPointer<TraceMark> &mark : m_marks)
        delete mark.data();
    m_marks.assign(n.inputs.size(), nullptr);
    for (int i : m_cone.inputs) {
        const netlist::Input &in = n.inputs[size_t(i)];
        const bool ring = in.sw < 0;
        const QRectF framed =
            ring ? d.leds[size_t(in.led)].disc.rect : d.targets[size_t(n.switches[size_t(in.sw)].target)].rect;
        auto *mark = new TraceMark(ring);
        mark->setObjectName(QStringLiteral("traceMark") + in.line);
        mark->setGeometry(grown(framed, kMarkGap + kMarkPen).toRect());
        mark->setZValue(kMarkZ);
        mark->setVisible(false);
        m_window->view()->scene()->addItem(mark);
        m_marks[size_t(i)] = mark;
    }
    if (wasShown) {
        raise(true);
        refresh();
    }
}

void TraceView::show(bool on)
{
    // follow() asks for the state it wants whether or not it has changed, so a repeated request
    // must end here.
    if (on == m_shown)
        return;
    if (on) {
        build();
        if (tracedLed() < 0)
            return; // a drawing with no output has nothing to trace
        // An empty cone means that no output has been traced yet. m_shown is still false at this
        // point, so trace() leaves raising and refreshing to the lines below.
        if (m_cone.nets.empty())
            trace(tracedLed());
        m_shown = true;
        m_veil->setVisible(true);
        raise(true);
        refresh();
        return;
    }
    m_shown = false;
    m_veil->setVisible(false);
    raise(false);
    // With the list empty and m_shown false, refresh() hides the frames, takes back the notes and
    // clears the status line if the trace wrote it.
    m_sensitive.clear();
    refresh();
}

void TraceView::raise(bool on)
{
    for (Part *p : m_raised)
        p->setZValue(0);
    m_raised.clear();
    for (const QPointer<TraceVeil> &patch : m_patches)
        delete patch.data();
    m_patches.clear();
    if (!on)
        return;
    const netlist::Netlist &n = *m_netlist;
    const netlist::Drawing &d = n.drawing;
    // The cone's nets, and the rail with its feeds, which every switch hangs from; of their
    // wires only the stretches on a path to the output.
    std::vector<bool> kept(size_t(n.netCount), false);
    for (int net : m_cone.nets)
        kept[size_t(net)] = true;
    if (n.rail >= 0)
        kept[size_t(n.net[size_t(n.rail)])] = true;
    std::vector<Part *> partWires;
    for (size_t w = 0; w < d.wires.size(); ++w) {
        const QRectF &part = m_coneWires[w], &bar = d.wires[w].rect;
        if (part.isEmpty())
            continue;
        if (part == bar) {
            m_raised.push_back(d.wires[w].shape);
            continue;
        }
        partWires.push_back(d.wires[w].shape);
        // The run beyond the kept stretch, at either end, under a patch of the veil.
        const QRectF runs[] = {d.wires[w].horizontal ? QRectF(bar.topLeft(), QPointF(part.left(), bar.bottom()))
                                                     : QRectF(bar.topLeft(), QPointF(bar.right(), part.top())),
                               d.wires[w].horizontal ? QRectF(QPointF(part.right(), bar.top()), bar.bottomRight())
                                                     : QRectF(QPointF(bar.left(), part.bottom()), bar.bottomRight())};
        for (const QRectF &run : runs)
            if (run.width() > 0 && run.height() > 0) {
                auto *patch = new TraceVeil;
                patch->setObjectName(QStringLiteral("traceVeilPatch"));
                patch->setGeometry(run.toAlignedRect());
                patch->setZValue(kPatchZ);
                m_window->view()->scene()->addItem(patch);
                m_patches.emplace_back(patch);
            }
    }
    // A dot joins two kept stretches or more; where the only other wire it joins was cut, it
    // no longer marks a branch of the cone.
    for (const netlist::Disc &dot : d.dots)
        if (std::count_if(
                m_coneWires.begin(), m_coneWires.end(),
                [&](const QRectF &part) { return !part.isEmpty() && grown(part, 1.5).contains(dot.centre()); })
            >= 2)
            m_raised.push_back(dot.shape);
    for (size_t i = 0; i < n.nodes.size(); ++i) {
        const netlist::Node &node = n.nodes[i];
        if (node.kind == netlist::Node::Contact && kept[size_t(n.net[i])])
            m_raised.push_back(d.contacts[size_t(node.index)].shape);
        if (node.kind == netlist::Node::Led && kept[size_t(n.net[i])])
            m_raised.push_back(d.leds[size_t(node.index)].shape);
    }
    for (int g : m_cone.gates) {
        const netlist::Drawing::Gate &gate = d.gates[size_t(n.gates[size_t(g)].drawing)];
        m_raised.push_back(m_window->component<Part>(gate.name.toLatin1().constData()));
        for (const netlist::Disc &bubble : d.bubbles)
            if (grown(gate.rect, 2).contains(bubble.rect))
                m_raised.push_back(bubble.shape);
    }
    for (int i : m_cone.inputs) {
        const netlist::Input &in = n.inputs[size_t(i)];
        if (in.sw < 0)
            continue;
        const netlist::Switch &s = n.switches[size_t(in.sw)];
        Picture *target = d.targets[size_t(s.target)].picture;
        m_raised.push_back(d.blades[size_t(s.blade)].part);
        m_raised.push_back(target->links<TargetLinks>()->knob);
        m_raised.push_back(target);
        for (int contact : {s.left, s.right})
            m_raised.push_back(d.contacts[size_t(n.nodes[size_t(contact)].index)].shape);
    }
    // Every text of the drawing stays readable.
    for (const netlist::Text &t : d.texts)
        if (m_veil->geometry().contains(t.rect.center().toPoint()))
            m_raised.push_back(t.part);
    for (Part *p : m_raised)
        p->setZValue(kRaisedZ);
    for (Part *p : partWires)
        p->setZValue(kPartWireZ);
    m_raised.insert(m_raised.end(), partWires.begin(), partWires.end());
}

void TraceView::refresh()
{
    if (!m_built || tracedLed() < 0)
        return;
    const netlist::Netlist &n = *m_netlist;
    // Only an input of the cone can change the output.
    if (m_shown)
        m_sensitive = m_sim->flips(m_sim->ledNet(tracedLed()), m_cone.inputs);
    std::vector<bool> framed(n.inputs.size(), false);
    for (int i : m_sensitive)
        framed[size_t(i)] = true;
    for (size_t i = 0; i < m_marks.size(); ++i)
        if (m_marks[i])
            m_marks[i]->setVisible(m_shown && framed[i]);

    const QString output = Readout::shown(m_netlist->ledName(tracedLed()));
    if (m_shown) {
        QStringList depends, changes;
        for (int i : m_cone.inputs)
            depends << Readout::shown(n.inputs[size_t(i)].line);
        for (int i : m_sensitive)
            changes << Readout::shown(n.inputs[size_t(i)].line);
        QString now;
        if (changes.isEmpty())
            now = tr("now no single input would change it");
        else if (changes.size() == depends.size() && depends.size() > 1)
            now = tr("now each of them would change it");
        else if (changes.size() == 1)
            now = tr("now only %1 would change it").arg(changes.front());
        else
            now = tr("now %1 would change it").arg(listed(changes, true));
        m_status->setText(tr("%1 depends on %2; %3.").arg(output, listed(depends), now));
        m_wroteLine = true;
    } else if (m_wroteLine) {
        // Only its own line: the status line may say what another tool has to say.
        m_status->clear();
        m_wroteLine = false;
    }

    // A switch or data LED that would change the output says so; a screen reader hears it.
    for (size_t i = 0; i < n.inputs.size(); ++i) {
        const QString note = framed[i] ? tr("would change %1").arg(output) : QString();
        if (note == m_notes[i])
            continue;
        m_notes[i] = note;
        if (QAccessible::isActive()) {
            QAccessibleEvent name(inputPart(int(i)), QAccessible::NameChanged);
            QAccessible::updateAccessibility(&name);
        }
    }
}

std::vector<QString> TraceView::coneInputs() const
{
    // The cone is kept when the trace is turned off, so m_shown decides here; sensitiveInputs()
    // needs no such test because its list is cleared.
    std::vector<QString> names;
    if (m_shown)
        for (int i : m_cone.inputs)
            names.push_back(m_netlist->inputs[size_t(i)].line);
    return names;
}

std::vector<QString> TraceView::sensitiveInputs() const
{
    std::vector<QString> names;
    for (int i : m_sensitive)
        names.push_back(m_netlist->inputs[size_t(i)].line);
    return names;
}

const Part *TraceView::veil() const { return m_veil; }

std::vector<const Part *> TraceView::frames() const
{
    std::vector<const Part *> shown;
    for (const QPointer<TraceMark> &mark : m_marks)
        if (mark && mark->isVisible())
            shown.push_back(mark);
    return shown;
}

QString TraceView::note(const Part *part) const
{
    // Before build() there is no netlist for inputPart() to read.
    if (!m_built)
        return {};
    for (size_t i = 0; i < m_notes.size(); ++i)
        if (!m_notes[i].isEmpty() && inputPart(int(i)) == part)
            return m_notes[i];
    return {};
}

Part *TraceView::inputPart(int input) const
{
    const netlist::Netlist &n = *m_netlist;
    const netlist::Input &in = n.inputs[size_t(input)];
    if (in.sw >= 0)
        return n.drawing.targets[size_t(n.switches[size_t(in.sw)].target)].picture;
    return n.drawing.leds[size_t(in.led)].shape;
}

int TraceView::outputAt(QPoint viewportPos) const
{
    // The hit test is done in scene units, so it holds at whatever scale the view is shown. A disc
    // 12 wide takes points up to 6 from its centre. Before build() there are no outputs and the
    // result is -1.
    const QPointF at = m_window->view()->mapToScene(viewportPos);
    for (int led : m_outputs) {
        const netlist::Disc &disc = m_netlist->drawing.leds[size_t(led)].disc;
        if (QLineF(at, disc.centre()).length() <= disc.rect.width() / 2)
            return led;
    }
    return -1;
}

bool TraceView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::Show)
            runReported([this] {
                follow();
                // Written again in the language of the day, which may have changed while hidden.
                refresh();
            });
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || !(mouse->modifiers() & Qt::ControlModifier) || !m_allowed)
            return false;
        bool picked = false;
        runReported([&] {
            build();
            if (const int led = outputAt(mouse->position().toPoint()); led >= 0) {
                pick(m_netlist->ledName(led));
                picked = true;
            }
        });
        return picked;
    }
    return false;
}
