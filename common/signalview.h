// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Signals shown on request: the wires, junction dots and contacts of every High net in one
// highlight colour, and a pale band behind the truth-table row that the present inputs select.
// Both read the window's netlist; the colours and the band are made the first time either is
// asked for.
#include "common/netlist.h"
#include "platform/colors.h"
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Form;
class Part;
class QAction;
class QMenu;
class Shape;

// The highlight of a High net: violet keeps at least 3:1 against black and white, also as the
// three kinds of colour blindness see it.
inline constexpr TColor kHighColor = 0xFF00B0;
// The band behind the present row, pale enough that every cell keeps its contrast.
inline constexpr TColor kRowBandColor = 0xFFDDEB;

// The items' state: one for every circuit window, for the run, never saved.
class SignalSettings : public QObject
{
    Q_OBJECT
public:
    static SignalSettings &instance();
    bool levelsShown() const { return m_levels; }
    bool rowMarked() const { return m_row; }
    bool traced() const { return m_trace; }
    void setLevelsShown(bool on);
    void setRowMarked(bool on);
    void setTraced(bool on);

signals:
    void changed();

private:
    bool m_levels = false, m_row = false, m_trace = false;
};

class RowBand;

// A circuit window's part in it: the two checkable items, added to the window so their
// shortcuts work anywhere in it, and the context menu of its drawing that offers them (a right
// click on the drawing, except on an LED the user presses; the context-menu key and Shift+F10
// wherever the focus is).
class SignalView : public QObject
{
    Q_OBJECT
public:
    SignalView(Form *window, netlist::Source netlist);
    ~SignalView() override;

    // What the gates' outputs are called, for the names of their nets.
    void setGates(const GateTable &gates);
    QAction *levelsAction() const { return m_levelsAction.get(); }
    QAction *rowAction() const { return m_rowAction.get(); }
    // The context menu, made at its first opening; nullptr before.
    QMenu *menu() const { return m_menu; }
    // Items the menu offers below those it has, after a separator; given before it first opens.
    void addMenuSection(std::vector<QAction *> items) { m_sections.push_back(std::move(items)); }
    void openMenu(QPoint globalPos);

    // While an exercise runs: levels paused in this window (the shared state kept, its item
    // disabled), one net stuck at a level, the present row's output cells not read out.
    void setPaused(bool paused);
    void setStuck(netlist::Stuck stuck);
    void setOutputsHidden(bool hidden);

    // While a propagation is stepped: the wires show these levels (one per static net) in place
    // of the settled ones, whether or not levels are shown; empty: as before.
    void showInstant(std::vector<signed char> levels);

    // Turns either on or off; the netlist is read at the first turning on. The window does this
    // itself, from the shared state, while it is shown.
    void show(bool levels, bool row);
    bool levelsShown() const { return m_levels; }
    bool rowMarked() const { return m_row; }

    // What the drawing shows now, for those who check it.
    std::vector<QString> highNets() const;                  // names of the High nets, as the design data writes them
    std::map<QString, bool> namedLevels() const;            // every net's level by its name
    std::optional<bool> levelOf(const QString &name) const; // a net's level; nullopt while both are off
    std::vector<std::pair<const Shape *, bool>> ledLevels() const; // each LED with its net's level
    int markedRow() const { return m_marked; }                     // into the table's rows; -1 for none
    // The row the present inputs select, marked or not; -1 for none. Reads the netlist if need be.
    int presentRow();
    const netlist::TruthTable &table() const { return m_table; }
    const Part *band() const;
    // "Y₃: High" for a wire, dot or contact within 3 px of a point of the drawing; empty elsewhere.
    QString levelAt(QPointF scenePos) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // The context menu has just been made, with the two items; others may add theirs.
    void menuMade(QMenu *menu);

private:
    void follow();
    void nameActions(); // the menu items' texts, in the present language
    void tell(bool levels);
    void openMenuAtFocus();
    void build();
    void refresh();
    void recolour();
    void moveBand();
    int netAt(QPointF scenePos) const;

    Form *m_window;
    GateTable m_gates;
    // Not the window's children: they belong to no menu of its own.
    std::unique_ptr<QAction> m_levelsAction, m_rowAction;
    std::vector<std::vector<QAction *>> m_sections;
    QMenu *m_menu = nullptr; // the window's child, so that closing it gives the window back the keyboard
    bool m_built = false, m_levels = false, m_row = false;
    bool m_paused = false, m_outputsHidden = false;
    netlist::Stuck m_stuck;
    netlist::Source m_source;
    const netlist::Netlist *m_net = nullptr; // once built
    netlist::Levels m_now;
    std::vector<signed char> m_instant;
    netlist::InputLevels m_inputs;
    std::vector<QString> m_names;
    struct Painted
    {
        Shape *shape;
        TColor color;
        int net;
        bool disc;
    };
    std::vector<Painted> m_painted; // wires, dots, contacts with their own colours and their nets
    netlist::TruthTable m_table;
    int m_marked = -1;
    QPointer<RowBand> m_band;
};
