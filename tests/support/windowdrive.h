// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The circuit windows as a test drives them: made by a name from a table's window column,
// played a sequence of user events, and read back as a state string to compare with a row.
// What a test needs of a window is read from its declaration (its design table, its netlist
// and its row of the circuit table), so that a new window brings it along.
#include "app/circuittable.h"
#include "common/circuitwindow.h"
#include "platform/colors.h"
#include <QMetaType>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

// A window is its row in the circuit table; the six named here are those a test speaks of by
// name. Every row is a window, named or not.
enum class Window { Enc42, Enc83, Enc42p, Dec24, Mult41, Demult14 };
inline const std::vector<Window> kWindows = [] {
    std::vector<Window> all;
    for (int row = 0; row < kCircuitCount; ++row)
        all.push_back(Window(row));
    return all;
}();
Q_DECLARE_METATYPE(Window)

// "4-2", "8-3", "pri", "dec", "4x1", "1x4": the prefix of a row's name; a window beyond the six
// goes by its name ("fMult21").
const char *windowTag(Window window);
std::unique_ptr<CircuitWindow> makeWindow(Window window);

// What a window declares, read once from a window of its class as made.
struct Declared
{
    QString className;
    struct Input
    {
        QString led;    // the LED that shows the line
        QString target; // the switch's click target ("imSwitch3"); empty for a data LED
        QString id;     // the switch's id ("3"); empty for a data LED
        bool column;    // a column of the truth table (else a data line)
        int drawingLed; // into the netlist drawing's LEDs
    };
    std::vector<Input> inputs; // in the truth table's order, as the window's simulation reads them
    struct Output
    {
        QString led;
        bool column; // a column of the truth table (else a gate's own LED)
        int drawingLed;
    };
    std::vector<Output> outputs;                      // the gates' own LEDs from the top, then the table's columns
    std::vector<std::pair<QByteArray, int>> switches; // id and the blade's open top, as `inputs` has them
    std::vector<std::pair<QString, QRectF>> setters;  // switches' click targets and data LEDs, designed places
    std::map<QString, TColor> colors;                 // every LED's designed colour
    std::map<QString, QString> lines;                 // every LED's line ("Y3")
    QStringList settings;                             // the checkable Settings items
    std::vector<bool> opening;                        // the table's first row; the other lines Low
};
const Declared &declared(Window window);
// The outputs the window's logic procedure (its row's) gives, in `Declared::outputs` order.
std::vector<bool> modelOutputs(Window window, const std::vector<bool> &inputs);
// The colour of every LED for these inputs: as designed in the plain look; in the coloured look
// each line not selecting in its line's colour, a line without a number in the selected line's.
std::map<QString, TColor> modelColors(Window window, const std::vector<bool> &inputs, bool colored);

// One user event per word: a switch id ("3", "E", "I") clicks that switch at the next of a few
// points of its click target; "L2", "R2", "M2" press data LED 2 with the left, right or middle
// button; "off", "quiet" and "colored" choose the Settings item. `n` counts the clicks so far,
// so successive clicks land at different points.
void play(CircuitWindow *w, const QString &event, int n = 0);
void play(CircuitWindow *w, const QStringList &events);
QStringList events(const char *words);

// The switches, the LEDs of their lines and their stored levels, in the truth table's order
// ('1' closed or lit, '0' open or dark, '?' anywhere else), and the output LEDs with the levels
// the drawing gives them.
struct View
{
    QString closed, inLeds, inputs, outLeds, outputs;
};
View view(const CircuitWindow *w, Window window);
// The switch ids in the order `View::closed` lists them.
QStringList switchIds(Window window);
// The keyboard chain a window's drawing declares: the parts that set its inputs (switches' click
// targets, the data LEDs the user presses) from the top down, left to right where level, then the
// truth table and Close.
QStringList keyboardChain(Window window);
// The title of a circuit's window: its button's words in the selector, each opening in capitals
// (" 4x1 multiplexer": "4x1 Multiplexer").
QString windowCaption(int circuit);

// The whole visible and stored state as words: the table's input columns, the data lines, the
// gates' own LEDs, the table's outputs (each group left out when empty), and for a window with
// a coloured look the selected line and "plain" or "colored":
//   encoders and decoder: "0101 10"
//   4x1 multiplexer:      "<S1S0> <I3..I0> <AND Y3..Y0> <Y> <selected> plain|colored"
//   1x4 demultiplexer:    "<S1S0> <I> <Y3..Y0> <selected> plain|colored"
// A line reads '?' where its switch, its LED and its stored level differ, an output where its
// LED and the drawing differ.
QString stateOf(const CircuitWindow *w, Window window);
// Compares it with a row's words, and the LEDs' colours with their mode and selection.
void compareState(const CircuitWindow *w, Window window, const QString &expected);
// The state a window opens with.
QString openingState(Window window);
// A user event that changes an output from the opening state (the first input in the table's
// order that does), as `play` takes it: for a window that has no clicks of its own in a test.
QString changingEvent(Window window);
