// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every circuit window does besides its own circuit: subscript relabelling, binding the
// switch and LED records to their shapes and its input levels to its simulation, its tools and
// the drawing's context menu made from them, Settings items that toggle a flag, the reset at
// each showing, and Close (also Escape).
#include "common/layer.h"
#include "common/readout.h"
#include "common/signalview.h"
#include "common/simulation.h"
#include "common/statusline.h"
#include "common/switchled.h"
#include "common/tool.h"
#include "common/traceview.h"
#include "platform/form.h"
#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class Exercise;
class PropagationView;
class ExportItems;
class QAction;
class QMenu;
class QPushButton;

// The reset at each showing: every switch open and every LED dark with its level Low, except
// the line `high` (-1: none), which is closed, lit and High. Switches may be empty.
void ResetLines(std::span<TSwitch> Switches, std::span<TLed> Leds, std::span<bool> Levels, int high = -1);

class CircuitWindow : public Form
{
    Q_OBJECT
public:
    CircuitWindow(const FormProperties &properties, const design::Table &table, QWidget *parent = nullptr);

    // The caption of a static text, exactly as written (CR LF included).
    QString caption(const char *name) const;

    void btCloseClick() { close(); }

    // Says what each gate computes, for tooltips and screen readers.
    void describeGates(const GateTable &gates);

    // The signal levels and the present row, shown on request.
    SignalView *signalView() const { return m_signals; }
    const Readout &readout() const { return m_readout; }
    Readout &readout() { return m_readout; }
    // The trace of an output to its inputs, shown on request.
    TraceView *traceView() const { return m_trace; }
    // The propagation stepped gate by gate, on request.
    PropagationView *propagationView() const { return m_propagation; }

    // The exercises, made when the drawing's context menu is first made; nullptr before.
    Exercise *exercise() const { return m_exercise; }
    Exercise *makeExercise();
    bool exerciseRuns() const;

    // The window's tools, in the order they were added. A tool added before the context menu
    // first opens puts its items in it; the window keeps it alive no longer than itself.
    const std::vector<Tool *> &tools() const { return m_tools; }
    void addTool(Tool *tool) { m_tools.push_back(tool); }
    // The drawing's context menu, made at its first opening from the tools' items; nullptr
    // before. It opens at a right click on the drawing (except on an LED the user presses, which
    // takes any button), and with the context-menu key or Shift+F10 beside what has the focus.
    QMenu *contextMenu() const { return m_menu; }
    // Opens it at a global point; `viewportPos` where a right click on the drawing opened it.
    void openContextMenu(QPoint globalPos, std::optional<QPoint> viewportPos = std::nullopt);

    // The line of text between the title and the panels; its part is made at its first text.
    StatusLine &statusLine() const { return *m_status; }
    // Copy, save and print of the drawing, and copy of its truth table.
    ExportItems *exportItems() const { return m_export; }

    // The circuit as the window draws it and its levels, made at the first showing (or when
    // asked before): nothing needs it earlier, so making windows costs nothing more.
    Simulation &simulation() const;
    const netlist::Netlist &netlist() const { return simulation().netlist(); }

protected:
    void setCaption(const char *name, const QString &caption);

    // Single-name captions: in each, the first occurrence of its digit becomes the subscript.
    void relabelFirst(std::initializer_list<std::pair<const char *, int>> captions);

    // Multi-name texts, for each digit d from 0 to highest: in the details text every signal
    // letter (in the order given) followed by d, then in the other texts every bare d.
    void relabelTexts(int highest, const char *details, const QString &letters,
                      std::initializer_list<const char *> bareDigitTexts);

    TSwitch bindSwitch(const char *id) const; // the blade and knob of imSwitch<id>, Top = the blade's designed top
    TLed bindLed(const char *name) const;

    // The simulation is made before the first showing is drawn.
    void showEvent(QShowEvent *event) override;
    // The tools' texts follow the language.
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The reset at each showing is one change of the inputs.
    void activate() override;

    // Where the levels of input lines are kept: each LED's line in the level beside it.
    void bindInputs(std::span<const TLed> leds, std::span<const bool> levels);

    // Connects a Settings item: choosing it toggles its check mark, then the flag follows
    // the check mark and `after` runs (the colour items recolour at once).
    QAction *bindSetting(const char *item, bool &flag, std::function<void()> after = {});

    // Connects the click target imSwitch<id>, or a data LED that any button presses, to a
    // handler; the simulation follows what the handler changed.
    void bindSwitchClick(const char *id, std::function<void()> handler);
    void bindLedPress(const TLed &led, std::function<void()> handler);

    // While an exercise runs an encoder does not warn in a dialog: unless warnings are off,
    // the warning the inputs call for goes to the status line.
    void warnInStatus(std::span<const bool> Inputs, bool NoWarnings) const;

private:
    // Each tool is allowed unless a running one excludes its kind.
    void applyExclusions();
    void openContextMenuAtFocus();

    Readout m_readout;
    SignalView *m_signals;
    StatusLine *m_status;
    TraceView *m_trace;
    PropagationView *m_propagation;
    ExportItems *m_export;
    std::vector<Simulation::InputRecord> m_records;
    mutable Simulation *m_simulation = nullptr;
    GateTable m_gates;
    Exercise *m_exercise = nullptr;
    std::vector<Tool *> m_tools;
    QMenu *m_menu = nullptr; // the window's child, so that closing it gives the window back the keyboard
};
