// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The circuit a window draws, read back from its live scene: wires, dots, contacts, LEDs and gate
// pins joined into nets by the drawing conventions (bends and dotted branches connect, bare
// crossings do not), and evaluated for given input levels; a window's Simulation holds the
// evaluation its views read. The truth table is read back from the cells the design builder
// recorded for it. Faults in the drawing are readable strings.
#include "common/layer.h"
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

class QWidget;
class Part;
class Shape;
class Picture;
struct GateSymbol;

// What the drawing cannot tell of a gate: the name of its output line and its inputs as the
// Boolean texts write them, in their order ("Y3 = E • A1 • A0" though the pins run A1, A0, E;
// a negated line as "Â0"). The netlist joins each written input to its pin's net by name.
struct GateSignals
{
    const char *gate;
    const char *output;
    std::vector<const char *> inputs;
};
using GateTable = std::vector<GateSignals>;

namespace netlist {

// One wire bar as drawn: 3 px thick, horizontal or vertical.
struct Bar
{
    QString name;
    QRectF rect;
    bool horizontal = true;
    Shape *shape = nullptr;
    bool rail = false;            // the supply rail, as the builder marks it
    QPointF end(int which) const; // 0: left or top end, 1: right or bottom end, on the centre line
};

// A circle drawn on the schematic: junction dot, contact dot, LED or inversion bubble.
struct Disc
{
    QString name;
    QRectF rect;
    Shape *shape = nullptr;
    QPointF centre() const { return rect.center(); }
};

struct Text
{
    QString name;
    QRectF rect;
    QString caption; // exactly as written, CR LF included
    Part *part = nullptr;
};

// Everything the window draws that matters to the circuit, read from its scene.
struct Drawing
{
    QString window; // the window's class name
    std::vector<Bar> wires;
    std::vector<Disc> dots, contacts, bubbles;
    struct Led
    {
        Disc disc;
        Shape *shape = nullptr;
        QString line; // plain, from the text that names it: "Y3"
    };
    std::vector<Led> leds;
    struct Gate
    {
        QString name;
        QRectF rect;
        const GateSymbol *symbol = nullptr;
    };
    std::vector<Gate> gates;
    struct Blade
    {
        QString name;
        QRectF rect;
        Part *part = nullptr;
    };
    std::vector<Blade> blades;
    struct Target
    {
        QString name;
        QRectF rect;
        Picture *picture = nullptr;
    };
    std::vector<Target> targets;
    std::vector<Text> texts;       // static texts and labels
    std::vector<QRectF> lineNames; // the texts that name the lines of LEDs and switches, where a wire may end
    std::vector<Text> headings;    // the truth table's column headings, as the builder recorded them
    std::vector<Text> cells;       // and its cells
    struct Panel
    {
        QRectF rect;
        Part *part = nullptr;
    };
    std::vector<Panel> panels;
};

// What a node of the netlist is: a wire bar, a contact dot, an LED (which passes its line
// through) or one pin of a gate.
struct Node
{
    enum Kind { Wire, Contact, Led, GateInput, GateOutput } kind = Wire;
    int index = 0; // into the drawing's list of that kind
    int pin = 0;   // gate pins: which input
};

struct Switch
{
    QString name;              // the blade's name
    int blade = -1;            // into Drawing::blades
    int left = -1, right = -1; // contact nodes
    int target = -1;           // the click target that lies over it, into Drawing::targets
    QString line;              // the name of the line it switches ("Y3"), from the LED it feeds
    int led = -1;              // that LED, into Drawing::leds
};

// An input the user sets: a switched line or a data LED.
struct Input
{
    QString line;  // plain name: "Y3", "S0", "I2", "E"
    int node = -1; // the node whose net the input drives: its switch's right contact, or the data LED
    int sw = -1;   // into Netlist::switches; -1 for a data LED
    int led = -1;  // into Drawing::leds: the LED that shows the line
};

struct Gate
{
    int drawing = -1;        // into Drawing::gates
    std::vector<int> inputs; // pin nodes, top to bottom
    int output = -1;
};

// The circuit as drawn: nodes joined into nets by the drawing conventions.
struct Netlist
{
    Drawing drawing;
    std::vector<Node> nodes;
    std::vector<int> net; // node -> net (switches open)
    int netCount = 0;
    int rail = -1; // the node of the supply rail
    std::vector<Switch> switches;
    std::vector<Gate> gates;
    std::vector<int> ledNodes;     // per drawing LED
    std::vector<bool> ledIsSource; // a data input: no rail, switch or gate can reach its net
    std::vector<Input> inputs;     // the truth table's input columns left to right, then data lines from the top
    QStringList faults;            // drawing faults found while connecting

    QString describe(int node) const;
    QString ledName(int led) const; // the line the LED shows: "A1" for shLedA1
};

// The levels of one evaluation.
struct Levels
{
    std::vector<int> netOf;         // static net -> live net (closed switches joined)
    std::vector<signed char> level; // live net -> 0, 1 (-1 while unknown)
    std::vector<int> settled;       // live nets in the order their levels settled, inputs of a gate first
    int of(const Netlist &n, int node) const { return level[size_t(netOf[size_t(n.net[size_t(node)])])]; }
    int ofNet(int net) const { return level[size_t(netOf[size_t(net)])]; }
};

// The drawing read from a window's scene, and its parts joined into nets by the drawing
// conventions (what does not join as drawn is a fault of the drawing, in `faults`).
Drawing extract(const QWidget *window);
Netlist build(const Drawing &drawing);

// Whether a switch is closed, as its blade is drawn now.
bool isClosed(const Netlist &netlist, const Switch &s);
bool isLit(const Shape *shape);

using InputLevels = std::vector<bool>; // one per Netlist::inputs, true = High

// One net forced to a level whatever drives it; net < 0: none.
struct Stuck
{
    int net = -1;
    bool level = false;
};

// Drives the rail High, closes each switch whose input is High, drives each data line at its
// input's level, and passes the levels through the gates; the stuck net keeps its level.
Levels evaluate(const Netlist &netlist, const InputLevels &inputs, Stuck stuck = {}, QStringList *faults = nullptr);

// How near a pointer must come to a wire, dot or contact to point at it.
inline constexpr double kReach = 3.0;
// The net of a wire, junction dot or contact within `reach` px of a point; -1 where none is.
int netAt(const Netlist &netlist, QPointF point, double reach);

// The name of every static net, as plain as the design data writes it: the line of its LED or
// switch ("Y3"), the output a gate table gives its gate ("Ŷ2"), "+Vs" for the rail; a net that
// none of these names keeps its first wire's name.
std::vector<QString> netNames(const Netlist &netlist, const GateTable &gates);

// The levels of the inputs, by line name.
std::map<QString, bool> inputLevels(const Netlist &netlist, const InputLevels &levels);

// A truth table as drawn: the column headers of its header row and the rows of cells below them.
struct TruthTable
{
    struct Column
    {
        QString name;
        QString caption;
        QRectF rect;
    }; // name plain ("Y3"), caption as shown
    struct Row
    {
        int top = 0;
        std::map<size_t, QString> cells; // by column, plain
        QRectF rect;                     // around its cells
    };
    std::vector<Column> columns;
    std::vector<Row> rows;           // from the top down
    QRectF panel;                    // the panel that holds the table
    const Part *firstPart = nullptr; // the table's part drawn first
    QStringList faults;              // cells that share a place

    // The column headed by the line `name` ("Y3"); -1 where none is.
    int column(const QString &name) const;
};

TruthTable readTruthTable(const Drawing &drawing);

// The net of each written input of a gate, by its name among the nets' names; -1 where none is
// named so.
std::vector<int> writtenInputNets(const GateSignals &gate, const std::vector<QString> &names);
// The node of a gate's output by the gate's name; -1 for no such gate.
int gateOutputNode(const Netlist &netlist, const QString &gate);

// The row the inputs select: every input column's cell is "X" or the input's level, and the row
// has a cell under every column. -1 where no row fits.
int presentRow(const TruthTable &table, const std::map<QString, bool> &inputs);

// A signal name with subscript digits made plain and the leading line break dropped: "\r\nY₃" -> "Y3".
QString plainName(const QString &caption);

// What decides a net: walking back from it through the gate that drives it to that gate's input
// nets, down to the inputs.
struct Cone
{
    std::vector<int> nets;   // static nets, the net itself included, ascending
    std::vector<int> gates;  // into Netlist::gates, ascending
    std::vector<int> inputs; // into Netlist::inputs, in their order
};
Cone cone(const Netlist &netlist, int net);

// The inputs whose flip alone changes the net's level, in their order: one evaluation for the
// levels given and one per input.
std::vector<int> sensitiveInputs(const Netlist &netlist, int net, const InputLevels &inputs);

} // namespace netlist
