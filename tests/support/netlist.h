#pragma once
// The schematic checker: reads the circuit a window draws back from its live scene, connects
// it by the drawing conventions (bends and dotted branches connect, bare crossings do not),
// evaluates it for every input combination while really driving the window, and checks the
// drawn truth table. Every finding is one readable fault string.
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

class QWidget;
class Form;
class Shape;
class Picture;
struct GateSymbol;

namespace netlist {

// One wire bar as drawn: 3 px thick, horizontal or vertical.
struct Bar
{
    QString name;
    QRectF rect;
    bool horizontal = true;
    QPointF end(int which) const; // 0: left or top end, 1: right or bottom end, on the centre line
};

// A circle drawn on the schematic: junction dot, contact dot, LED or inversion bubble.
struct Disc
{
    QString name;
    QRectF rect;
    QPointF centre() const { return rect.center(); }
};

struct Text
{
    QString name;
    QRectF rect;
    QString caption; // exactly as written, CR LF included
};

// Everything the window draws that matters to the circuit, read from its scene.
struct Drawing
{
    QString window; // the window's class name
    std::vector<Bar> wires;
    std::vector<Disc> dots, contacts, bubbles;
    struct Led { Disc disc; Shape *shape = nullptr; };
    std::vector<Led> leds;
    struct Gate { QString name; QRectF rect; const GateSymbol *symbol = nullptr; };
    std::vector<Gate> gates;
    struct Blade { QString name; QRectF rect; };
    std::vector<Blade> blades;
    struct Target { QString name; QRectF rect; Picture *picture = nullptr; };
    std::vector<Target> targets;
    std::vector<Text> texts; // static texts and labels
    std::vector<QRectF> panels;
    const Form *form = nullptr;
    QWidget *client = nullptr;
};

// What a node of the netlist is: a wire bar, a contact dot, an LED (which passes its line
// through) or one pin of a gate.
struct Node
{
    enum Kind { Wire, Contact, Led, GateInput, GateOutput } kind;
    int index;     // into the drawing's list of that kind
    int pin = 0;   // gate pins: which input
};

struct Switch
{
    QString name;     // the blade's name
    int blade = -1;   // into Drawing::blades
    int left = -1, right = -1; // contact nodes
    int target = -1;  // the click target that lies over it, into Drawing::targets
    QString line;     // the name of the line it switches ("Y3"), from the LED it feeds
};

struct Gate
{
    int drawing = -1;         // into Drawing::gates
    std::vector<int> inputs;  // pin nodes, top to bottom
    int output = -1;
};

// The circuit as drawn: nodes joined into nets by the drawing conventions.
struct Netlist
{
    Drawing drawing;
    std::vector<Node> nodes;
    std::vector<int> net;        // node -> net (switches open)
    int netCount = 0;
    int rail = -1;               // the node of the supply rail
    std::vector<Switch> switches;
    std::vector<Gate> gates;
    std::vector<int> ledNodes;   // per drawing LED
    std::vector<bool> ledIsSource; // a data input: no rail, switch or gate can reach its net
    QStringList faults;          // drawing faults found while connecting

    QString describe(int node) const;
    QString ledName(int led) const; // "A1" for shLedA1
};

// The levels of one evaluation.
struct Levels
{
    std::vector<int> netOf; // static net -> live net (closed switches joined)
    std::vector<signed char> level; // live net -> 0, 1 (-1 while unknown)
    int of(const Netlist &n, int node) const { return level[size_t(netOf[size_t(n.net[size_t(node)])])]; }
};

Drawing extract(const QWidget *window);
Netlist connect(const Drawing &drawing);

// Whether a switch is closed, as its blade is drawn now.
bool isClosed(const Netlist &netlist, const Switch &s);
bool isLit(const Shape *shape);

// Drives the rail High, each switch from its closed state as drawn, and each data-input LED
// from its lit state, and passes the levels through the gates.
Levels evaluate(const Netlist &netlist, QStringList *faults = nullptr);

// Where the drawing's level of an LED comes from, for a mismatch report.
QString traceLed(const Netlist &n, const Levels &lv, int led);

// One input combination and what the window showed for it.
struct Observation
{
    std::map<QString, bool> inputs;  // by line name
    std::map<QString, bool> outputs; // every LED that is not an input source, by line name
};

struct Report
{
    QStringList faults;
    std::vector<Observation> observations;
};

// The whole check of one window: the drawing faults, then every input combination driven through
// the window's own click targets and data LEDs, each LED's drawn level compared with the level
// the window shows. The window is shown (and reset by its own activation) while it runs.
Report checkWindow(QWidget *window);

// The truth table as drawn, checked against what the window computed.
QStringList checkTruthTable(const Drawing &drawing, const std::vector<Observation> &observations);

// A signal name with subscript digits made plain and the leading line break dropped: "\r\nY₃" -> "Y3".
QString plainName(const QString &caption);

} // namespace netlist
