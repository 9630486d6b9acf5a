// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/faultexercise.h"
#include "common/faultsearch.h"
#include "common/overlays.h"
#include "common/readout.h"
#include "platform/errorreport.h"
#include "platform/form.h"
#include "platform/sceneview.h"
#include "platform/shape.h"
#include <QAction>
#include <QGraphicsScene>
#include <QInputDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <algorithm>

void FaultExercise::addItems(QMenu *menu)
{
    m_newFault = menu->addAction(QString());
    m_newFault->setObjectName(QStringLiteral("mExerciseNewFault"));
    QObject::connect(m_newFault, &QAction::triggered, menu, reported([this] {
                         setFaultNumber(QRandomGenerator::global()->bounded(kFirstFault, kLastFault + 1));
                     }));
    m_faultNumber = menu->addAction(QString());
    m_faultNumber->setObjectName(QStringLiteral("mExerciseFaultNumber"));
    QObject::connect(m_faultNumber, &QAction::triggered, menu, reported([this] { askFaultNumber(); }));
    m_nameMenu = menu->addMenu(QString());
    m_nameMenu->setObjectName(QStringLiteral("mExerciseNameLine"));
    m_showFault = menu->addAction(QString());
    m_showFault->setObjectName(QStringLiteral("mExerciseShowFault"));
    QObject::connect(m_showFault, &QAction::triggered, menu, reported([this] { showFault(); }));
    enableItems(false);
}

void FaultExercise::enableItems(bool enabled)
{
    for (QAction *a : {m_newFault, m_faultNumber, m_nameMenu->menuAction(), m_showFault})
        a->setEnabled(enabled);
}

void FaultExercise::retranslate()
{
    m_newFault->setText(tr("New fault"));
    m_faultNumber->setText(tr("Fault number\u2026"));
    m_nameMenu->setTitle(tr("Name the faulty line"));
    m_showFault->setText(tr("Show the fault"));
}

void FaultExercise::start()
{
    m_running = true;
    enableItems(true);
    fillNameMenu();
    setFaultNumber(QRandomGenerator::global()->bounded(kFirstFault, kLastFault + 1));
}

void FaultExercise::end()
{
    m_running = false;
    delete m_outline;
}

std::optional<QString> FaultExercise::ledState(int led) const
{
    const Cover *cover = m_parts.coverOf(led);
    if (!cover)
        return std::nullopt;
    return cover->high() ? Readout::tr("LED %1, lit") : Readout::tr("LED %1, dark");
}

std::optional<bool> FaultExercise::ledOn(int led) const
{
    const Cover *cover = m_parts.coverOf(led);
    return cover ? std::optional<bool>(cover->high()) : std::nullopt;
}

bool FaultExercise::filter(QObject *watched, QEvent *event)
{
    SceneView *view = m_parts.window->view();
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
    if (net < 0 || net == railNet)
        return false;
    name(net);
    return true;
}

const Part *FaultExercise::outline() const { return m_outline; }

const std::vector<netlist::Stuck> &FaultExercise::candidates()
{
    if (!m_candidatesFound) {
        m_candidatesFound = true;
        m_candidates = faultCandidates(m_parts.sim->netlist(), m_parts.sim->netNames(), m_parts.sim->outputNets());
    }
    return m_candidates;
}

netlist::Stuck FaultExercise::fault() const
{
    const int i = faultIndex(m_number, int(m_candidates.size()));
    return m_running && i >= 0 ? m_candidates[size_t(i)] : netlist::Stuck{};
}

QString FaultExercise::netName(int net) const
{
    return net >= 0 && net < int(m_parts.sim->netNames().size()) ? Readout::shown(m_parts.sim->netName(net))
                                                                 : QString();
}

void FaultExercise::setFaultNumber(int number)
{
    if (!m_running || number < kFirstFault || number > kLastFault)
        return;
    candidates();
    m_number = number;
    m_solved = false;
    delete m_outline;
    m_parts.cover();
    m_parts.sim->setStuck(fault());
    refreshCovers();
    m_parts.setStatus(tr("Fault %1: a line is stuck. Click it, or name it from the menu.").arg(number));
}

void FaultExercise::refreshCovers()
{
    if (!m_running)
        return;
    for (size_t i = 0; i < m_parts.outputs.size(); ++i) {
        const bool high = m_parts.sim->ledHigh(m_parts.outputs[i]);
        Cover *cover = m_parts.covers[i];
        const bool changed = !cover->showsLevel() || cover->high() != high;
        cover->setLevel(high);
        cover->show();
        if (changed)
            m_parts.tellLed(m_parts.outputs[i]);
    }
}

void FaultExercise::askFaultNumber()
{
    bool ok = false;
    const int number = QInputDialog::getInt(m_parts.window, tr("Fault number"),
                                            tr("Fault number (%1 to %2):").arg(kFirstFault).arg(kLastFault), m_number,
                                            kFirstFault, kLastFault, 1, &ok);
    if (ok)
        setFaultNumber(number);
}

void FaultExercise::fillNameMenu()
{
    if (!m_nameMenu->isEmpty())
        return;
    const int railNet =
        m_parts.sim->netlist().rail >= 0 ? m_parts.sim->netlist().net[size_t(m_parts.sim->netlist().rail)] : -1;
    std::vector<int> nets;
    for (int net = 0; net < m_parts.sim->netlist().netCount; ++net)
        if (net != railNet)
            nets.push_back(net);
    std::stable_sort(nets.begin(), nets.end(),
                     [this](int a, int b) { return m_parts.sim->netName(a) < m_parts.sim->netName(b); });
    for (int net : nets)
        QObject::connect(m_nameMenu->addAction(netName(net)), &QAction::triggered, m_nameMenu,
                         reported([this, net] { name(net); }));
}

void FaultExercise::name(int net)
{
    if (!m_running || m_solved || net < 0)
        return;
    const netlist::Stuck f = fault();
    const bool right = net == f.net;
    const QString tally = m_parts.score(int(right), 1);
    if (right) {
        m_solved = true;
        m_parts.setStatus(
            tr("Right: %1 was stuck at %2 (fault %3).").arg(netName(f.net)).arg(int(f.level)).arg(m_number)
            + QLatin1Char(' ') + tally);
    } else {
        m_parts.setStatus(tr("Not %1: that line is sound.").arg(netName(net)) + QLatin1Char(' ') + tally);
    }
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
    for (size_t i = 0; i < m_parts.sim->netlist().nodes.size(); ++i) {
        if (m_parts.sim->netlist().net[i] != f.net)
            continue;
        const netlist::Node &node = m_parts.sim->netlist().nodes[i];
        if (node.kind == netlist::Node::Wire)
            pieces.push_back(d.wires[size_t(node.index)].rect);
        else if (node.kind == netlist::Node::Contact)
            pieces.push_back(d.contacts[size_t(node.index)].rect);
    }
    for (const netlist::Disc &dot : d.dots)
        if (netlist::netAt(m_parts.sim->netlist(), dot.centre(), 0) == f.net)
            pieces.push_back(dot.rect);
    delete m_outline;
    m_outline = new NetOutline(pieces);
    m_parts.window->view()->scene()->addItem(m_outline);
    m_solved = true;
    m_parts.setStatus(
        tr("The fault: %1 was stuck at %2 (fault %3).").arg(netName(f.net)).arg(int(f.level)).arg(m_number));
}

int FaultExercise::netAt(QPointF scenePos) const
{
    const QPointF p = scenePos;
    const int net = netlist::netAt(m_parts.sim->netlist(), p, netlist::kReach);
    if (net >= 0)
        return net;
    const netlist::Netlist &n = m_parts.sim->netlist();
    for (const netlist::Gate &g : n.gates)
        if (g.output >= 0 && n.drawing.gates[size_t(g.drawing)].rect.contains(p))
            return n.net[size_t(g.output)];
    for (int l : m_parts.outputs)
        if (QLineF(p, n.drawing.leds[size_t(l)].disc.centre()).length()
            <= n.drawing.leds[size_t(l)].disc.rect.width() / 2)
            return n.net[size_t(n.ledNodes[size_t(l)])];
    return -1;
}
