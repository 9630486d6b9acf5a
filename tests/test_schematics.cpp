// SPDX-License-Identifier: GPL-3.0-or-later
// Every circuit window's drawing computes what its logic computes, and its truth table says so.
#include "app/circuittable.h"
#include "circuits/decoder_2to4.h"
#include "circuits/demultiplexer_1x4.h"
#include "circuits/encoder_4to2.h"
#include "circuits/encoder_4to2pri.h"
#include "circuits/encoder_8to3.h"
#include "circuits/multiplexer_4x1.h"
#include "common/frame.h"
#include "platform/sceneview.h"
#include "platform/shape.h"
#include "platform/statictext.h"
#include "support/fixtures.h"
#include "support/netlist.h"
#include "support/windowdrive.h"
#include <QGraphicsScene>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>

namespace {

using Factory = std::function<std::unique_ptr<QWidget>()>;

// Every circuit window, from the circuit table.
const std::vector<std::pair<const char *, Factory>> &windows()
{
    // The list is built on the first call and kept for the rest of the run. A row holds a factory,
    // not a window, so a test can make as many untouched copies as it needs. Data rows carry just
    // an index into this list, which is why its order must not change during a run.
    static const std::vector<std::pair<const char *, Factory>> all = [] {
        std::vector<std::pair<const char *, Factory>> rows;
        for (const CircuitEntry &c : circuitTable())
            rows.emplace_back(c.window.name, [make = c.window.make] { return std::unique_ptr<QWidget>(make()); });
        return rows;
    }();
    return all;
}

// The cast is unchecked, so the window handed in must really be a Form. The helpers below all
// reach the drawing through it.
Form *formOf(QWidget *window) { return static_cast<Form *>(window); }
QGraphicsScene *sceneOf(QWidget *window) { return formOf(window)->view()->scene(); }

std::vector<Part *> withRole(QWidget *window, const char *role)
{
    // Items come in stacking order, lowest first, so two windows made by the same factory list
    // their parts alike; everyJunctionDotIsNeeded relies on that when it picks a dot by index. An
    // item that is no graphics object gives a null pointer and is passed over, and a part without
    // the property reads as an empty role.
    std::vector<Part *> found;
    for (QGraphicsItem *item : sceneOf(window)->items(Qt::AscendingOrder))
        if (auto *p = qobject_cast<Part *>(item->toGraphicsObject());
            p && p->property("role").toString() == QLatin1String(role))
            found.push_back(p);
    return found;
}

// The wire whose right end meets a gate's left edge at the height of one of its input pins.
Part *wireInto(QWidget *window, const char *gate, int pin)
{
    // Pins are counted from 0 here but from 1 in the checker's messages: pin 1 of imGate1 is the
    // "input 2 of imGate1" of the expected faults.
    const Part *g = formOf(window)->component<Part>(gate);
    const GateSymbol *symbol = gateSymbolByName(g->property("gate").toString());
    // The symbol gives the pin as an offset from the gate's corner, so adding the gate's position
    // puts it in the coordinates the wires use.
    const QPointF p = QPointF(g->pos()) + symbol->inputs[size_t(pin)];
    for (Part *w : withRole(window, "wire")) {
        // QRectF is used because its right edge is left plus width; QRect::right() would be one
        // pixel less. Just horizontal wires, 3 pixels high, qualify, and both the end and the
        // height may miss the pin by up to 2 pixels.
        const QRectF r(w->geometry());
        if (r.height() == 3 && std::abs(r.right() - p.x()) <= 2 && std::abs(r.center().y() - p.y()) <= 2)
            return w;
    }
    return nullptr;
}

// Matches the corner of the dot's box exactly, not its centre. It returns null when no dot stands
// there, so callers verify the result before using it.
Part *dotAt(QWidget *window, int left, int top)
{
    for (Part *w : withRole(window, "dot"))
        if (w->x() == left && w->y() == top)
            return w;
    return nullptr;
}

void addDot(QWidget *window, int left, int top)
{
    auto *dot = new Shape;
    // The scene takes ownership of the new dot, so it goes when the window does.
    sceneOf(window)->addItem(dot);
    dot->setObjectName(QStringLiteral("addedDot"));
    dot->setPartKind(PartKind::Dot);
    dot->setProperty("role", QStringLiteral("dot"));
    dot->setKind(Shape::Circle);
    dot->setBrushColor(clBlack);
    // The arguments are the box's top left corner; the centre lies 6 pixels right of it and below
    // it. Faults name an added dot by that corner, as in "addedDot at (260, 359)".
    dot->setGeometry(QRect(left, top, 12, 12));
}

// A truth-table cell by its place: the row's top and the header above it.
StaticText *cellUnder(QWidget *window, const char *header, int rowTop)
{
    const Part *h = formOf(window)->component<Part>(header);
    // The row must match within 1 pixel, while the centres of cell and header may lie 10 apart,
    // since a cell and its header need not be equally wide. The first match in stacking order is
    // returned, or null.
    for (Part *w : withRole(window, "label"))
        if (std::abs(w->y() - rowTop) <= 1 && std::abs(w->geometry().center().x() - h->geometry().center().x()) <= 10)
            return qobject_cast<StaticText *>(w);
    return nullptr;
}

// The ways a copy of the 4-to-2 encoder is spoilt at run time.
enum class Spoil {
    BranchDotRemoved,
    // The dot is hidden, not deleted, so this case also shows that an invisible part doesn't count
    // as drawn.
    RailDotRemoved,
    WireMovedOffInput,
    SecondWireOnInput,
    DotOnCrossing,
    // Harmless to the levels: the dot touches a single line, so the sole complaint must be about
    // the dot itself.
    DotOnPlainWire,
    CellChanged
};

// The checker's own small windows.
enum class Fixture { Or, OrComputingAnd, Gated, GatedForgettingInversion, GatedWithoutBubble };

} // namespace

// Lets the test data's columns and QFETCH carry the enum in a QVariant. The macro specialises a Qt
// template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Spoil)
Q_DECLARE_METATYPE(Fixture)

class TestSchematics : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs these slots in the order declared and takes the rows for a test from the slot
    // of the same name ending in _data. The tests that go over all the windows call this one for
    // their rows, so a new row in the circuit table reaches them all.
    void windowComputesWhatItDraws_data();
    void windowComputesWhatItDraws();
    void truthTableAsDrawn_data() { windowComputesWhatItDraws_data(); }
    void truthTableAsDrawn();
    void everyJunctionDotIsNeeded_data() { windowComputesWhatItDraws_data(); }
    void everyJunctionDotIsNeeded();
    void spoiltDrawingIsCaught_data();
    void spoiltDrawingIsCaught();
    void logicThatPartsFromTheDrawingIsCaught_data();
    void logicThatPartsFromTheDrawingIsCaught();
    void movedHeadingReadsTheSame();
    void inputsInTheTablesOrder_data();
    void inputsInTheTablesOrder();
    void rowLogicIsTheDrawings_data() { windowComputesWhatItDraws_data(); }
    void rowLogicIsTheDrawings();
    void stuckNetKeepsItsLevel();
};

// A truth table whose middle heading stands where it is given, read back as it is drawn.
static QString tableRead(int headingX, int headingY)
{
    using namespace design;
    // Two rows of cells, at tops 177 and 216, under three headings. Only the middle heading's
    // place varies; its cells stay at x 100, so the reader has to match them to a heading that is
    // not quite where it was designed.
    const Table table = {
        frame::creamPanel(10, 100, 300, 160),
        frame::columnHeader("laA", 20, "A"),
        label("laB", headingX, headingY, 40, 28, "B", 20, Bold | TableHeading),
        frame::columnHeader("laY", 160, "Y"),
        frame::inputCell(30, 177, false),
        frame::inputCell(100, 177, true),
        frame::outputCell(170, 177, false),
        frame::inputCell(30, 216, true),
        frame::inputCell(100, 216, true),
        frame::outputCell(170, 216, true),
    };
    Form form({"Table", 0, 0, 400, 360}, table);
    const netlist::TruthTable t = netlist::readTruthTable(netlist::extract(&form));
    QStringList read;
    for (const netlist::TruthTable::Column &c : t.columns)
        read << c.name;
    // A row is written as column number and cell text in turn. The first row, with A=0, B=1 and
    // Y=0, gives 0 0, 1 1, 2 0 and so "001120"; the second, all ones, gives "011121".
    for (const netlist::TruthTable::Row &row : t.rows) {
        QString cells;
        for (const auto &[column, cell] : row.cells)
            cells += QString::number(column) + cell;
        read << cells;
    }
    return read.join(QLatin1Char(' '));
}

void TestSchematics::movedHeadingReadsTheSame()
{
    // The reading is first pinned to a literal. Without that, the comparisons below would also
    // pass if the reader got each of the tables wrong in the same way.
    const QString asDesigned = tableRead(90, 138);
    QCOMPARE(asDesigned, QStringLiteral("A B Y 001120 011121"));
    // The heading moves 4 right, then 5 up, then 3 left and 6 down. None of these may change the
    // order of the columns or the cells that belong to them.
    for (const auto &[x, y] : {std::pair{94, 138}, std::pair{90, 133}, std::pair{87, 144}})
        QCOMPARE(tableRead(x, y), asDesigned);
}

void TestSchematics::inputsInTheTablesOrder_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("pinned");
    // Every window follows the rule below; the six's lines as designed pin it.
    static const std::map<QString, const char *> kPinned = {
        {"fEnc42", "Y3 Y2 Y1 Y0"}, {"fEnc83", "Y7 Y6 Y5 Y4 Y3 Y2 Y1 Y0"}, {"fEnc42p", "Y3 Y2 Y1 Y0"},
        {"fDec24", "E A1 A0"},     {"fMult41", "S1 S0 I3 I2 I1 I0"},      {"fDemult14", "S1 S0 I"},
    };
    for (size_t i = 0; i < windows().size(); ++i) {
        const auto row = kPinned.find(QString::fromLatin1(windows()[i].first));
        // A window that isn't in kPinned gets an empty string, and the test then checks it by the
        // general rule alone.
        QTest::newRow(windows()[i].first)
            << int(i) << (row == kPinned.end() ? QString() : QString::fromLatin1(row->second));
    }
}

// The truth table's input columns left to right, then the lines that are no column (data lines)
// from the top, each with the LED that shows it; every switch and every LED the user presses is
// an input.
void TestSchematics::inputsInTheTablesOrder()
{
    QFETCH(int, window);
    QFETCH(QString, pinned);
    const std::unique_ptr<QWidget> w = windows()[size_t(window)].second();
    const netlist::Netlist n = netlist::build(netlist::extract(w.get()));
    const netlist::TruthTable table = netlist::readTruthTable(n.drawing);
    // Gives a negative number for a line that has no column in the truth table; that is how the
    // loop tells a data line from a column.
    auto column = [&](const QString &line) { return table.column(line); };
    QStringList read;
    int switched = 0, lastColumn = -1;
    // Stays at -1 until the first data line is met, so it serves both as the height to compare
    // with and as the sign that the columns must be over.
    qreal lastTop = -1;
    for (const netlist::Input &in : n.inputs) {
        read << in.line;
        QCOMPARE(n.drawing.leds[size_t(in.led)].disc.name, QStringLiteral("shLed") + in.line);
        // An input with a switch starts at the switch's contact; one without, where sw is
        // negative, starts at the LED the user presses.
        QCOMPARE(n.nodes[size_t(in.node)].kind, in.sw >= 0 ? netlist::Node::Contact : netlist::Node::Led);
        switched += in.sw >= 0;
        if (column(in.line) >= 0) {
            QVERIFY2(lastTop < 0, qPrintable(in.line + QStringLiteral(": a column of the table after a data line")));
            QVERIFY2(column(in.line) > lastColumn, qPrintable(in.line + QStringLiteral(": out of the table's order")));
            lastColumn = column(in.line);
        } else {
            const qreal top = n.drawing.leds[size_t(in.led)].disc.rect.top();
            // Two data lines at the same height are allowed; a later one may just not stand above
            // an earlier one.
            QVERIFY2(top >= lastTop, qPrintable(in.line + QStringLiteral(": a data line above the one before")));
            lastTop = top;
        }
    }
    // The loop proves the order of the inputs found but not that all were found. These two counts
    // do: as many switched inputs as switches, and as many others as LEDs that take the keyboard.
    QCOMPARE(switched, int(n.switches.size()));
    const auto pressed = std::count_if(n.drawing.leds.begin(), n.drawing.leds.end(),
                                       [](const netlist::Drawing::Led &led) { return led.shape->takesKeyboard(); });
    QCOMPARE(qsizetype(n.inputs.size()) - switched, qsizetype(pressed));
    if (!pinned.isEmpty())
        QCOMPARE(read.join(QLatin1Char(' ')), pinned);
}

// The logic procedure a window's row binds for the tests' model gives its output LEDs what the
// drawing gives them, for every input combination: a row that reads its inputs or lights its
// LEDs in another order than the window's fails here, by the window's name.
void TestSchematics::rowLogicIsTheDrawings()
{
    QFETCH(int, window);
    // The index into windows() is cast to Window, so the enum's values must follow the order of
    // the circuit table's rows.
    const std::unique_ptr<CircuitWindow> w = makeWindow(Window(window));
    const netlist::Netlist &n = w->netlist();
    const Declared &d = declared(Window(window));
    // The sizes are compared first because the levels below are built from the netlist's inputs
    // and then handed to the model, which has its own declared list.
    QCOMPARE(d.inputs.size(), n.inputs.size());
    QStringList wrong;
    for (unsigned combination = 0; combination < (1u << n.inputs.size()); ++combination) {
        netlist::InputLevels in;
        // The first input takes the highest bit. With four inputs, combination 4 is 0100 and sets
        // the second input alone. The message below prints the number in binary, so its digits
        // read in the order of the inputs.
        for (size_t i = 0; i < n.inputs.size(); ++i)
            in.push_back(combination & (1u << (n.inputs.size() - 1 - i)));
        const netlist::Levels levels = netlist::evaluate(n, in);
        const std::vector<bool> model = modelOutputs(Window(window), in);
        QString drawn, bound;
        for (size_t j = 0; j < d.outputs.size(); ++j) {
            // Goes from the declared output to its LED in the drawing, from there to the LED's
            // node and then to the net that node lies on. A level other than 1 is written as 0, so
            // a net without a driver counts as dark.
            drawn += levels.ofNet(n.net[size_t(n.ledNodes[size_t(d.outputs[j].drawingLed)])]) == 1 ? u'1' : u'0';
            bound += model[j] ? u'1' : u'0';
        }
        if (drawn != bound)
            wrong << QStringLiteral("inputs %1: the drawing gives %2, the row's logic %3")
                         .arg(combination, int(n.inputs.size()), 2, QLatin1Char('0'))
                         .arg(drawn, bound);
    }
    // Mismatches are gathered over all combinations before the test fails, and the first four are
    // shown. A swapped pair of outputs is easier to recognise from several lines than from one.
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 4).join(QLatin1Char('\n'))));
}

// A stuck net takes its level whatever drives it, and the gates after it follow.
void TestSchematics::stuckNetKeepsItsLevel()
{
    TfEnc42 w;
    const netlist::Netlist &n = w.netlist();
    QCOMPARE(n.inputs.size(), size_t(4)); // Y3 Y2 Y1 Y0
    // Returns -1 for a name that no LED has, which equals neither 0 nor 1, so a misspelt name
    // fails the comparison.
    auto ledLevel = [&](const netlist::Levels &lv, const char *led) {
        for (size_t l = 0; l < n.drawing.leds.size(); ++l)
            if (n.drawing.leds[l].disc.name == QLatin1String(led))
                return lv.of(n, n.ledNodes[l]);
        return -1;
    };
    // Y2 alone is high, so the encoder gives 2, binary 10: A1 lit and A0 dark.
    const netlist::InputLevels y2 = {false, true, false, false};
    QCOMPARE(ledLevel(netlist::evaluate(n, y2), "shLedA1"), 1);
    QCOMPARE(ledLevel(netlist::evaluate(n, y2), "shLedA0"), 0);
    const int y2Net = n.net[size_t(n.inputs[1].node)];
    // Y2 is still given as high, but its net is held low, so the OR behind A1 has no high input
    // left and A1 goes dark.
    QCOMPARE(ledLevel(netlist::evaluate(n, y2, {y2Net, false}), "shLedA1"), 0);
    const int a0Net = n.net[size_t(netlist::gateOutputNode(n, QStringLiteral("imGate2")))];
    // The gate driving A0 gives 0 here, yet the net held high wins and lights A0. A1 lies on
    // another net and keeps its 1.
    const netlist::Levels stuckHigh = netlist::evaluate(n, y2, {a0Net, true});
    QCOMPARE(ledLevel(stuckHigh, "shLedA0"), 1);
    QCOMPARE(ledLevel(stuckHigh, "shLedA1"), 1);
}

void TestSchematics::windowComputesWhatItDraws_data()
{
    QTest::addColumn<int>("window");
    for (size_t i = 0; i < windows().size(); ++i)
        QTest::newRow(windows()[i].first) << int(i);
}

void TestSchematics::windowComputesWhatItDraws()
{
    QFETCH(int, window);
    const std::unique_ptr<QWidget> w = windows()[size_t(window)].second();
    const netlist::Report report = netlist::checkWindow(w.get());
    QVERIFY2(report.faults.isEmpty(), qPrintable(report.faults.join(QLatin1Char('\n'))));

    // Every combination was really driven, and every LED took both levels on the way.
    QVERIFY(!report.observations.empty());
    const size_t inputs = report.observations.front().inputs.size();
    // With four inputs this asks for 16 observations. The check above has to come first, since
    // front() must not be called on an empty list.
    QCOMPARE(report.observations.size(), size_t(1) << inputs);
    for (const auto &[led, level] : report.observations.front().outputs) {
        bool lit = false, dark = false;
        // The conditional chooses which of the two flags is set, so both end up true only if the
        // LED was seen lit at least once and dark at least once.
        for (const netlist::Observation &o : report.observations)
            (o.outputs.at(led) ? lit : dark) = true;
        QVERIFY2(lit && dark, qPrintable(led + QStringLiteral(" never changes")));
    }
}

void TestSchematics::truthTableAsDrawn()
{
    QFETCH(int, window);
    const std::unique_ptr<QWidget> w = windows()[size_t(window)].second();
    const netlist::Report report = netlist::checkWindow(w.get());
    // The table is held against what the window showed while it was driven, not against the levels
    // worked out from the drawing.
    const QStringList faults = netlist::checkTruthTable(netlist::extract(w.get()), report.observations);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestSchematics::everyJunctionDotIsNeeded()
{
    QFETCH(int, window);
    const std::unique_ptr<QWidget> intact = windows()[size_t(window)].second();
    // This copy serves only to count the dots. Each round below spoils a fresh window, so no more
    // than one dot is missing at a time.
    const size_t dots = withRole(intact.get(), "dot").size();
    QVERIFY(dots > 0);
    for (size_t i = 0; i < dots; ++i) {
        const std::unique_ptr<QWidget> w = windows()[size_t(window)].second();
        Part *dot = withRole(w.get(), "dot")[i];
        // The centre is read before the delete, as the failure message needs it when the dot is
        // gone. Deleting a graphics item also takes it out of its scene.
        const QPointF centre = QRectF(dot->geometry()).center();
        delete dot;
        const QStringList faults = netlist::build(netlist::extract(w.get())).faults;
        QVERIFY2(!faults.filter(QStringLiteral("with no junction dot")).isEmpty(),
                 qPrintable(QStringLiteral("without the dot at (%1, %2): %3")
                                .arg(centre.x())
                                .arg(centre.y())
                                .arg(faults.join(QLatin1Char('\n')))));
    }
}

void TestSchematics::spoiltDrawingIsCaught_data()
{
    QTest::addColumn<Spoil>("spoil");
    QTest::addColumn<QStringList>("expected"); // each must appear in some fault
    QTest::addColumn<QString>("absent");       // and this in none

    // Without this dot Y3 no longer reaches imGate2. With Y3 alone high the code is 3, binary 11,
    // so the window lights A0 while the drawing has nothing to light it with.
    QTest::newRow("branch dot removed")
        << Spoil::BranchDotRemoved
        << QStringList{"ends on", "with no junction dot", "Nothing drives input 1 of imGate2",
                       "with Y3=1 Y2=0 Y1=0 Y0=0: shLedA0 is lit in the window, but the drawing gives 0"}
        << QString();
    QTest::newRow("rail dot removed")
        << Spoil::RailDotRemoved
        << QStringList{"wire4 ends on wire1 at (17.5, 235.5) with no junction dot",
                       "with Y3=0 Y2=1 Y1=0 Y0=0: shLedY2 is lit in the window, but the drawing gives 0: nothing drives its line"}
        << QStringLiteral("does not change");
    QTest::newRow("wire moved off a gate input")
        << Spoil::WireMovedOffInput
        << QStringList{"leads nowhere", "No wire meets input 2 of imGate1 (or2)",
                       "with Y3=0 Y2=1 Y1=0 Y0=0: shLedA1 is lit in the window, but the drawing gives 0: imGate1 (or2) gives 0"}
        << QString();
    // Level mismatches contain the words "in the window". Naming them as absent demands that the
    // added wire is reported as a fault of the drawing and changes no LED.
    QTest::newRow("second wire on a gate input") << Spoil::SecondWireOnInput
                                                 << QStringList{"input 1 of imGate2 (or2) is driven by 2 nets",
                                                                "addedWire ends at (323.5, 270) and leads nowhere"}
                                                 << QStringLiteral("in the window");
    // Joined to the Y3 branch, Y2 also reaches the OR for A0. Y2 alone should give 10, but the
    // drawing now gives 11.
    QTest::newRow("dot on a crossing joins the lines")
        << Spoil::DotOnCrossing
        << QStringList{"with Y3=0 Y2=1 Y1=0 Y0=0: shLedA0 is dark in the window, but the drawing gives 1"}
        << QStringLiteral("sits on no branching");
    QTest::newRow("dot on a plain wire") << Spoil::DotOnPlainWire
                                         << QStringList{"Junction dot addedDot at (260, 359) sits on no branching"}
                                         << QStringLiteral("in the window");
    QTest::newRow("truth-table cell changed")
        << Spoil::CellChanged
        << QStringList{"the truth table's row at top 216 gives A0 = 0, but with Y3=0 Y2=0 Y1=1 Y0=0 the window shows 1"}
        << QString();
}

void TestSchematics::spoiltDrawingIsCaught()
{
    QFETCH(Spoil, spoil);
    QFETCH(QStringList, expected);
    QFETCH(QString, absent);

    TfEnc42 window;
    switch (spoil) {
    case Spoil::BranchDotRemoved: {
        Part *dot = dotAt(&window, 236, 111);
        QVERIFY(dot);
        delete dot;
        break;
    }
    case Spoil::RailDotRemoved: {
        Part *dot = dotAt(&window, 12, 229);
        QVERIFY(dot);
        // The dot's box starts at (12, 229), which puts its centre within a pixel of the (17.5,
        // 235.5) named in the expected fault.
        dot->hide();
        break;
    }
    case Spoil::WireMovedOffInput: {
        Part *wire = wireInto(&window, "imGate1", 1);
        QVERIFY(wire);
        // Eight pixels down takes the wire clear of the pin, so the gate's input is left open and
        // the wire's end hangs free.
        wire->setGeometry(wire->geometry().translated(0, 8));
        break;
    }
    case Spoil::SecondWireOnInput: {
        // A stub that comes down onto OR 0's upper input beside the wire already there.
        auto *wire = new Shape;
        sceneOf(&window)->addItem(wire);
        wire->setObjectName(QStringLiteral("addedWire"));
        wire->setPartKind(PartKind::Wire);
        wire->setProperty("role", QStringLiteral("wire"));
        wire->setBrushColor(clBlack);
        // The stub is 3 wide, so its middle is at 322 + 1.5 = 323.5; with the top at 270 this is
        // the loose end the expected fault names.
        wire->setGeometry(QRect(322, 270, 3, 46));
        break;
    }
    case Spoil::DotOnCrossing: {
        // Where Y2 crosses the Y3 branch on its way to OR 1.
        Part *branch = wireInto(&window, "imGate2", 0);
        QVERIFY(branch);
        Part *y2 = nullptr;
        // Y2's line is picked by its place: horizontal, with its top at 234 and starting right of
        // x 150. If the drawing is laid out anew, these numbers and the dots' corners above have
        // to follow.
        for (Part *w : withRole(&window, "wire"))
            if (w->height() == 3 && w->y() == 234 && w->x() > 150)
                y2 = w;
        QVERIFY(y2);
        // The 12-pixel box starts 5 above the wire's top, so its centre is at 234 - 5 + 6 = 235,
        // on the wire that covers 234 to 237.
        addDot(&window, branch->x() - 4, y2->y() - 5);
        break;
    }
    case Spoil::DotOnPlainWire:
        addDot(&window, 260, 359); // on Y1's straight run into OR 0
        break;
    case Spoil::CellChanged: {
        StaticText *cell = cellUnder(&window, "laA0", 216);
        QVERIFY(cell);
        // Makes sure the cell really held a 1, so that writing 0 is a change and not a repeat.
        QCOMPARE(cell->caption(), QStringLiteral("1"));
        cell->setCaption(QStringLiteral("0"));
        break;
    }
    }

    const netlist::Report report = netlist::checkWindow(&window);
    const QStringList faults = report.faults + netlist::checkTruthTable(netlist::extract(&window), report.observations);
    const QString all = faults.join(QLatin1Char('\n'));
    // All faults are searched as one text, so an expected phrase may turn up in any of them and
    // further faults don't fail the test.
    for (const QString &e : expected)
        QVERIFY2(all.contains(e), qPrintable(QStringLiteral("no fault says \"%1\"; the faults:\n%2").arg(e, all)));
    if (!absent.isEmpty())
        QVERIFY2(!all.contains(absent), qPrintable(all));
}

void TestSchematics::logicThatPartsFromTheDrawingIsCaught_data()
{
    QTest::addColumn<Fixture>("fixture");
    QTest::addColumn<QStringList>("expected"); // none: the window passes
    QTest::newRow("OR drawn, OR computed") << Fixture::Or << QStringList{};
    // With B=0 and A=1 an OR gives 1 and an AND gives 0. The drawing and the table both still say
    // OR, so the window's dark LED must be reported against each of them.
    QTest::newRow("OR drawn, AND computed")
        << Fixture::OrComputingAnd
        << QStringList{
               "OrWindow with B=0 A=1: shLedQ is dark in the window, but the drawing gives 1: imGate1 (or2) gives 1",
               "OrWindow: the truth table's row at top 216 gives Q = 1, but with B=0 A=1 the window shows 0"};
    QTest::newRow("inverter and data LED") << Fixture::Gated << QStringList{};
    // The drawing passes D on while S is 0. Logic that leaves out the inversion needs S=1 instead,
    // so S=0 D=1 gives 0 where the drawing gives 1. The table's cell holds the letter D, not a
    // level, and is checked with D's value of that moment.
    QTest::newRow("inversion forgotten")
        << Fixture::GatedForgettingInversion
        << QStringList{
               "GatedWindow with S=0 D=1: shLedQ is dark in the window, but the drawing gives 1: imGate2 (and2) gives 1 from input 1 = 1",
               "GatedWindow: the truth table's row at top 177 gives Q = D, but with S=0 D=1 the window shows 0"};
    QTest::newRow("inversion bubble removed")
        << Fixture::GatedWithoutBubble << QStringList{"Inverter imGate1 has no inversion bubble."};
}

void TestSchematics::logicThatPartsFromTheDrawingIsCaught()
{
    QFETCH(Fixture, fixture);
    QFETCH(QStringList, expected);
    std::unique_ptr<QWidget> window;
    switch (fixture) {
    case Fixture::Or: window = std::make_unique<OrWindow>(); break;
    case Fixture::OrComputingAnd: window = std::make_unique<OrWindow>(true); break;
    case Fixture::Gated: window = std::make_unique<GatedWindow>(); break;
    case Fixture::GatedForgettingInversion: window = std::make_unique<GatedWindow>(true); break;
    case Fixture::GatedWithoutBubble:
        window = std::make_unique<GatedWindow>();
        // Here the logic stays right and the drawing is spoilt. at() throws if the window has no
        // bubble, so the case can't go on with an intact window.
        delete withRole(window.get(), "bubble").at(0);
        break;
    }
    const netlist::Report report = netlist::checkWindow(window.get());
    QCOMPARE(report.observations.size(), size_t(4)); // two inputs, both driven through the window
    const QStringList faults =
        report.faults + netlist::checkTruthTable(netlist::extract(window.get()), report.observations);
    const QString all = faults.join(QLatin1Char('\n'));
    // An empty list means the window must give no fault at all; the loop below then has nothing to
    // look for.
    if (expected.isEmpty())
        QVERIFY2(faults.isEmpty(), qPrintable(all));
    for (const QString &e : expected)
        QVERIFY2(all.contains(e), qPrintable(QStringLiteral("no fault says \"%1\"; the faults:\n%2").arg(e, all)));
}

// Supplies main() with an application object, which the windows need. The moc include after it is
// required because the class with Q_OBJECT is defined in a source file.
QTEST_MAIN(TestSchematics)
#include "test_schematics.moc"
