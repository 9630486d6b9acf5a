// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The six circuit windows as a test drives them: made by a name from a table's window column,
// played a sequence of user events, and read back as a state string to compare with a row.
#include "app/circuittable.h"
#include "common/circuitwindow.h"
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <iterator>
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

// One user event per word: a switch id ("3", "E", "I") clicks that switch at the next of a few
// points of its click target; "L2", "R2", "M2" press data LED 2 with the left, right or middle
// button; "off", "quiet" and "colored" choose the Settings item. `n` counts the clicks so far,
// so successive clicks land at different points.
void play(CircuitWindow *w, const QString &event, int n = 0);
void play(CircuitWindow *w, const QStringList &events);
QStringList events(const char *words);

// The switches, the LEDs of their lines and their stored levels, highest line first ('1' closed
// or lit, '0' open or dark, '?' anywhere else), and the output LEDs with the stored outputs.
// The multiplexers keep no output levels but their one output line, so `outputs` stays empty.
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

// Compares the whole visible and stored state with a row's words:
//   encoders and decoder: "<switches> <outputs>"                         "0101 10"
//   4x1 multiplexer:      "<S1S0> <I3..I0> <AND Y3..Y0> <Y> <selected> plain|colored"
//   1x4 demultiplexer:    "<S1S0> <I> <Y3..Y0> <selected> plain|colored"
// Every switch, its LED and its stored level must agree; the multiplexers' LED colours follow
// their mode and selection. Fails the running test where they differ.
void compareState(const CircuitWindow *w, Window window, const QString &expected);
// The state a window opens with.
QString openingState(Window window);
