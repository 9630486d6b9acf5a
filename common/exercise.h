// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exercises a circuit window runs on request (predict its outputs, fill in its truth table,
// find a fault put into its circuit), one at a time. This host keeps what they share: the
// submenu and Check, the tally of the run, the status line, and the covering of the drawing
// that a screen reader hears; each exercise is a unit of its own (predictexercise,
// tableexercise, faultexercise) that hides what would give its answer away and gives
// everything back when it ends.
#include "common/exerciseunit.h"
#include "common/faultclasses.h"
#include "common/faultsearch.h"
#include "common/layer.h"
#include "common/readout.h"
#include "common/simulation.h"
#include "common/tool.h"
#include <QObject>
#include <QString>
#include <map>
#include <memory>
#include <vector>

class FaultExercise;
class Form;
class PredictExercise;
class QAction;
class QActionGroup;
class QMenu;
class QPushButton;
class SignalView;
class StatusLine;
class TableExercise;

// What an exercise works with in its window: its simulation, its signal view, its readout and
// its status line.
struct ExerciseWindow
{
    Form *form = nullptr;
    SimulationSource simulation;
    SignalView *signalView = nullptr;
    Readout *readout = nullptr;
    StatusLine *status = nullptr;
};

class Exercise : public QObject, public Covering, public Tool
{
    Q_OBJECT
public:
    enum Kind { None, Predict, Table, Fault };

    explicit Exercise(const ExerciseWindow &window);
    ~Exercise() override;

    // The submenu "Exercise" of the drawing's context menu.
    QMenu *menu() const { return m_menu; }
    QAction *action(Kind kind) const;
    QAction *checkAction() const { return m_checkAction; }

    // Tool: the submenu after the trace's and the propagation's items. While an exercise runs
    // the trace and the stepped propagation are off: they would give the answers away.
    ToolKind toolKind() const override { return ToolKind::Exercise; }
    std::vector<ToolItem> menuItems(QMenu *menu) override;
    void menuOpening(std::optional<QPoint> viewportPos) override;
    void retranslate() override { nameItems(); }
    bool runs() const override { return m_kind != None; }
    std::vector<ToolKind> excludes() const override { return {ToolKind::Trace, ToolKind::Propagation}; }

    Kind running() const { return m_kind; }
    void start(Kind kind);
    void end();
    // Escape while an exercise runs ends it, after asking where answers were given that it
    // would lose; false where none runs.
    bool escape();

    // Predict and Table: marks every answer given right or wrong; with nothing given, says so.
    void check();
    // After a Check: the true outputs, the true table; in a fault hunt the fault.
    void showAnswers();
    // One hint a round: where to look first.
    void hint();
    // "Save report…": the rounds of this run, for the teacher.
    QAction *reportAction() const { return m_reportAction; }

    // Predict: the prediction of output LED `led` (into the drawing's LEDs): -1 for none, 0 or 1.
    int prediction(int led) const;
    void press(int led);
    void newInputs();
    std::vector<int> coveredLeds() const { return m_parts.outputs; }

    // Table: the entry of a cell as typed, plain ("1", "I2"), or empty for "?". Refused entries
    // say why in the status line.
    QString entry(const Part *cell) const;
    bool enter(Part *cell, const QString &value);
    std::vector<Part *> outputCells() const { return m_parts.cells; }

    // Fault: the fault shown (a class of faults that look alike, numbered 1 to faultCount()),
    // the candidates, naming a line and its level, and showing the fault.
    bool setFaultNumber(int number);
    int faultNumber() const;
    int faultCount();
    netlist::Stuck fault() const;
    const faults::FaultClass &faultClass() const;
    const std::vector<netlist::Stuck> &candidates();
    const std::vector<faults::FaultClass> &faultClasses();
    void answer(netlist::Stuck named);
    QMenu *levelMenu() const; // what a click on a line opens: its two levels
    void showFault();
    int netAt(QPointF scenePos) const; // a wire, dot or contact, or an output LED's line; -1 else
    QString netName(int net) const;

    // Marks drawn by the last Check: each with its part and whether it is right.
    std::vector<std::pair<const Part *, bool>> marks() const;
    const Part *outline() const;

    // Covering: what the reader says for a covered LED and whether gates read their values.
    bool valuesHidden() const override { return m_unit && m_unit->valuesHidden(); }
    std::optional<QString> ledState(const Part *led) const override;
    std::optional<bool> ledOn(const Part *led) const override;
    bool hides(const Part *led) const override;

signals:
    // An exercise of a kind has started or ended in the window.
    void started(int kind);
    void ended(int kind);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenu();
    void nameItems(); // the menu's texts, in the present language
    void build();
    void setStatus(const QString &text);
    QString tally(Kind kind) const;
    void record(int right, int asked); // the round's line of the report

    Form *m_window;
    SimulationSource m_source;
    StatusLine *m_status;
    ExerciseParts m_parts;
    std::unique_ptr<PredictExercise> m_predict;
    std::unique_ptr<TableExercise> m_table;
    std::unique_ptr<FaultExercise> m_fault;
    ExerciseUnit *m_unit = nullptr; // the one running
    QMenu *m_menu = nullptr;
    QActionGroup *m_group = nullptr;
    std::map<Kind, QAction *> m_actions;
    QAction *m_checkAction = nullptr, *m_answersAction = nullptr, *m_hintAction = nullptr, *m_reportAction = nullptr;
    QPushButton *m_checkButton = nullptr;
    Kind m_kind = None;
    bool m_built = false;
    std::map<Kind, std::pair<int, int>> m_counts; // right, asked: for the run
    int m_hintRound = -1;                         // the round that had its hint
    Kind m_reportKind = None;                     // the round the report's last line counts
    int m_reportRound = -1;
};
