// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stepping a change through a circuit window, on request: while the mode is on, a toggle does
// not settle at once. The drawing shows t = 0 and each step one gate delay later: the wires in
// their levels at that instant, the gates whose output changes then framed, the output LEDs as
// they are then, the two paths that made a glitch outlined; the timing diagram beside the
// window follows. At the end everything is what the window shows without the mode. Nothing of
// it exists until the mode is first turned on; turned off, every part is back as it was.
#include "common/layer.h"
#include "common/netlist.h"
#include "common/propagation.h"
#include "common/simulation.h"
#include "common/tool.h"
#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

class Form;
class QAction;
class QMenu;
class SignalView;
class TimingDiagram;
class PropagationMarks;
class GateFrame;
class QRectF;
class Part;

class PropagationView : public QObject, public Tool
{
    Q_OBJECT
public:
    // The wires are painted through the signal view; the simulation tells each change of the inputs.
    PropagationView(Form *window, SignalView *signalView, SimulationSource simulation);
    ~PropagationView() override;

    // Tool: its items after the trace's; their texts in the present language; off while an
    // exercise runs.
    ToolKind toolKind() const override { return ToolKind::Propagation; }
    std::vector<ToolItem> menuItems(QMenu *menu) override;
    void retranslate() override { nameActions(); }
    bool runs() const override { return m_on; }
    void setAllowed(bool allowed) override;

    // "Step the propagation", Ctrl+G.
    QAction *modeAction() const { return m_mode.get(); }
    QAction *stepAction() const { return m_step.get(); }
    QAction *backAction() const { return m_back.get(); }
    QAction *endAction() const { return m_end.get(); }
    QAction *delaysAction() const { return m_delays.get(); }
    QAction *hazardsAction() const { return m_hazards.get(); }
    QAction *saveAction() const { return m_save.get(); }

    // The delay of each gate kind, for every window, for the run.
    static propagation::Delays &delays();

    bool on() const { return m_on; }
    void setOn(bool on);
    // The present run (nullptr before the first toggle) and the step shown.
    const propagation::Run *run() const { return m_run.get(); }
    const propagation::Circuit *circuit() const { return m_circuit.get(); }
    int step() const { return m_at; }
    void goTo(int step);
    TimingDiagram *diagram() const;
    // The gates framed now, and the parts of the outlined paths, for those who check them.
    std::vector<int> markedGates(bool painting = false) const;
    const Part *marks() const;

    // The hazard list's rows; choosing one sets its inputs and starts its propagation.
    std::vector<propagation::Hazard> hazards();
    void start(const propagation::Hazard &hazard);
    // The hazards dialog, the delays dialog and the save dialog.
    void showHazards();
    void editDelays();
    void saveTiming();
    // Writes the run's dump; an empty string, or why it could not.
    QString saveTimingTo(const QString &path) const;

    // What a screen reader hears at a step: "t = 2: Y falls to 0, static-1 hazard".
    QString stepText(int step) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void nameActions();
    void scheduleCheck();
    void check();
    void paint();
    void unpaint();
    void enableSteps();
    void outlinePaths();
    QRectF gateRect(int gate) const;
    QString circuitName() const;

    Form *m_window;
    SignalView *m_signals;
    SimulationSource m_source;
    Simulation *m_sim = nullptr; // once built
    std::unique_ptr<QAction> m_mode, m_step, m_back, m_end, m_delays, m_hazards, m_save;
    bool m_allowed = true, m_on = false, m_built = false, m_checkPending = false, m_painted = false;
    const netlist::Netlist *m_netlist = nullptr;
    std::unique_ptr<propagation::Circuit> m_circuit;
    std::unique_ptr<propagation::Run> m_run;
    netlist::InputLevels m_settled; // the inputs the last run ends with; empty: read them again
    int m_at = 0;
    std::vector<Qt::BrushStyle> m_ledEnd; // per output: its LED's look at the end
    QPointer<TimingDiagram> m_diagram;
    QPointer<PropagationMarks> m_marks;
    std::vector<GateFrame *> m_frames; // per gate of the circuit, the scene's
};
