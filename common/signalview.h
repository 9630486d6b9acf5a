// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Signals shown on request: the wires, junction dots and contacts of every High net in one
// highlight colour, and a pale band behind the truth-table row that the present inputs select.
// Both are views of the window's simulation; the colours and the band are made the first time
// either is asked for.
#include "common/simulation.h"
#include "common/tool.h"
#include "common/viewsettings.h"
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

class RowBand;

// A circuit window's tool for them: the two checkable items, added to the window so their
// shortcuts work anywhere in it and offered first in its drawing's context menu, and the
// levels told by a tooltip on a wire.
class SignalView : public QObject, public Tool
{
    Q_OBJECT
public:
    SignalView(Form *window, SimulationSource simulation);
    ~SignalView() override;

    QAction *levelsAction() const { return m_levelsAction.get(); }
    QAction *rowAction() const { return m_rowAction.get(); }

    // Tool: the two items; their texts in the present language.
    ToolKind toolKind() const override { return ToolKind::Signals; }
    std::vector<ToolItem> menuItems(QMenu *menu) override;
    void retranslate() override { nameActions(); }

    // While an exercise runs: levels paused in this window (the shared state kept, its item
    // disabled), the present row's output cells not read out.
    void setPaused(bool paused);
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
    std::optional<bool> levelOf(const QString &name) const; // a net's level; nullopt while both are off
    std::vector<std::pair<const Shape *, bool>> ledLevels() const; // each LED with its net's level
    int markedRow() const { return m_marked; }                     // into the table's rows; -1 for none
    // The row the present inputs select, marked or not; -1 for none.
    int presentRow() const { return m_source().presentRow(); }
    const netlist::TruthTable &table() const { return m_source().table(); }
    const Part *band() const;
    // "Y₃: High" for a wire, dot or contact within 3 px of a point of the drawing; empty elsewhere.
    QString levelAt(QPointF scenePos) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();
    void nameActions(); // the menu items' texts, in the present language
    void tell(bool levels);
    void build();
    void refresh();
    void recolour();
    void moveBand();
    int netAt(QPointF scenePos) const;

    Form *m_window;
    // Not the window's children: they belong to no menu of its own.
    std::unique_ptr<QAction> m_levelsAction, m_rowAction;
    bool m_built = false, m_levels = false, m_row = false;
    bool m_paused = false, m_outputsHidden = false;
    SimulationSource m_source;
    const Simulation *m_sim = nullptr; // once built
    std::vector<signed char> m_instant;
    struct Painted
    {
        Shape *shape;
        TColor color;
        int net;
        bool disc;
    };
    std::vector<Painted> m_painted; // wires, dots, contacts with their own colours and their nets
    int m_marked = -1;
    QPointer<RowBand> m_band;
};
