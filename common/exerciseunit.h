// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One exercise of a circuit window, as its host runs it, and what the exercises of one window
// share: the simulation and views they hide things from, the covers over the output LEDs, the
// marks of a Check, the table's output cells and the status line.
#include "common/layer.h"
#include "common/simulation.h"
#include <QColor>
#include <QFont>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class Cover;
class Form;
class Mark;
class Part;
class QEvent;
class QMenu;
class QObject;
class Readout;
class SignalView;

struct ExerciseParts
{
    Form *window = nullptr;
    Simulation *sim = nullptr;
    SignalView *signalView = nullptr;
    Readout *readout = nullptr;
    std::vector<int> outputs;    // drawing LEDs a gate drives
    std::vector<Cover *> covers; // per output LED, while covered
    std::vector<Mark *> marks;   // of the last Check
    std::vector<Part *> cells;   // the truth table's output cells, from the top
    std::function<void(const QString &)> setStatus;
    // Counts answers for the running exercise; returns the run's tally in words.
    std::function<QString(int right, int asked)> score;

    // Covers every output LED, where they are not covered yet.
    void cover();
    Cover *coverOf(int led) const; // nullptr where it is not covered
    void uncover();
    void clearMarks();
    void mark(const Part *part, bool right, bool badgeLeft);
    // The mark of one answer goes when the answer changes.
    void unmark(const Part *part);
    bool marked(const Part *part) const;
    // A screen reader is told the LED's name changed.
    void tellLed(int led) const;
    int ledOfPart(const Part *part) const; // the output LED that is the part; -1 else

    // The cells as designed; covered with "?" while an exercise would have them give answers away.
    struct Designed
    {
        QString caption;
        QFont font;
        QColor color;
    };
    std::map<const Part *, Designed> designed;
    bool cellsCovered = false;
    void coverCells();
    void restoreCells();
};

// What a Check judged: the answers given and right among them, those still open, and of the
// answers judged for the first time, how many and how many right (the run counts each answer
// once, at its first Check).
struct CheckResult
{
    int right = 0, judged = 0, open = 0;
    int firstRight = 0, firstJudged = 0;
};

class ExerciseUnit
{
public:
    virtual ~ExerciseUnit() = default;

    // The host has set up what every exercise shares; the unit sets up its own and says what
    // to do in the status line.
    virtual void start() = 0;
    // Gives back what it changed.
    virtual void end() {}
    // The inputs (or the fault) changed.
    virtual void inputsChanged() {}
    // Check: marks every answer given; nothing where it has no Check now.
    virtual std::optional<CheckResult> check() { return std::nullopt; }
    // A round is what one line of the report counts: one set of inputs predicted, one table,
    // one fault. Its number changes when a new one starts.
    virtual int round() const { return 0; }
    // Whether answers were given that ending now would lose.
    virtual bool answersGiven() const { return false; }
    // Whether "Show the answers" applies now, and showing them; the round is over then.
    virtual bool answersShowable() const { return false; }
    virtual void showAnswers() {}
    // Where to look first, in words; empty for no hint.
    virtual QString hint() const { return {}; }
    // Its items in the exercises' submenu, after the host's; made with the menu.
    virtual void addItems(QMenu *menu) { (void)menu; }
    virtual void enableItems(bool enabled) { (void)enabled; }
    virtual void retranslate() {}
    // Whether Check applies, and whether the outputs (the table's cells and the present row's
    // outputs) are hidden while it runs.
    virtual bool hasCheck() const { return false; }
    // What a screen reader and a tooltip are told in its place.
    virtual bool valuesHidden() const { return false; }
    virtual bool outputsHidden() const { return true; }
    virtual std::optional<QString> ledState(int led) const
    {
        (void)led;
        return std::nullopt;
    }
    virtual std::optional<bool> ledOn(int led) const
    {
        (void)led;
        return std::nullopt;
    }
    virtual bool hides(int led) const
    {
        (void)led;
        return false;
    }
    // Events of the window's view and viewport while it runs; true where it took the event.
    virtual bool filter(QObject *watched, QEvent *event)
    {
        (void)watched;
        (void)event;
        return false;
    }
};
