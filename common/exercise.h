// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exercises a circuit window runs on request: predict its outputs, fill in its truth table, or
// find a fault put into its circuit. An exercise owns the covers and marks it draws over the
// drawing, hides what would give the answer away (in the drawing, the table and what a screen
// reader hears) and writes the window's status line; it gives everything back when it ends.
#include "common/layer.h"
#include "common/readout.h"
#include "common/simulation.h"
#include "common/tool.h"
#include "platform/colors.h"
#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <vector>

class Form;
class SignalView;
class StatusLine;
class Cover;
class Mark;
class NetOutline;
class Part;
class QAction;
class QActionGroup;
class QKeyEvent;
class QMenu;
class QPushButton;
class Shape;
class StaticText;

// The faults a window's circuit can have: every net but the rail stuck at 0 and at 1, kept where
// some input pattern makes a truth-table output differ from the sound circuit; sorted by net
// name, then level. `names` are the nets' names, `outputs` the nets the truth table shows.
std::vector<netlist::Stuck> faultCandidates(const netlist::Netlist &netlist, const std::vector<QString> &names,
                                            const std::vector<int> &outputs);
// Which candidate fault number `number` picks among `count`: the same on every machine.
int faultIndex(int number, int count);

inline constexpr int kFirstFault = 1, kLastFault = 999;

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

// The cover's neutral look: neither lit nor dark.
inline constexpr TColor kCoverColor = 0xD3D3D3;
// The outline of a revealed fault: a colour no wire, LED or level highlight is drawn in.
inline constexpr TColor kOutlineColor = 0x1F3FD0;

// The exercises of one circuit window, one running at a time, with their counts for the run.
class Exercise : public QObject, public Covering, public Tool
{
    Q_OBJECT
public:
    enum Kind { None, Predict, Table, Fault };

    explicit Exercise(const ExerciseWindow &window);
    ~Exercise() override;

    // The submenu "Exercise" of the drawing's context menu.
    QMenu *menu() const { return m_menu; }

    // Tool: the submenu after the trace's items. While an exercise runs the trace and the
    // Karnaugh map are off: they would give the answers away.
    ToolKind toolKind() const override { return ToolKind::Exercise; }
    std::vector<ToolItem> menuItems(QMenu *menu) override;
    void retranslate() override { nameItems(); }
    bool runs() const override { return m_kind != None; }
    std::vector<ToolKind> excludes() const override { return {ToolKind::Trace, ToolKind::Karnaugh}; }
    QAction *action(Kind kind) const;
    QAction *checkAction() const { return m_checkAction; }
    QPushButton *checkButton() const { return m_checkButton; }

    Kind running() const { return m_kind; }
    void start(Kind kind);
    void end();

    // Predict and Table: marks every answer right or wrong.
    void check();

    // Predict: the prediction of output LED `led` (into the drawing's LEDs): -1 for none, 0 or 1.
    int prediction(int led) const;
    void press(int led);
    std::vector<int> coveredLeds() const { return m_outputs; }

    // Table: the entry of a cell as typed, plain ("1", "I2"), or empty for "?". Refused entries
    // say why in the status line.
    QString entry(const Part *cell) const;
    bool enter(Part *cell, const QString &value);
    std::vector<Part *> outputCells() const { return m_cells; }

    // Fault: the fault shown, the candidates, naming a net and showing the fault.
    void setFaultNumber(int number);
    int faultNumber() const { return m_number; }
    netlist::Stuck fault() const;
    const std::vector<netlist::Stuck> &candidates();
    void name(int net);
    void showFault();
    int netAt(QPointF scenePos) const; // a wire, dot, contact, gate output or output LED; -1 else
    QString netName(int net) const;

    // What the status line says now.
    QString status() const { return m_status; }
    // Marks drawn by the last Check: each with its part and whether it is right.
    std::vector<std::pair<const Part *, bool>> marks() const;
    const Part *outline() const;

    // Covering: what the reader says for a covered LED and whether gates read their values.
    bool valuesHidden() const override { return m_kind == Predict || m_kind == Fault; }
    std::optional<QString> ledState(const Part *led) const override;
    std::optional<bool> ledOn(const Part *led) const override;
    bool hides(const Part *led) const override { return m_kind == Predict && !m_checked && ledOfPart(led) >= 0; }

signals:
    // An exercise of a kind has started or ended in the window.
    void started(int kind);
    void ended(int kind);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenu();
    void nameItems(); // the menu's texts, in the present language
    void buildNetlist();
    void setStatus(const QString &text);
    void inputsChanged();
    void newRound();
    void clearMarks();
    void coverCells();
    void refreshCovers();
    void tellLed(int led);
    bool tableKey(QKeyEvent *event);
    void moveInTable(int dRow, int dColumn);
    QStringList choicesOf(const Part *cell) const;
    void showEntry(Part *cell);
    int ledOfPart(const Part *part) const;
    QString tally(Kind kind) const;
    void askFaultNumber();
    void fillNameMenu();

    Form *m_window;
    ExerciseWindow m_parts;
    QMenu *m_menu = nullptr;
    QMenu *m_nameMenu = nullptr;
    QActionGroup *m_group = nullptr;
    std::map<Kind, QAction *> m_actions;
    QAction *m_checkAction = nullptr, *m_newFault = nullptr, *m_faultNumber = nullptr, *m_showFault = nullptr;
    QPushButton *m_checkButton = nullptr;
    Kind m_kind = None;

    bool m_built = false;
    Simulation *m_sim = nullptr;             // the window's, once built
    const netlist::Netlist *m_net = nullptr; // its netlist
    std::vector<int> m_outputs;              // drawing LEDs a gate drives
    std::vector<Cover *> m_covers;           // per output LED, while covered
    std::vector<int> m_predictions;          // per output LED
    std::vector<Mark *> m_marks;
    bool m_checked = false; // this round has been checked

    // The table: its output cells with their captions as designed, the entries typed.
    std::vector<Part *> m_cells;
    struct Designed
    {
        QString caption;
        QFont font;
        QColor color;
    };
    std::map<const Part *, Designed> m_designed;
    std::map<const Part *, QString> m_entries;
    bool m_cellsCovered = false;
    QString m_pending; // "I" typed where a digit must follow

    std::vector<netlist::Stuck> m_candidates;
    bool m_candidatesFound = false;
    int m_number = 0;
    bool m_solved = false;
    QPointer<NetOutline> m_outline;

    std::map<Kind, std::pair<int, int>> m_counts; // right, asked: for the run
    QString m_status;
};
