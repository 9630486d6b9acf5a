// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/netlist.h"
#include "platform/form.h"
#include "platform/gates.h"
#include "platform/picture.h"
#include "platform/sceneview.h"
#include "platform/shape.h"
#include "platform/statictext.h"
#include <QGraphicsScene>
#include <QLineF>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <set>

namespace netlist {

namespace {

// How far apart two drawn things may be and still meet, in pixels. Bars are 3 px thick, so a
// point within half a bar of a centre line is on it.
constexpr double kTouch = 1.5;     // a bar end on another bar or a contact
// A bar's end lies half a thickness, 1.5 px, past the centre line of the bar it turns into, so a
// proper bend measures 1.5 here. The rest of the 3 px is slack for drawing that is slightly off.
constexpr double kEndZone = 3.0;   // a meeting this close to a bar's end is at that end
constexpr double kDotReach = 4.5;  // a dot's centre this close to a meeting covers it
constexpr double kPinReach = 4.0;  // a wire end this close to a pin centre meets it
constexpr double kLedReach = 2.0;  // beyond the LED's radius
constexpr double kNameReach = 6.0; // a wire end this close to a line name runs on to it

QRectF grown(const QRectF &r, double by) { return r.adjusted(-by, -by, by, by); }

QString at(QPointF p) { return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()); }

// Reach is tested on each axis apart, so the zone is a square: points 4 px apart in both x and y
// are near at a reach of 4, though 5.7 px apart in a straight line.
bool near(QPointF a, QPointF b, double reach)
{
    return std::abs(a.x() - b.x()) <= reach && std::abs(a.y() - b.y()) <= reach;
}

// A union-find over the numbers 0 to n-1. Two numbers are in one set exactly when find() gives the
// same root. Roots change as sets join, so a root kept from before a join() may be stale. Numbers
// are not range-checked.
class Sets
{
public:
    explicit Sets(size_t n) : m_parent(n) { std::iota(m_parent.begin(), m_parent.end(), 0); }
    int find(int i)
    {
        // Each step also points the element at its grandparent, which shortens the chain for later
        // lookups without changing which set it is in.
        while (m_parent[size_t(i)] != i)
            i = m_parent[size_t(i)] = m_parent[size_t(m_parent[size_t(i)])];
        return i;
    }
    // The root of a's set is hung under the root of b's. If both are already in one set, the root
    // is pointed at itself and nothing changes.
    void join(int a, int b) { m_parent[size_t(find(a))] = find(b); }

private:
    std::vector<int> m_parent;
};

// Whether p, on the bar's centre line, lies at one of its ends.
bool atEnd(const Bar &bar, QPointF p)
{
    // Only the coordinate along the bar counts. For a horizontal bar from x = 10 to 50, a point at
    // x = 12 is 2 px from the left end and so at it, while x = 20 is not. A point up to 3 px
    // beyond the end counts too.
    const double s = bar.horizontal ? p.x() : p.y();
    const double lo = bar.horizontal ? bar.rect.left() : bar.rect.top();
    const double hi = bar.horizontal ? bar.rect.right() : bar.rect.bottom();
    return std::min(std::abs(s - lo), std::abs(s - hi)) <= kEndZone;
}

// Reads the gate's symbol, so it may be called only for gates that have one. The callers get here
// through a pin node or an output, and addNodes() makes those only for gates with a symbol.
QString gateLabel(const Netlist &n, const Gate &g)
{
    const Drawing::Gate &d = n.drawing.gates[size_t(g.drawing)];
    return QStringLiteral("%1 (%2)").arg(d.name, QLatin1String(d.symbol->name));
}

} // namespace

// End 0 is the left or top one, and any other value the right or bottom one. joinEnds() relies on
// this numbering for the supply rail.
QPointF Bar::end(int which) const
{
    const QPointF c = rect.center();
    if (horizontal)
        return {which == 0 ? rect.left() : rect.right(), c.y()};
    return {c.x(), which == 0 ? rect.top() : rect.bottom()};
}

// Turns the subscript digits U+2080 to U+2089 into ordinary ones, so "A₁" becomes "A1". Line
// names, headings and cells all pass through here, which is what lets them be compared as equal
// strings.
QString plainName(const QString &caption)
{
    QString s = caption.trimmed();
    for (int d = 0; d <= 9; ++d)
        s.replace(QChar(0x2080 + d), QChar('0' + d));
    return s;
}

bool isLit(const Shape *shape) { return shape->brushStyle() == Qt::SolidPattern; }

// Parts are read in stacking order, lowest first, and the lists keep that order; where a later
// step takes the first or last match, it depends on it. A window that is not a Form yields a
// drawing with only its class name.
Drawing extract(const QWidget *window)
{
    Drawing d;
    d.window = QString::fromLatin1(window->metaObject()->className());
    const auto *form = qobject_cast<const Form *>(window);
    if (!form)
        return d;
    for (QGraphicsItem *item : form->view()->scene()->items(Qt::AscendingOrder)) {
        // Scene items that are not Parts give null here, since qobject_cast passes a null object
        // through, and are skipped like hidden ones.
        auto *w = qobject_cast<Part *>(item->toGraphicsObject());
        if (!w || !w->isVisible())
            continue; // a hidden part is not drawn
        const QRectF rect(w->geometry());
        const QString name = w->objectName();
        auto *shape = qobject_cast<Shape *>(w);
        // Besides returning the name, this records the caption's rectangle in lineNames, so that
        // joinEnds() accepts a wire that stops at the caption. A null text gives an empty name and
        // records nothing.
        auto nameOf = [&d](const StaticText *text) {
            if (!text)
                return QString();
            d.lineNames.push_back(QRectF(text->geometry()));
            return plainName(text->caption());
        };
        switch (w->partKind()) {
        case PartKind::Wire: {
            const WireLinks *links = w->links<WireLinks>();
            // The orientation comes from the height alone, so a 3 x 3 px piece counts as
            // horizontal.
            d.wires.push_back({name, rect, rect.height() <= 3, shape, links && links->rail});
            break;
        }
        case PartKind::Dot: d.dots.push_back({name, rect, shape}); break;
        case PartKind::Contact: d.contacts.push_back({name, rect, shape}); break;
        case PartKind::Bubble: d.bubbles.push_back({name, rect, shape}); break;
        case PartKind::Led: {
            const LedLinks *links = w->links<LedLinks>();
            d.leds.push_back({{name, rect, shape}, shape, nameOf(links ? links->lineName : nullptr)});
            break;
        }
        case PartKind::Gate: {
            const GateLinks *links = w->links<GateLinks>();
            // A gate without links is kept with a null symbol. addNodes() reports it, and the
            // steps that use pins pass over it.
            d.gates.push_back({name, rect, links ? &gateSymbol(links->gate) : nullptr});
            break;
        }
        case PartKind::Blade: d.blades.push_back({name, rect, w}); break;
        case PartKind::ClickTarget: {
            const TargetLinks *links = w->links<TargetLinks>();
            // Called only for its side effect of recording the caption's place; the name itself is
            // not used.
            nameOf(links ? links->lineName : nullptr);
            d.targets.push_back({name, rect, qobject_cast<Picture *>(w)});
            break;
        }
        case PartKind::Text:
        case PartKind::Label:
            if (auto *t = qobject_cast<StaticText *>(w))
                d.texts.push_back({name, rect, t->caption(), w});
            break;
        case PartKind::Panel: d.panels.push_back({rect, w}); break;
        default: break;
        }
    }
    // Headings and cells come from the table object and not from the scene walk. The order of the
    // headings becomes the order of the truth table's columns, and through that the order of the
    // inputs.
    if (const TableParts *table = form->view()->table()) {
        auto texts = [](const std::vector<Part *> &parts, std::vector<Text> &to) {
            for (Part *p : parts)
                if (auto *t = qobject_cast<StaticText *>(p); t && t->isVisible())
                    to.push_back({t->objectName(), QRectF(t->geometry()), t->caption(), t});
        };
        texts(table->headings(), d.headings);
        texts(table->bodyLabels(), d.cells);
    }
    return d;
}

// Takes an index into the drawing's LEDs, not a node number. The result is empty for an LED with
// no line name.
QString Netlist::ledName(int led) const { return drawing.leds[size_t(led)].line; }

// Takes a node number. Gate inputs are counted from 1 in the text, so pin 0 reads "input 1 of".
QString Netlist::describe(int node) const
{
    const Node &n = nodes[size_t(node)];
    switch (n.kind) {
    case Node::Wire: return drawing.wires[size_t(n.index)].name;
    case Node::Contact: return QStringLiteral("contact ") + drawing.contacts[size_t(n.index)].name;
    case Node::Led: return QStringLiteral("LED ") + drawing.leds[size_t(n.index)].disc.name;
    case Node::GateInput:
        return QStringLiteral("input %1 of %2").arg(n.pin + 1).arg(gateLabel(*this, gates[size_t(n.index)]));
    case Node::GateOutput: return QStringLiteral("output of ") + gateLabel(*this, gates[size_t(n.index)]);
    }
    return {};
}

namespace {

// The steps that join a drawing's parts into nets, each with what the later ones read.
struct Building
{
    // Holds references into the netlist, so it must not outlive it, and faults found by any step
    // land directly in the result. The steps share state and must run in the order that build()
    // calls them.
    explicit Building(Netlist &netlist) : n(netlist), d(netlist.drawing), faults(netlist.faults) {}

    void addNodes();
    void checkBars();
    void joinBars();
    void joinEnds();
    void joinPins();
    void findRail();
    void findSwitches();
    void numberNets();
    void findSources();
    void nameSwitchedLines();
    void orderInputs();
    void checkBubbles();

    Netlist &n;
    const Drawing &d;
    QStringList &faults;
    // Node numbers run through wires, contacts, LEDs and then gate pins. With 5 wires and 3
    // contacts, wire 2 is node 2, contact 1 is node 6 and the first LED is node 8.
    int firstContact = 0, firstLed = 0;
    Sets sets{0};
    // Filled by joinEnds(), then read by joinPins() to join the wires and by findSources() to tell
    // which pins have a wire at all.
    std::map<int, std::vector<int>> pinWires; // pin node -> wires that end on it
};

// Every wire, contact and LED is a node, and every pin of a gate.
void Building::addNodes()
{
    // Wires must come first: joinBars(), joinEnds() and netAt() use a wire's index directly as its
    // node number.
    for (size_t i = 0; i < d.wires.size(); ++i)
        n.nodes.push_back({Node::Wire, int(i)});
    firstContact = int(n.nodes.size());
    for (size_t i = 0; i < d.contacts.size(); ++i)
        n.nodes.push_back({Node::Contact, int(i)});
    firstLed = int(n.nodes.size());
    for (size_t i = 0; i < d.leds.size(); ++i) {
        n.ledNodes.push_back(int(n.nodes.size()));
        n.nodes.push_back({Node::Led, int(i)});
    }
    for (size_t g = 0; g < d.gates.size(); ++g) {
        Gate gate;
        gate.drawing = int(g);
        if (!d.gates[g].symbol) {
            faults << QStringLiteral("Gate picture %1 names no known gate.").arg(d.gates[g].name);
            // The gate is added even without pins, so that an index into the netlist's gates is
            // also the index into the drawing's gates.
            n.gates.push_back(gate);
            continue;
        }
        for (size_t p = 0; p < d.gates[g].symbol->inputs.size(); ++p) {
            gate.inputs.push_back(int(n.nodes.size()));
            n.nodes.push_back({Node::GateInput, int(g), int(p)});
        }
        gate.output = int(n.nodes.size());
        n.nodes.push_back({Node::GateOutput, int(g)});
        n.gates.push_back(gate);
    }
    // The sets can be sized only now that all nodes are counted. From here on no node may be
    // added, or its number would lie outside them.
    sets = Sets(n.nodes.size());
}

// Every wire is drawn as a 3 px bar.
void Building::checkBars()
{
    // A bar of another thickness is only reported. It still takes part in the later steps, with
    // its centre line as the place where it meets others.
    for (const Bar &b : d.wires)
        if (b.rect.width() != 3 && b.rect.height() != 3)
            faults << QStringLiteral("Wire %1 at %2 is %3 x %4, not a 3 px bar.")
                          .arg(b.name, at(b.rect.topLeft()))
                          .arg(b.rect.width())
                          .arg(b.rect.height());
}

// Bars joined with bars: bends, pieces of one line, and branches under a junction dot.
void Building::joinBars()
{
    // Bars with bars: bends and overlaps join; a bar ending on another joins only under a dot.
    std::vector<bool> dotUsed(d.dots.size(), false);
    // Gives the first dot whose centre is within reach of the point, or -1.
    auto dotAt = [&](QPointF p) {
        for (size_t k = 0; k < d.dots.size(); ++k)
            if (near(d.dots[k].centre(), p, kDotReach))
                return int(k);
        return -1;
    };
    for (size_t i = 0; i < d.wires.size(); ++i) {
        for (size_t j = i + 1; j < d.wires.size(); ++j) {
            const Bar &a = d.wires[i], &b = d.wires[j];
            // QRectF::intersects() wants a real overlap, so bars that merely share an edge would
            // be missed without growing one of them by 1 px.
            if (!grown(a.rect, 1).intersects(b.rect))
                continue;
            // Parallel bars are one line only if their centre lines are at most 1 px apart. Two
            // that overlap but are 2 px off stay separate, and no fault is noted.
            if (a.horizontal == b.horizontal) {
                const double off = a.horizontal ? a.rect.center().y() - b.rect.center().y()
                                                : a.rect.center().x() - b.rect.center().x();
                if (std::abs(off) <= 1)
                    sets.join(int(i), int(j)); // one line drawn in pieces
                continue;
            }
            const Bar &h = a.horizontal ? a : b, &v = a.horizontal ? b : a;
            // The point where the two centre lines cross. With h over x 10 to 50, y 20 to 23 and v
            // over x 47 to 50, y 20 to 60, it is (48.5, 21.5). That is 1.5 px from an end of both
            // bars, so they form a bend.
            const QPointF p(v.rect.center().x(), h.rect.center().y());
            const bool hEnd = atEnd(h, p), vEnd = atEnd(v, p);
            if (hEnd && vEnd) {
                sets.join(int(i), int(j)); // a bend
                continue;
            }
            // Reached only when at least one bar runs on past the point. A dot that covers nothing
            // but a bend is therefore not marked as used and is reported below.
            const int dot = dotAt(p);
            if (dot >= 0) {
                dotUsed[size_t(dot)] = true;
                sets.join(int(i), int(j));
            } else if (hEnd || vEnd) {
                // The stem is the bar that stops here and the other runs through. They are left
                // unjoined, so the fault also shows up as two separate nets.
                const Bar &stem = hEnd ? h : v, &other = hEnd ? v : h;
                faults << QStringLiteral("%1 ends on %2 at %3 with no junction dot.").arg(stem.name, other.name, at(p));
            }
            // Neither end, no dot: a crossing, not connected.
        }
    }
    for (size_t k = 0; k < d.dots.size(); ++k)
        if (!dotUsed[k])
            faults << QStringLiteral("Junction dot %1 at %2 sits on no branching.")
                          .arg(d.dots[k].name, at(d.dots[k].rect.topLeft()));
}

// Bar ends joined with contacts, LEDs and gate pins.
void Building::joinEnds()
{
    // Bar ends on contacts, LEDs, gate pins and line names; every end must lead somewhere.
    for (size_t i = 0; i < d.wires.size(); ++i) {
        const Bar &a = d.wires[i];
        // This tests the whole bar and not just its ends, so an LED drawn midway along a line
        // joins it. The LED's centre may lie up to 2 px outside the bar.
        for (size_t l = 0; l < d.leds.size(); ++l)
            if (grown(a.rect, kLedReach).contains(d.leds[l].disc.centre()))
                sets.join(int(i), firstLed + int(l)); // the line runs under the LED
        for (int e = 0; e < 2; ++e) {
            const QPointF p = a.end(e);
            bool leads = false;
            // Touching another wire only proves that the end leads somewhere. Whether the two
            // connect was settled in joinBars(), and a stem without a dot has been reported there
            // already.
            for (size_t j = 0; j < d.wires.size(); ++j)
                if (j != i && grown(d.wires[j].rect, kTouch).contains(p))
                    leads = true;
            for (size_t c = 0; c < d.contacts.size(); ++c)
                if (grown(d.contacts[c].rect, kTouch).contains(p)) {
                    sets.join(int(i), firstContact + int(c));
                    leads = true;
                }
            for (size_t l = 0; l < d.leds.size(); ++l) {
                const QPointF c = d.leds[l].disc.centre();
                // The reach is a true circle here: for an LED 12 px wide, an end up to 6 + 2 = 8
                // px from its centre meets it.
                if (std::hypot(p.x() - c.x(), p.y() - c.y()) <= d.leds[l].disc.rect.width() / 2 + kLedReach) {
                    sets.join(int(i), firstLed + int(l));
                    leads = true;
                }
            }
            for (const Gate &g : n.gates) {
                const Drawing::Gate &dg = d.gates[size_t(g.drawing)];
                if (!dg.symbol)
                    continue;
                // The symbol gives pin positions as offsets from the gate's top left corner. The
                // wire is only noted for the pin, because joining it now would hide from
                // joinPins() that separate nets meet there.
                for (size_t k = 0; k < g.inputs.size(); ++k)
                    if (near(p, dg.rect.topLeft() + dg.symbol->inputs[k], kPinReach)) {
                        pinWires[g.inputs[k]].push_back(int(i));
                        leads = true;
                    }
                if (near(p, dg.rect.topLeft() + dg.symbol->output, kPinReach)) {
                    pinWires[g.output].push_back(int(i));
                    leads = true;
                }
            }
            // End 1 is the right or bottom end, so the rail's other end must still meet something.
            if (a.rail && e == 1)
                leads = true; // down into the supply, at its label
            for (const QRectF &lineName : d.lineNames)
                if (grown(lineName, kNameReach).contains(p))
                    leads = true;
            if (!leads)
                faults << QStringLiteral("%1 ends at %2 and leads nowhere.").arg(a.name, at(p));
        }
    }
}

// Each gate pin joined with the wires that end on it.
void Building::joinPins()
{
    // A pin takes one net: before the pins join their wires, see how many nets reach each.
    for (const Gate &g : n.gates) {
        // A gate without a symbol adds no pins to this list and so causes no messages here.
        std::vector<int> pins = g.inputs;
        if (g.output >= 0)
            pins.push_back(g.output);
        for (int pin : pins) {
            const std::vector<int> &wires = pinWires[pin];
            // Counting set roots and not wires means that two wires already connected elsewhere
            // count as one net.
            std::set<int> nets;
            for (int w : wires)
                nets.insert(sets.find(w));
            if (wires.empty())
                faults << QStringLiteral("No wire meets %1.").arg(n.describe(pin));
            else if (nets.size() > 1) {
                QStringList names;
                for (int w : wires)
                    names << d.wires[size_t(w)].name;
                faults << QStringLiteral("%1 is driven by %2 nets (%3).")
                              .arg(n.describe(pin))
                              .arg(nets.size())
                              .arg(names.join(QStringLiteral(", ")));
            }
            // The wires are joined even after a fault. From then on they are one net, so a later
            // pin that the same two nets reach is not reported again.
            for (int w : wires)
                sets.join(w, pin);
        }
    }
}

// The wire the builder marks as the supply rail.
void Building::findRail()
{
    // If several wires are marked, the last one becomes the rail. The value is a wire index and so
    // also a node number.
    for (size_t i = 0; i < d.wires.size(); ++i)
        if (d.wires[i].rail)
            n.rail = int(i);
    if (n.rail < 0)
        faults << QStringLiteral("No wire is marked as the supply rail.");
}

// The switches: a blade over two contacts.
void Building::findSwitches()
{
    // Switches: a blade over two contacts, with a click target over it.
    for (size_t b = 0; b < d.blades.size(); ++b) {
        const QRectF blade = d.blades[b].rect;
        Switch s;
        s.name = d.blades[b].name;
        s.blade = int(b);
        std::vector<int> under;
        for (size_t c = 0; c < d.contacts.size(); ++c) {
            const QPointF cc = d.contacts[c].centre();
            // The window hangs from the blade's top edge, so the blade's height does not matter.
            // For a blade from x = 100 to 140 with its top at 50, a contact's centre must lie
            // within x 92 to 148 and y 46 to 80.
            if (cc.x() >= blade.left() - 8 && cc.x() <= blade.right() + 8 && cc.y() >= blade.top() - 4
                && cc.y() <= blade.top() + 30)
                under.push_back(int(c));
        }
        // Such a blade gives no switch, so indices into the switches and the blades can differ;
        // s.blade keeps the link between them.
        if (under.size() != 2) {
            faults << QStringLiteral("Switch blade %1 lies over %2 contacts, not 2.").arg(s.name).arg(under.size());
            continue;
        }
        // Left and right have fixed roles later on: the right contact is the line that the switch
        // makes, and evaluate() joins it to the left one when the switch is closed.
        std::sort(under.begin(), under.end(), [&](int x, int y) {
            return d.contacts[size_t(x)].centre().x() < d.contacts[size_t(y)].centre().x();
        });
        s.left = firstContact + under[0];
        s.right = firstContact + under[1];
        // If several targets cover the blade's centre, the last one is kept.
        for (size_t t = 0; t < d.targets.size(); ++t)
            if (d.targets[t].rect.contains(blade.center()))
                s.target = int(t);
        if (s.target < 0)
            faults << QStringLiteral("No click target lies over switch %1.").arg(s.name);
        n.switches.push_back(s);
    }
}

// The nets, numbered, with every switch open.
void Building::numberNets()
{
    // Static nets, numbered.
    std::map<int, int> number;
    n.net.resize(n.nodes.size());
    // Turns set roots into numbers without gaps, in order of first appearance: roots 4, 4, 7
    // become nets 0, 0, 1. try_emplace leaves a known root's number alone. All joins must be done
    // by now, since later steps read n.net and not the sets.
    for (size_t i = 0; i < n.nodes.size(); ++i) {
        const int root = sets.find(int(i));
        auto it = number.try_emplace(root, int(number.size())).first;
        n.net[i] = it->second;
    }
    n.netCount = int(number.size());
}

// What drives each net: the rail, a switch, a gate; a data LED where nothing does.
void Building::findSources()
{
    // With every switch closed: which nets something could drive.
    Sets reach(size_t(n.netCount));
    // These sets are over net numbers, not nodes, and are separate from the static nets, which
    // stay as they are with the switches open.
    for (const Switch &s : n.switches)
        reach.join(n.net[size_t(s.left)], n.net[size_t(s.right)]);
    std::set<int> driven, gateDriven;
    if (n.rail >= 0)
        driven.insert(reach.find(n.net[size_t(n.rail)]));
    // Keyed by the static net and not by its reach root, so two outputs that would meet only
    // through a closed switch are not reported as driving each other.
    std::map<int, std::vector<int>> outputsOnNet;
    for (size_t g = 0; g < n.gates.size(); ++g)
        if (n.gates[g].output >= 0) {
            const int r = reach.find(n.net[size_t(n.gates[g].output)]);
            driven.insert(r);
            gateDriven.insert(r);
            outputsOnNet[n.net[size_t(n.gates[g].output)]].push_back(int(g));
        }
    for (const auto &[net, gs] : outputsOnNet)
        if (gs.size() > 1) {
            QStringList names;
            for (int g : gs)
                names << gateLabel(n, n.gates[size_t(g)]);
            faults << QStringLiteral("Gate outputs drive each other: %1.").arg(names.join(QStringLiteral(", ")));
        }
    // A data input is an LED on a line that no switch feeds and nothing else drives.
    std::set<int> switched;
    // Lines behind a switch are kept apart from the driven ones, so an LED there does not count as
    // a data input even when the switch's left contact reaches no rail.
    for (const Switch &s : n.switches)
        switched.insert(reach.find(n.net[size_t(s.right)]));
    for (size_t l = 0; l < d.leds.size(); ++l) {
        const int r = reach.find(n.net[size_t(n.ledNodes[l])]);
        // One entry is pushed per LED, so this list runs parallel to the drawing's LEDs and to
        // ledNodes.
        n.ledIsSource.push_back(!driven.contains(r) && !switched.contains(r));
    }
    std::set<int> sourceNets;
    for (size_t l = 0; l < d.leds.size(); ++l)
        if (n.ledIsSource[l])
            sourceNets.insert(reach.find(n.net[size_t(n.ledNodes[l])]));
    for (const Gate &g : n.gates)
        for (int pin : g.inputs) {
            const int r = reach.find(n.net[size_t(pin)]);
            // Pins without a wire are left out because joinPins() has already reported them.
            if (!pinWires[pin].empty() && !driven.contains(r) && !sourceNets.contains(r))
                faults << QStringLiteral("Nothing drives %1: its net reaches no rail, switch, data LED or gate output.")
                              .arg(n.describe(pin));
        }
}

// The line each switch makes.
void Building::nameSwitchedLines()
{
    // The line each switch makes: the nearest LED it feeds.
    for (Switch &s : n.switches) {
        // s.right is a node number, so the contact behind it is found through the node's index.
        const QPointF from = d.contacts[size_t(n.nodes[size_t(s.right)].index)].centre();
        double best = 1e9;
        for (size_t l = 0; l < d.leds.size(); ++l) {
            const double far = QLineF(from, d.leds[l].disc.centre()).length();
            // Only LEDs on the line's own static net count, not those beyond a gate or another
            // switch. At equal distance the first LED wins, because the comparison is strict.
            if (n.net[size_t(n.ledNodes[l])] == n.net[size_t(s.right)] && far < best) {
                best = far;
                s.line = n.ledName(int(l));
                s.led = int(l);
            }
        }
        // Without an LED, or with one that has no line name, the switch goes by its blade's name.
        if (s.line.isEmpty())
            s.line = s.name;
    }
}

// The inputs in their order.
void Building::orderInputs()
{
    // The inputs: those the truth table heads, in its order, then the data lines from the top
    // and any other switch from the top.
    std::vector<Input> rest;
    // A switch enters as its right contact, the line it feeds, and a data LED as its own node with
    // -1 for the switch. evaluate() tells the two kinds apart by that value.
    for (size_t i = 0; i < n.switches.size(); ++i)
        rest.push_back({n.switches[i].line, n.switches[i].right, int(i), n.switches[i].led});
    for (size_t l = 0; l < d.leds.size(); ++l)
        if (n.ledIsSource[l])
            rest.push_back({n.ledName(int(l)), n.ledNodes[l], -1, int(l)});
    // Headings that match no input, such as those of outputs, are passed over. A matched input is
    // moved out of rest, so it cannot be listed twice, and the loop must stop right after erase()
    // because the iterator is no longer valid.
    for (const TruthTable::Column &c : readTruthTable(d).columns)
        for (auto it = rest.begin(); it != rest.end(); ++it)
            if (it->line == c.name) {
                n.inputs.push_back(*it);
                rest.erase(it);
                break;
            }
    // An input without an LED can only be a switch, so its node is a contact and the index may be
    // used for d.contacts.
    auto top = [&](const Input &in) {
        return in.led >= 0 ? d.leds[size_t(in.led)].disc.rect.top()
                           : d.contacts[size_t(n.nodes[size_t(in.node)].index)].rect.top();
    };
    // A stable sort keeps inputs with the same top in the order they were added.
    std::stable_sort(rest.begin(), rest.end(), [&](const Input &a, const Input &b) {
        if ((a.sw < 0) != (b.sw < 0))
            return a.sw < 0; // data lines first
        return top(a) < top(b);
    });
    n.inputs.insert(n.inputs.end(), rest.begin(), rest.end());
}

// The inversion bubbles.
void Building::checkBubbles()
{
    // Inversion bubbles sit on inverter outputs, and every inverter has one.
    std::vector<bool> hasBubble(d.gates.size(), false);
    for (const Disc &bubble : d.bubbles) {
        bool on = false;
        for (size_t g = 0; g < d.gates.size(); ++g) {
            const Drawing::Gate &dg = d.gates[g];
            if (!dg.symbol || dg.symbol->function != GateFunction::Not || !grown(dg.rect, 2).contains(bubble.rect))
                continue;
            const QPointF c = bubble.centre();
            // Both pins are measured from the gate's corner, and the bubble belongs to the output
            // only if it is strictly closer to it than to the input.
            const QPointF in = dg.rect.topLeft() + dg.symbol->inputs[0], out = dg.rect.topLeft() + dg.symbol->output;
            if (QLineF(c, out).length() < QLineF(c, in).length()) {
                on = true;
                hasBubble[g] = true;
            }
        }
        if (!on)
            faults << QStringLiteral("Inversion bubble %1 at %2 is on no inverter's output.")
                          .arg(bubble.name, at(bubble.rect.topLeft()));
    }
    for (size_t g = 0; g < d.gates.size(); ++g)
        if (d.gates[g].symbol && d.gates[g].symbol->function == GateFunction::Not && !hasBubble[g])
            faults << QStringLiteral("Inverter %1 has no inversion bubble.").arg(d.gates[g].name);
}

} // namespace

// The order matters. The joining steps need the nodes, and the pins need the wires that joinEnds()
// noted. Numbering must follow the last join. Sources need nets and switches, and orderInputs()
// needs both the data LEDs and the names of the switched lines. Faults do not stop the build; they
// are collected in the result.
Netlist build(const Drawing &drawing)
{
    Netlist n;
    n.drawing = drawing;
    Building b(n);
    b.addNodes();
    b.checkBars();
    b.joinBars();
    b.joinEnds();
    b.joinPins();
    b.findRail();
    b.findSwitches();
    b.numberNets();
    b.findSources();
    b.nameSwitchedLines();
    b.orderInputs();
    b.checkBubbles();
    return n;
}

// Uses the blade part's present geometry but the contacts' places from when the drawing was
// extracted. The part must therefore still exist, and contacts moved since then are not noticed.
bool isClosed(const Netlist &n, const Switch &s)
{
    // Read the blade where it is drawn now: closed, it lies on both contacts.
    const QRectF r = grown(QRectF(n.drawing.blades[size_t(s.blade)].part->geometry()), 1);
    return r.intersects(n.drawing.contacts[size_t(n.nodes[size_t(s.left)].index)].rect)
           && r.intersects(n.drawing.contacts[size_t(n.nodes[size_t(s.right)].index)].rect);
}

// Closed switches first merge static nets into live ones, then each live net's level is worked out
// from what drives it. Levels are matched to n.inputs by position, and missing ones count as Low.
// The netlist is not changed, and faults may be null.
Levels evaluate(const Netlist &n, const InputLevels &inputs, Stuck stuck, QStringList *faults)
{
    Levels lv;
    Sets live(size_t(n.netCount));
    std::vector<int> sourceNode(size_t(n.netCount), -1); // static net -> the input that drives it
    for (size_t i = 0; i < n.inputs.size(); ++i) {
        const Input &in = n.inputs[i];
        const bool high = i < inputs.size() && inputs[i];
        if (in.sw >= 0) {
            // A stuck line keeps its level where a closed switch would join it to the rail; the
            // rail and the other lines it feeds stay sound.
            const int left = n.net[size_t(n.switches[size_t(in.sw)].left)], line = n.net[size_t(in.node)];
            if (high && left != stuck.net && line != stuck.net)
                live.join(left, line);
        } else {
            sourceNode[size_t(n.net[size_t(in.node)])] = int(i);
        }
    }
    // Each static net maps to the number that stands for its live net. Levels are stored only
    // under that number and the other entries stay -1, so a level must be looked up through netOf.
    lv.netOf.resize(size_t(n.netCount));
    for (int i = 0; i < n.netCount; ++i)
        lv.netOf[size_t(i)] = live.find(i);
    lv.level.assign(size_t(n.netCount), -1);

    std::vector<int> gateOn(size_t(n.netCount), -1), sourceOn(size_t(n.netCount), -1);
    for (size_t g = 0; g < n.gates.size(); ++g)
        if (n.gates[g].output >= 0)
            gateOn[size_t(lv.netOf[size_t(n.net[size_t(n.gates[g].output)])])] = int(g);
    for (int i = 0; i < n.netCount; ++i)
        if (sourceNode[size_t(i)] >= 0)
            sourceOn[size_t(lv.netOf[size_t(i)])] = sourceNode[size_t(i)];
    // A stuck net outside the valid range becomes -1, which equals no net, so nothing is held.
    const int stuckNet = stuck.net >= 0 && stuck.net < n.netCount ? lv.netOf[size_t(stuck.net)] : -1;
    const int railNet = n.rail >= 0 ? lv.netOf[size_t(n.net[size_t(n.rail)])] : -1;

    std::vector<bool> visiting(size_t(n.netCount), false);
    // Works backwards from a net through its gate to the inputs, storing results so that a net is
    // computed once. The order of the tests decides what wins: a stuck level over the rail, the
    // rail over a gate, a gate over a data input.
    std::function<int(int)> level = [&](int net) -> int {
        if (lv.level[size_t(net)] >= 0)
            return lv.level[size_t(net)];
        // Meeting a net again while it is still being worked out means that it depends on itself.
        // Taking 0 ends the recursion, so levels around a loop depend on which net was asked
        // first. The message can be added more than once.
        if (visiting[size_t(net)]) {
            if (faults)
                faults->append(QStringLiteral("The gates form a loop."));
            return 0;
        }
        visiting[size_t(net)] = true;
        int v = 0; // a line that nothing drives is Low, as an open switch leaves it
        if (net == stuckNet) {
            v = stuck.level;
        } else if (net == railNet) {
            v = 1;
        } else if (gateOn[size_t(net)] >= 0) {
            const Gate &g = n.gates[size_t(gateOn[size_t(net)])];
            const GateFunction f = n.drawing.gates[size_t(g.drawing)].symbol->function;
            // The start value must not affect the result: 1 for And, 0 for the others. An And with
            // inputs 1 and 0 goes 1, 1, 0. Not is handled as an Or of its input that is inverted
            // at the end, so input 1 gives 1 and then 0.
            v = f == GateFunction::And ? 1 : 0;
            for (int pin : g.inputs) {
                const int in = level(lv.netOf[size_t(n.net[size_t(pin)])]);
                if (f == GateFunction::And)
                    v &= in;
                else
                    v |= in;
            }
            if (f == GateFunction::Not)
                v = !v;
        } else if (sourceOn[size_t(net)] >= 0) {
            const size_t in = size_t(sourceOn[size_t(net)]);
            v = in < inputs.size() && inputs[in];
        }
        visiting[size_t(net)] = false;
        lv.level[size_t(net)] = static_cast<signed char>(v);
        // A net is added after the nets it depends on, so outside loops this list runs from the
        // inputs towards the outputs.
        lv.settled.push_back(net);
        return v;
    };
    for (int i = 0; i < n.netCount; ++i)
        level(lv.netOf[size_t(i)]);
    return lv;
}

// Returns a net number, or -1 if nothing is there. LEDs and gate pins are not tested themselves; a
// point on them finds a net only where a wire passes within reach.
int netAt(const Netlist &n, QPointF p, double reach)
{
    const Drawing &d = n.drawing;
    auto onDisc = [&](const Disc &disc) { return QLineF(p, disc.centre()).length() <= disc.rect.width() / 2 + reach; };
    auto wireAt = [&](QPointF q, double by) {
        // Where wires cross, the first in drawing order is taken. The index w works for n.net
        // because wires are the first nodes.
        for (size_t w = 0; w < d.wires.size(); ++w)
            if (grown(d.wires[w].rect, by).contains(q))
                return n.net[w];
        return -1;
    };
    // Contacts and dots first: a wire runs into each.
    for (size_t i = 0; i < n.nodes.size(); ++i)
        if (n.nodes[i].kind == Node::Contact && onDisc(d.contacts[size_t(n.nodes[i].index)]))
            return n.net[i];
    // A dot has no node of its own, so the wire under its centre gives the net. A dot with no wire
    // there is passed over.
    for (const Disc &dot : d.dots)
        if (onDisc(dot))
            if (const int net = wireAt(dot.centre(), 1.5); net >= 0)
                return net;
    return wireAt(p, reach);
}

// The result is indexed by net number. Gate outputs are written first, LED names replace them, and
// the later steps fill only names that are still empty, so their order sets which name wins.
std::vector<QString> netNames(const Netlist &n, const GateTable &gates)
{
    std::vector<QString> names(size_t(n.netCount));
    for (const Gate &g : n.gates) {
        if (g.output < 0)
            continue;
        const QString &gate = n.drawing.gates[size_t(g.drawing)].name;
        for (const GateSignals &entry : gates)
            if (gate == QLatin1String(entry.gate))
                names[size_t(n.net[size_t(g.output)])] = QString::fromUtf8(entry.output);
    }
    // An LED names its line, also where a gate drives it.
    for (size_t l = 0; l < n.ledNodes.size(); ++l)
        names[size_t(n.net[size_t(n.ledNodes[l])])] = n.ledName(int(l));
    auto fill = [&](int node, const QString &name) {
        QString &s = names[size_t(n.net[size_t(node)])];
        if (s.isEmpty())
            s = name;
    };
    for (const Switch &s : n.switches)
        fill(s.right, s.line);
    if (n.rail >= 0)
        fill(n.rail, QStringLiteral("+Vs"));
    // Wires come first among the nodes, so a net still unnamed takes the name of its first wire
    // before that of a contact or pin.
    for (size_t i = 0; i < n.nodes.size(); ++i)
        fill(int(i), n.describe(int(i)));
    return names;
}

// If two inputs share a line name, the later one's level stays. Inputs beyond the end of the
// levels are Low.
std::map<QString, bool> inputLevels(const Netlist &n, const InputLevels &levels)
{
    std::map<QString, bool> inputs;
    for (size_t i = 0; i < n.inputs.size(); ++i)
        inputs[n.inputs[i].line] = i < levels.size() && levels[i];
    return inputs;
}

// The names must come from netNames(), because a name's position there is taken as its net number.
// A name not found gives -1, so the result keeps the same length and order as the gate's written
// inputs.
std::vector<int> writtenInputNets(const GateSignals &gate, const std::vector<QString> &names)
{
    std::vector<int> nets;
    for (const char *input : gate.inputs) {
        const auto it = std::find(names.begin(), names.end(), QString::fromUtf8(input));
        nets.push_back(it == names.end() ? -1 : int(it - names.begin()));
    }
    return nets;
}

// Returns a node number, which must go through n.net to give a net. It is negative when no gate
// has that name.
int gateOutputNode(const Netlist &n, const QString &gate)
{
    for (const Gate &g : n.gates)
        if (n.drawing.gates[size_t(g.drawing)].name == gate)
            return g.output;
    return -1;
}

// Compares plain names, so a heading drawn "A₁" is found as "A1".
int TruthTable::column(const QString &name) const
{
    for (size_t c = 0; c < columns.size(); ++c)
        if (columns[c].name == name)
            return int(c);
    return -1;
}

TruthTable readTruthTable(const Drawing &d)
{
    TruthTable table;
    for (const Text &t : d.headings)
        table.columns.push_back({plainName(t.caption), t.caption.trimmed(), t.rect});
    // Without headings there are no columns to put cells under, so the rest is skipped; the column
    // search below relies on there being at least one.
    if (table.columns.empty())
        return table;

    // The panel that holds the headers holds the table.
    for (const Drawing::Panel &p : d.panels)
        if (p.rect.contains(table.columns.front().rect.center()))
            table.panel = p.rect;
    // If no panel was found, the rectangle is still null and contains no point, so firstPart is
    // left unset.
    for (const Text &t : d.texts)
        if (table.panel.contains(t.rect.center())) {
            table.firstPart = t.part;
            break;
        }

    // Cells: rows by their top, columns by the nearest header.
    std::map<int, TruthTable::Row> rows;
    for (const Text &t : d.cells) {
        // An empty cell is left out of its row, which makes the row shorter than the headings, and
        // presentRow() then does not match it.
        if (t.caption.isEmpty())
            continue;
        const int top = int(t.rect.top());
        // Tops up to 3 px apart share a row: after a cell at 100, one at 102 joins that row, while
        // one at 104 starts its own. The map is sorted by top, so rows come out from the top down.
        int row = top;
        for (const auto &[r, cells] : rows)
            if (std::abs(r - top) <= 3)
                row = r;
        size_t col = 0;
        // With the strict comparison, a cell midway between two headings goes to the one listed
        // first.
        for (size_t c = 1; c < table.columns.size(); ++c)
            if (std::abs(table.columns[c].rect.center().x() - t.rect.center().x())
                < std::abs(table.columns[col].rect.center().x() - t.rect.center().x()))
                col = c;
        TruthTable::Row &r = rows[row];
        // On a duplicate the fault is noted and the later cell replaces the earlier one.
        if (r.cells.contains(col))
            table.faults << QStringLiteral("%1: two cells under %2 in the row at top %3.")
                                .arg(d.window, table.columns[col].name)
                                .arg(row);
        r.top = row;
        r.cells[col] = plainName(t.caption);
        r.rect = r.rect.isNull() ? t.rect : r.rect.united(t.rect);
    }
    for (auto &[top, row] : rows)
        table.rows.push_back(std::move(row));
    return table;
}

// Gives the first row that fits, or -1. With A high and B low, a row with 1 under A and X under B
// fits, whatever stands under the outputs.
int presentRow(const TruthTable &table, const std::map<QString, bool> &inputs)
{
    for (size_t r = 0; r < table.rows.size(); ++r) {
        const TruthTable::Row &row = table.rows[r];
        // Requiring a cell under every heading also guarantees that row.cells.at(c) below finds an
        // entry.
        bool fits = row.cells.size() == table.columns.size();
        for (size_t c = 0; fits && c < table.columns.size(); ++c) {
            const auto in = inputs.find(table.columns[c].name);
            if (in == inputs.end())
                continue; // an output column
            const QString &v = row.cells.at(c);
            fits = v == QLatin1String("X") || v == (in->second ? QLatin1String("1") : QLatin1String("0"));
        }
        if (fits)
            return int(r);
    }
    return -1;
}

// Collects what can affect a net by walking back from it through gates. It uses static nets and so
// does not pass through a switch: a switched line ends the walk and appears as an input. The net
// must be a valid number. All three lists come out in ascending order.
Cone cone(const Netlist &n, int net)
{
    std::vector<bool> met(size_t(n.netCount), false), gateMet(n.gates.size(), false);
    std::vector<int> todo{net};
    met[size_t(net)] = true;
    while (!todo.empty()) {
        const int at = todo.back();
        todo.pop_back();
        for (size_t g = 0; g < n.gates.size(); ++g) {
            const Gate &gate = n.gates[g];
            if (gate.output < 0 || n.net[size_t(gate.output)] != at || gateMet[g])
                continue;
            gateMet[g] = true;
            // Nets already met are not queued again, so the walk ends even when gates form a loop.
            for (int pin : gate.inputs)
                if (const int in = n.net[size_t(pin)]; !met[size_t(in)]) {
                    met[size_t(in)] = true;
                    todo.push_back(in);
                }
        }
    }
    Cone c;
    for (int i = 0; i < n.netCount; ++i)
        if (met[size_t(i)])
            c.nets.push_back(i);
    for (size_t g = 0; g < gateMet.size(); ++g)
        if (gateMet[g])
            c.gates.push_back(int(g));
    for (size_t i = 0; i < n.inputs.size(); ++i)
        if (met[size_t(n.net[size_t(n.inputs[i].node)])])
            c.inputs.push_back(int(i));
    return c;
}

// Flips one input at a time and evaluates the whole netlist again. For an And gate with inputs 1
// and 0, flipping the first leaves 0 and flipping the second gives 1, so only the second is
// sensitive. Inputs for which no level is given are not tried.
std::vector<int> sensitiveInputs(const Netlist &n, int net, const InputLevels &inputs)
{
    const int now = evaluate(n, inputs).ofNet(net);
    std::vector<int> sensitive;
    InputLevels flipped = inputs;
    for (size_t i = 0; i < flipped.size(); ++i) {
        flipped[i] = !flipped[i];
        if (evaluate(n, flipped).ofNet(net) != now)
            sensitive.push_back(int(i));
        // The flip is undone so that the next input is tried against the original levels and not
        // on top of earlier flips.
        flipped[i] = !flipped[i];
    }
    return sensitive;
}

} // namespace netlist
