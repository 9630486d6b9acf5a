// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/faultexercise.h"
#include "common/exercisehints.h"
#include "common/faultsearch.h"
#include "common/overlays.h"
#include "common/readout.h"
#include "common/signalview.h"
#include "platform/errorreport.h"
#include "platform/form.h"
#include "platform/sceneview.h"
#include "platform/shape.h"
#include <QAction>
#include <QCursor>
#include <QGraphicsScene>
#include <QInputDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <algorithm>

// Builds the menu entries that the other methods use without a null check, so it has to run before
// retranslate(), enableItems() or start(). The entries have no text until retranslate() names
// them. Every way to a new fault ends in setFaultNumber(), and every way of naming a line, by
// click or by submenu, ends in answer().
void FaultExercise::addItems(QMenu *menu)
{
    m_newFault = menu->addAction(QString());
    m_newFault->setObjectName(QStringLiteral("mExerciseNewFault"));
    QObject::connect(m_newFault, &QAction::triggered, menu, reported([this] {
                         setFaultNumber(faults::newFaultNumber(faultCount(), m_number, *QRandomGenerator::global()));
                     }));
    m_faultNumber = menu->addAction(QString());
    m_faultNumber->setObjectName(QStringLiteral("mExerciseFaultNumber"));
    QObject::connect(m_faultNumber, &QAction::triggered, menu, reported([this] { askFaultNumber(); }));
    m_nameMenu = menu->addMenu(QString());
    m_nameMenu->setObjectName(QStringLiteral("mExerciseNameLine"));
    m_showFault = menu->addAction(QString());
    m_showFault->setObjectName(QStringLiteral("mExerciseShowFault"));
    QObject::connect(m_showFault, &QAction::triggered, menu, reported([this] { showFault(); }));
    // This menu hangs in no other menu: name() fills it for the clicked line and pops it up at the
    // pointer. The window is its parent and so deletes it.
    m_levelMenu = new QMenu(m_parts.window);
    m_levelMenu->setObjectName(QStringLiteral("mExerciseLevel"));
    // The items stay disabled until start() enables them, since there is no fault to act on before
    // that.
    enableItems(false);
}

void FaultExercise::enableItems(bool enabled)
{
    // A submenu is greyed through the action that stands for it in its parent menu.
    for (QAction *a : {m_newFault, m_faultNumber, m_nameMenu->menuAction(), m_showFault})
        a->setEnabled(enabled);
}

void FaultExercise::retranslate()
{
    m_newFault->setText(tr("New fault"));
    m_faultNumber->setText(tr("Fault number\u2026"));
    m_nameMenu->setTitle(tr("Name the faulty line"));
    m_showFault->setText(tr("Show the fault"));
    // The lines' submenus are made again, in the new language, when next needed.
    m_nameMenu->clear();
    if (m_running)
        fillNameMenu();
}

void FaultExercise::start()
{
    // Must come before setFaultNumber(), which refuses every number while the exercise is not
    // running.
    m_running = true;
    // The wires' colours would show the stuck line.
    m_parts.signalView->setPaused(true);
    enableItems(true);
    fillNameMenu();
    // 0 is no fault's number, so the first draw leaves none out. It also comes back when the
    // circuit has no classes, and setFaultNumber() then refuses it.
    setFaultNumber(faults::newFaultNumber(faultCount(), 0, *QRandomGenerator::global()));
}

void FaultExercise::end()
{
    m_running = false;
    m_levelMenu->close();
    clearInputCovers();
    // The QPointer turns null when the outline is deleted, so a later delete or outline() meets no
    // stale pointer.
    delete m_outline;
}

void FaultExercise::clearInputCovers()
{
    // Deleting a graphics item also takes it out of its scene.
    for (const auto &[led, cover] : m_inputCovers)
        delete cover;
    m_inputCovers.clear();
}

std::optional<QString> FaultExercise::ledState(int led) const
{
    const Cover *cover = m_parts.coverOf(led);
    if (!cover)
        return std::nullopt;
    // The text is returned with its %1 still in place, for the LED's name to be filled in.
    return cover->high() ? Readout::tr("LED %1, lit") : Readout::tr("LED %1, dark");
}

std::optional<bool> FaultExercise::ledOn(int led) const
{
    // An LED without a cover gives nullopt, which is different from false, a covered LED that is
    // dark.
    const Cover *cover = m_parts.coverOf(led);
    return cover ? std::optional<bool>(cover->high()) : std::nullopt;
}

const Cover *FaultExercise::inputCover(const Part *led) const
{
    // m_inputCovers holds LED indices, so each is turned into its drawn shape to compare with the
    // part asked about.
    for (const auto &[l, cover] : m_inputCovers)
        if (m_parts.sim->drawing().leds[size_t(l)].shape == led)
            return cover;
    return nullptr;
}

bool FaultExercise::filter(QObject *watched, QEvent *event)
{
    SceneView *view = m_parts.window->view();
    // Returning false lets the event go on as usual; only a left press that lands on a nameable
    // line is taken.
    if (watched != view->viewport() || event->type() != QEvent::MouseButtonPress)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    // Switches still toggle, and data LEDs are still pressed.
    for (QGraphicsItem *item : view->items(mouse->position().toPoint()))
        if (auto *part = qobject_cast<Part *>(item->toGraphicsObject());
            part && (part->is(PartKind::ClickTarget) || (part->is(PartKind::Led) && part->takesKeyboard())))
            return false;
    const netlist::Netlist &n = m_parts.sim->netlist();
    const int net = netAt(view->mapToScene(mouse->position().toPoint()));
    const int railNet = n.rail >= 0 ? n.net[size_t(n.rail)] : -1;
    // The rail cannot be named: faultCandidates() never makes it stuck, and fillNameMenu() leaves
    // it out too.
    if (net < 0 || net == railNet)
        return false;
    // The line is looked up in scene coordinates, but the menu pops up in screen coordinates.
    name(net, mouse->globalPosition().toPoint());
    return true;
}

const Part *FaultExercise::outline() const { return m_outline; }

const std::vector<netlist::Stuck> &FaultExercise::candidates()
{
    // The search evaluates the circuit many times over, so it runs once, on first use. A flag
    // marks it done because an empty list is a valid result too.
    if (!m_candidatesFound) {
        m_candidatesFound = true;
        m_candidates = faultCandidates(m_parts.sim->netlist(), m_parts.sim->netNames(), m_parts.sim->outputNets());
    }
    return m_candidates;
}

const std::vector<faults::FaultClass> &FaultExercise::classes()
{
    if (!m_classesFound) {
        m_classesFound = true;
        m_classes = faults::faultClasses(m_parts.sim->netlist(), candidates());
    }
    return m_classes;
}

int FaultExercise::faultCount() { return int(classes().size()); }

const faults::FaultClass &FaultExercise::faultClass() const
{
    // Gives the returned reference something to point to when no fault is set. This method is
    // const and cannot build the classes; setFaultNumber() has done so through faultCount() before
    // m_number is set.
    static const faults::FaultClass none;
    return m_running && m_number >= 1 && m_number <= int(m_classes.size()) ? m_classes[size_t(m_number - 1)] : none;
}

netlist::Stuck FaultExercise::fault() const
{
    const faults::FaultClass &c = faultClass();
    // Any member would light the LEDs alike; the first stands for the class. With no members the
    // result is a default Stuck, so coverInputs() and showFault() test its net first.
    return c.members.empty() ? netlist::Stuck{} : c.members.front();
}

QString FaultExercise::netName(int net) const
{
    // A net out of range gives an empty name instead of an index past the end.
    return net >= 0 && net < int(m_parts.sim->netNames().size()) ? Readout::shown(m_parts.sim->netName(net))
                                                                 : QString();
}

QString FaultExercise::stuckText(netlist::Stuck s) const
{
    return tr("%1 stuck at %2").arg(netName(s.net)).arg(int(s.level));
}

bool FaultExercise::setFaultNumber(int number)
{
    if (!m_running)
        return false;
    const int count = faultCount();
    if (number < 1 || number > count) {
        QString refusal;
        // Called for its refusal text alone, so that a number refused here reads the same as one
        // typed. The fault already set stays in place.
        faults::readFaultNumber(QString::number(number), count, &refusal);
        m_parts.setStatus(refusal);
        return false;
    }
    m_number = number;
    // Counts every fault set, also when the same number is chosen again, so round() tells one
    // attempt from the next.
    ++m_round;
    m_solved = m_answered = false;
    delete m_outline;
    m_levelMenu->close();
    m_parts.cover();
    // The order matters: fault() looks up m_number, so that is set above, and refreshCovers()
    // reads the simulated LED levels, so the stuck line has to be in the circuit before it runs.
    m_parts.sim->setStuck(fault());
    coverInputs();
    refreshCovers();
    m_parts.setStatus(tr("Fault %1: a line is stuck. Click it, or name it from the menu.").arg(number));
    return true;
}

void FaultExercise::refreshCovers()
{
    if (!m_running)
        return;
    // outputs and covers run in parallel: covers[i] lies over the LED outputs[i].
    for (size_t i = 0; i < m_parts.outputs.size(); ++i) {
        const bool high = m_parts.sim->ledHigh(m_parts.outputs[i]);
        Cover *cover = m_parts.covers[i];
        // Compared before setLevel() overwrites the old level, so that tellLed() is called only
        // for an LED whose shown state changes.
        const bool changed = !cover->showsLevel() || cover->high() != high;
        cover->setLevel(high);
        cover->show();
        if (changed)
            m_parts.tellLed(m_parts.outputs[i]);
    }
}

void FaultExercise::coverInputs()
{
    // An input LED shows its line: on the stuck line, the stuck level whatever its switch says.
    clearInputCovers();
    const netlist::Netlist &n = m_parts.sim->netlist();
    const netlist::Stuck f = fault();
    for (const netlist::Input &in : n.inputs)
        if (in.led >= 0 && f.net >= 0 && m_parts.sim->ledNet(in.led) == f.net) {
            const Shape *shape = n.drawing.leds[size_t(in.led)].shape;
            auto *cover = new Cover(shape);
            // Set once per fault: a stuck line keeps its level whatever the inputs do, so
            // refreshCovers() need not touch it. With the line stuck at 1 and its switch at 0, the
            // LED shows lit.
            cover->setLevel(f.level);
            m_parts.window->view()->scene()->addItem(cover);
            m_inputCovers.emplace_back(in.led, cover);
        }
}

void FaultExercise::askFaultNumber()
{
    const int count = faultCount();
    bool ok = false;
    const QString typed =
        QInputDialog::getText(m_parts.window, tr("Fault number"), tr("Fault number (%1 to %2):").arg(1).arg(count),
                              QLineEdit::Normal, QString::number(m_number), &ok);
    // Cancelling leaves the current fault and the status line as they are.
    if (!ok)
        return;
    QString refusal;
    if (const std::optional<int> number = faults::readFaultNumber(typed, count, &refusal))
        setFaultNumber(*number);
    else
        m_parts.setStatus(refusal);
}

void FaultExercise::fillNameMenu()
{
    if (!m_nameMenu->isEmpty())
        return;
    const netlist::Netlist &n = m_parts.sim->netlist();
    const int railNet = n.rail >= 0 ? n.net[size_t(n.rail)] : -1;
    std::vector<int> nets;
    // Every line but the rail is offered, also one that has no fault among the candidates.
    for (int net = 0; net < n.netCount; ++net)
        if (net != railNet)
            nets.push_back(net);
    // Sorted by the stored name, not the shown one; the stable sort keeps lines of equal name in
    // net order.
    std::stable_sort(nets.begin(), nets.end(),
                     [this](int a, int b) { return m_parts.sim->netName(a) < m_parts.sim->netName(b); });
    // Each line with its two levels.
    for (int net : nets) {
        QMenu *line = m_nameMenu->addMenu(netName(net));
        for (bool level : {false, true})
            QObject::connect(line->addAction(stuckText({net, level})), &QAction::triggered, m_nameMenu,
                             reported([this, net, level] {
                                 // net and level are captured by value because the action fires
                                 // long after the loop has ended.
                                 answer({net, level});
                             }));
    }
}

void FaultExercise::name(int net, QPoint globalPos)
{
    if (!m_running || m_solved || net < 0)
        return;
    // Removes the two actions of the line clicked before, and their connections with them.
    m_levelMenu->clear();
    for (bool level : {false, true})
        QObject::connect(m_levelMenu->addAction(stuckText({net, level})), &QAction::triggered, m_levelMenu,
                         reported([this, net, level] {
                             answer({net, level});
                         }));
    // popup() returns at once, so the answer comes later through the action; setFaultNumber() and
    // end() close the menu so that no choice for an old fault is left open.
    m_levelMenu->popup(globalPos);
}

void FaultExercise::answer(netlist::Stuck named)
{
    if (!m_running || m_solved || named.net < 0)
        return;
    const faults::FaultClass &c = faultClass();
    // Any member of the class is right, since the LEDs cannot tell them apart.
    const bool right = c.contains(named);
    // The first answer to a fault is the one the run counts.
    const QString tally = m_parts.score(m_answered ? 0 : int(right), m_answered ? 0 : 1);
    // Set after the tally is made, which reads it. A wrong answer followed by the right one passes
    // 0 and 1, then 0 and 0, so the second try scores nothing.
    m_answered = true;
    // A wrong answer leaves m_solved false, so the user may go on naming lines for the same fault.
    if (!right) {
        m_parts.setStatus(tr("Not %1.").arg(stuckText(named)) + QLatin1Char(' ') + tally);
        return;
    }
    m_solved = true;
    QString text =
        tr("Right: %1 was stuck at %2 (fault %3).").arg(netName(named.net)).arg(int(named.level)).arg(m_number);
    QStringList alike;
    // The line the user named is left out, and that need not be the first member, the one really
    // in the circuit.
    for (const netlist::Stuck &s : c.members)
        if (s.net != named.net || s.level != named.level)
            alike << stuckText(s);
    if (!alike.isEmpty())
        text += QLatin1Char(' ') + tr("%1 would have looked the same.").arg(alike.join(QStringLiteral(", ")));
    m_parts.setStatus(text + QLatin1Char(' ') + tally);
}

void FaultExercise::showFault()
{
    if (!m_running)
        return;
    const netlist::Stuck f = fault();
    if (f.net < 0)
        return;
    std::vector<QRectF> pieces;
    const netlist::Drawing &d = m_parts.sim->netlist().drawing;
    // nodes and net share their index: net[i] is the line that node i belongs to. Only wires and
    // contacts add a piece to the outline.
    for (size_t i = 0; i < m_parts.sim->netlist().nodes.size(); ++i) {
        if (m_parts.sim->netlist().net[i] != f.net)
            continue;
        const netlist::Node &node = m_parts.sim->netlist().nodes[i];
        if (node.kind == netlist::Node::Wire)
            pieces.push_back(d.wires[size_t(node.index)].rect);
        else if (node.kind == netlist::Node::Contact)
            pieces.push_back(d.contacts[size_t(node.index)].rect);
    }
    // The dots are looked up by position, with a reach of 0 around the centre, so that a line
    // passing nearby does not claim them.
    for (const netlist::Disc &dot : d.dots)
        if (netlist::netAt(m_parts.sim->netlist(), dot.centre(), 0) == f.net)
            pieces.push_back(dot.rect);
    delete m_outline;
    m_outline = new NetOutline(pieces);
    m_parts.window->view()->scene()->addItem(m_outline);
    // Ends the round without calling score(), so the tally stays as it was; name() and answer()
    // ignore this fault from here on.
    m_solved = true;
    QString text = tr("The fault: %1 was stuck at %2 (fault %3).").arg(netName(f.net)).arg(int(f.level)).arg(m_number);
    QStringList alike;
    // Starts at 1 because member 0 is fault(), already named in the sentence above.
    for (size_t i = 1; i < faultClass().members.size(); ++i)
        alike << stuckText(faultClass().members[i]);
    if (!alike.isEmpty())
        text += QLatin1Char(' ') + tr("%1 would have looked the same.").arg(alike.join(QStringLiteral(", ")));
    m_parts.setStatus(text);
}

QString FaultExercise::hint() const
{
    const netlist::Netlist &n = m_parts.sim->netlist();
    const std::optional<hints::FaultShows> shows =
        hints::whereFaultShows(n, fault(), m_parts.outputs, m_parts.sim->inputs());
    if (!shows)
        return {};
    const QString led = Readout::shown(n.ledName(shows->led));
    // When the fault already shows with the switches as they stand, the hint names only the LED;
    // otherwise it also gives the inputs to set.
    if (shows->inputs == m_parts.sim->inputs())
        return tr("Watch %1 with these inputs.").arg(led);
    return tr("Try %1 and watch %2.").arg(hints::inputsText(n, shows->inputs), led);
}

int FaultExercise::netAt(QPointF scenePos) const
{
    // A gate is named by its output wire, not by its body.
    const QPointF p = scenePos;
    // The drawn lines come first, within kReach of the point; only where none is found are the
    // output LEDs tried.
    const int net = netlist::netAt(m_parts.sim->netlist(), p, netlist::kReach);
    if (net >= 0)
        return net;
    const netlist::Netlist &n = m_parts.sim->netlist();
    // The point counts when it is no further from the centre than the disc's radius: a disc 20
    // wide takes points up to 10 away.
    for (int l : m_parts.outputs)
        if (QLineF(p, n.drawing.leds[size_t(l)].disc.centre()).length()
            <= n.drawing.leds[size_t(l)].disc.rect.width() / 2)
            return n.net[size_t(n.ledNodes[size_t(l)])];
    return -1;
}
