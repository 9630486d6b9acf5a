// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every circuit window does besides its own circuit: subscript relabelling, binding the
// switch and LED records to their shapes, Settings items that toggle a flag, the reset at each
// showing, and Close (also Escape).
#include "common/layer.h"
#include "common/readout.h"
#include "common/signalview.h"
#include "common/statusline.h"
#include "common/switchled.h"
#include "common/traceview.h"
#include "platform/form.h"
#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

class Exercise;
class ExportItems;
class KarnaughView;
class QAction;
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

    // The Karnaugh map of an output, shown on request in a window of its own.
    KarnaughView *karnaughView() const { return m_karnaugh; }

    // The exercises, made when the drawing's context menu is first made; nullptr before.
    Exercise *exercise() const { return m_exercise; }
    Exercise *makeExercise();
    bool exerciseRuns() const;

    // The line of text between the title and the panels; its part is made at its first text.
    StatusLine &statusLine() const { return *m_status; }
    // Copy, save and print of the drawing, and copy of its truth table.
    ExportItems *exportItems() const { return m_export; }

    // The circuit as the window draws it, read from its scene at the first showing (or when
    // asked before): nothing needs it earlier, so making windows costs nothing more.
    const netlist::Netlist &netlist() const;
    // The same, for the parts of the window that ask for it later.
    netlist::Source netlistSource() const
    {
        return [this]() -> const netlist::Netlist & { return netlist(); };
    }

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

    // Connects a Settings item: choosing it toggles its check mark, then the flag follows
    // the check mark and `after` runs (the colour items recolour at once).
    void showEvent(QShowEvent *event) override;

    QAction *bindSetting(const char *item, bool &flag, std::function<void()> after = {});

    // Connects the click target imSwitch<id> to a handler.
    void bindSwitchClick(const char *id, std::function<void()> handler);

    // While an exercise runs an encoder does not warn in a dialog: unless warnings are off,
    // the warning the inputs call for goes to the status line.
    void warnInStatus(std::span<const bool> Inputs, bool NoWarnings) const;

private:
    Readout m_readout;
    SignalView *m_signals;
    StatusLine *m_status;
    TraceView *m_trace;
    ExportItems *m_export;
    KarnaughView *m_karnaugh;
    mutable std::unique_ptr<netlist::Netlist> m_netlist;
    GateTable m_gates;
    Exercise *m_exercise = nullptr;
};
