// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Karnaugh map of a window's output, on request: a tool window of its own beside the
// circuit window (never over the schematic), which stays as it is. The map shows each cell's
// value and minterm, the present inputs' cell, the loops of every minimal sum (or of the
// product of sums), the prime implicants with the essential ones marked, and how the window's
// own function compares; the student may draw loops and have them checked. Nothing of it
// exists until it is first asked for.
#include "common/karnaugh.h"
#include "common/layer.h"
#include "common/netlist.h"
#include "common/simulation.h"
#include "common/tool.h"
#include <QObject>
#include <QPointer>
#include <QTableWidget>
#include <QWidget>
#include <functional>
#include <memory>
#include <set>
#include <vector>

class Announcer;
class ExportItems;
class Form;
class KarnaughMark;
class QAction;
class QActionGroup;
class QCheckBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;

// The grid of a map: a table to the screen reader (each cell its inputs, value and loops), the
// loops drawn over it, the present cell marked; the student's loops by drag or keyboard.
class KarnaughGrid : public QTableWidget
{
    Q_OBJECT
public:
    explicit KarnaughGrid(QWidget *parent = nullptr);

    struct Loop
    {
        std::vector<std::pair<int, int>> cells; // row, column
        QColor color;
        bool dashed = false;
    };
    void setLoops(std::vector<Loop> loops);
    const std::vector<Loop> &loops() const { return m_loops; }
    void setPresent(int row, int column);
    std::pair<int, int> present() const { return m_present; }
    // Whether the student draws: then drags and keys mark cells into a loop.
    void setDrawing(bool on);
    // The cells marked for the loop being drawn.
    const std::set<std::pair<int, int>> &pending() const { return m_pending; }
    void clearPending();

signals:
    // The student closed a loop.
    void loopDrawn(std::vector<std::pair<int, int>> cells);
    // The student asked to take back the last loop.
    void loopUndone();
    // The loop under the pointer, -1 for none.
    void loopHovered(int loop);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void drag(const QModelIndex &to);

    std::vector<Loop> m_loops;
    std::pair<int, int> m_present{-1, -1};
    bool m_drawing = false;
    QModelIndex m_dragFrom;
    std::set<std::pair<int, int>> m_pending;
    int m_hovered = -1;
};

// The map's window for one circuit window.
class KarnaughMap : public QWidget
{
    Q_OBJECT
public:
    KarnaughMap(Form *window, const Simulation &simulation, QWidget *parent = nullptr);
    ~KarnaughMap() override;

    void setOutput(const QString &output);
    QString output() const { return m_given.output; }
    const karnaugh::Function &function() const { return m_f; }
    const karnaugh::Answer &answer() const { return m_answer; }
    // Which kind of map the output gets.
    enum class Kind { Map, Entered, PrimeTable };
    Kind kind() const { return m_kind; }

    void setDontCaresAsZero(bool on);
    void setProductOfSums(bool on);
    // The static hazards of the drawing's function: the consensus loops drawn, and in words.
    void setHazardsShown(bool on);
    QString hazardText() const;
    void showCover(int cover); // into answer().covers
    int cover() const { return m_cover; }
    // The student's loops: while drawing, the answer's loops are hidden.
    void setDrawingLoops(bool on);
    void addLoop(const std::vector<unsigned> &minterms);
    const std::vector<std::vector<unsigned>> &studentLoops() const { return m_student; }
    void clearLoops();
    // Check: each loop's verdict and the whole's, in words, also spoken.
    QString check();
    // Whether the last Check found the loops a minimal sum.
    bool lastCheckMinimal() const { return m_lastMinimal; }
    // What the Check button runs instead of check() while set (an exercise that counts).
    void setCheckHandler(std::function<void()> handler) { m_checkHandler = std::move(handler); }

    KarnaughGrid *grid() const { return m_grid; }
    // The texts below the map, as shown.
    QString sumText() const;
    QString drawingText() const;
    QString verdictText() const;
    QStringList termTexts() const;
    // The present inputs' minterm, as the window's LEDs show them.
    unsigned presentMinterm() const { return m_present; }
    // The gate the drawing marks for the hovered term; empty while none is marked.
    QRectF markedGate() const;
    void hoverTerm(int prime); // into answer().primes; -1: none
    ExportItems *exportItems() const { return m_export; }

signals:
    void hidden();

protected:
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void nameTexts();
    void rebuild();
    void fillGrid();
    void fillPrimeTable();
    void showLoops();
    void followInputs();
    std::vector<karnaugh::Implicant> shownTerms() const; // the loops of the cover shown
    QString cellText(unsigned minterm) const;
    QString describeCell(unsigned cell) const; // a cell of the map, by its code
    void refreshCells();
    void findGates();

    Form *m_window;
    const Simulation &m_simulation;
    const netlist::Netlist &m_netlist;
    karnaugh::Function m_given, m_f;
    karnaugh::Answer m_answer, m_zeroAnswer;
    karnaugh::Layout m_layout;
    std::vector<karnaugh::EnteredCell> m_entered;
    Kind m_kind = Kind::Map;
    int m_mapped = 0; // inputs on the map; the rest are entered in the cells
    bool m_asZero = false, m_pos = false, m_drawingLoops = false;
    int m_cover = 0;
    unsigned m_present = 0;
    std::vector<std::vector<unsigned>> m_student;
    QStringList m_loopNames; // each loop as the screen reader names it
    QString m_verdict;
    bool m_lastMinimal = false;
    std::function<void()> m_checkHandler;
    std::map<QString, std::vector<karnaugh::Product>> m_written;
    // The gates whose output is one product of the inputs, with that product.
    std::vector<std::pair<int, karnaugh::Implicant>> m_gateTerms;
    bool m_gatesFound = false;

    QLabel *m_title, *m_order, *m_rowAxis, *m_columnAxis, *m_sum, *m_drawing, *m_verdictLabel, *m_primesHeading;
    KarnaughGrid *m_grid;
    QTableWidget *m_primeTable;
    QListWidget *m_terms;
    QCheckBox *m_asZeroBox, *m_posBox, *m_drawBox, *m_hazardBox;
    QLabel *m_hazards;
    std::vector<karnaugh::Hazard> m_hazardList;
    bool m_hazardsShown = false;
    QPushButton *m_previous, *m_next, *m_check, *m_clear;
    Announcer *m_announcer;
    ExportItems *m_export;
    QPointer<KarnaughMark> m_mark;
};

// The tool of a circuit window: "Karnaugh map" (Ctrl+K) and "Output to map" in the drawing's
// context menu, after the exercises', and the map window they open beside it.
class KarnaughView : public QObject, public Tool
{
    Q_OBJECT
public:
    KarnaughView(Form *window, SimulationSource simulation);
    ~KarnaughView() override;

    // Tool: while not allowed (an exercise runs, which the map would answer), the map is
    // closed and its items are disabled.
    ToolKind toolKind() const override { return ToolKind::Karnaugh; }
    std::vector<ToolItem> menuItems(QMenu *menu) override;
    void retranslate() override { nameItems(); }
    void setAllowed(bool allowed) override;

    QAction *mapAction() const { return m_mapAction.get(); }
    QMenu *outputMenu() const { return m_outputMenu; }
    // The map window, made at its first opening; nullptr before.
    KarnaughMap *map() const { return m_map; }
    // The output a student draws loops for: the map's when it is open on a map of at most four
    // inputs, else the first output with one; empty where none has.
    QString drawableOutput() const;
    // Opens the map of that output (plain name) beside the window.
    void open(const QString &output);
    void close();
    // Where the window's schematic lies on the screen, which the map never covers.
    QRect schematicOnScreen() const { return schematic(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void nameItems();
    void place();
    QRect schematic() const; // on the screen

    Form *m_window;
    SimulationSource m_source;
    bool m_allowed = true;
    std::unique_ptr<QAction> m_mapAction;
    QMenu *m_outputMenu = nullptr;
    QActionGroup *m_outputGroup = nullptr;
    QPointer<KarnaughMap> m_map;
    QString m_output;
};
