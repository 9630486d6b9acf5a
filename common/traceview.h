// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tracing an output to the inputs that decide it, on request: the output's cone (the gates,
// the wires on a path to it and the inputs it is computed from, read from the drawing's
// netlist) stays at full strength
// while the rest of the schematic lies under one white veil, each input whose flip alone would
// change the output now is framed, and the status line says it in words. Nothing of it exists
// until the trace is first turned on in a window; turned off, every part is back where it was.
#include "common/layer.h"
#include "common/simulation.h"
#include "common/tool.h"
#include "platform/colors.h"
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <functional>
#include <memory>
#include <vector>

class Form;
class Part;
class QAction;
class QActionGroup;
class QMenu;
class SignalView;
class StatusLine;
class TraceMark;
class TraceVeil;

// The frames around the inputs that would change the traced output: dark orange, far from the
// High colour's violet, and drawn as lines, so that their shape tells them too.
inline constexpr TColor kTraceMarkColor = 0x0050B8;
// How much white the veil lays over what the output does not depend on: enough to set the cone
// apart, little enough that a dimmed line keeps 1.5:1 against the panel.
inline constexpr double kVeilOpacity = 0.75;

class TraceView : public QObject, public Tool
{
    Q_OBJECT
public:
    // Its line is the window's status line; its simulation is asked for at the first use.
    TraceView(Form *window, StatusLine *status, SimulationSource simulation);
    ~TraceView() override;

    // "Trace an output to its inputs", Ctrl+T: one state for every window, for the run.
    QAction *traceAction() const { return m_traceAction.get(); }
    // "Output to trace": the window's outputs by name; made with the context menu.
    QMenu *outputMenu() const { return m_outputMenu; }
    // "Trace Y₂", first in the context menu when it was opened on an output.
    QAction *pickAction() const { return m_pickAction; }

    // Tool: "Trace Y₂" first in the menu where it opened on an output, then the item and the
    // outputs' submenu after the signal items; the notes of the inputs that would change the
    // output. While not allowed, the trace is off in this window and its items are disabled,
    // whatever the shared state says.
    ToolKind toolKind() const override { return ToolKind::Trace; }
    std::vector<ToolItem> menuItems(QMenu *menu) override;
    void menuOpening(std::optional<QPoint> viewportPos) override;
    void retranslate() override;
    void setAllowed(bool allowed) override;
    bool allowed() const { return m_allowed; }

    // Whether the trace is shown in this window now.
    bool shown() const { return m_shown; }
    // The outputs (LEDs a gate drives) by their plain names: those that feed no gate, then those
    // that do, each from the top; the first is traced until another is picked. Known once shown.
    std::vector<QString> outputs() const;
    // The traced output's plain name ("A1").
    QString output() const;
    // Traces the output with that plain name and turns the trace on.
    void pick(const QString &output);

    // What it shows, by plain names in the inputs' order: the inputs the output depends on, and
    // those whose flip alone would change it now.
    std::vector<QString> coneInputs() const;
    std::vector<QString> sensitiveInputs() const;
    const Part *veil() const;
    // The frame of each framed input, as drawn.
    std::vector<const Part *> frames() const;
    // What a switch's click target or a data LED adds to its name: "would change A₁", or nothing.
    QString note(const Part *part) const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();
    void show(bool on);
    void build();
    void fillOutputMenu();
    void trace(int led);
    void raise(bool on);
    void refresh();
    int outputAt(QPoint viewportPos) const;
    Part *inputPart(int input) const; // a switch's click target or a data LED
    int tracedLed() const;

    Form *m_window;
    StatusLine *m_status;
    SimulationSource m_source;
    std::unique_ptr<QAction> m_traceAction; // the window's, like the signal items
    QAction *m_pickAction = nullptr;        // the context menu's
    QMenu *m_outputMenu = nullptr;
    QActionGroup *m_outputGroup = nullptr;
    bool m_allowed = true, m_shown = false, m_built = false;
    bool m_wroteLine = false; // the status line shows the trace's line

    const Simulation *m_sim = nullptr;
    const netlist::Netlist *m_netlist = nullptr;
    std::vector<int> m_outputs; // LEDs, in the order outputs() gives
    int m_default = -1;         // the first of them
    int m_led = -1;             // the traced LED; -1 until one is picked
    int m_rightClicked = -1;    // the output a right click opens the menu on
    netlist::Cone m_cone;
    std::vector<QRectF> m_coneWires;            // per wire, its stretch on a path to the output
    std::vector<Part *> m_raised;               // above the veil while shown
    std::vector<QPointer<TraceVeil>> m_patches; // over the runs of wire past the cone
    std::vector<int> m_sensitive;
    QPointer<TraceVeil> m_veil;
    std::vector<QPointer<TraceMark>> m_marks; // per cone input
    std::vector<QString> m_notes;             // per input, as last told
};
