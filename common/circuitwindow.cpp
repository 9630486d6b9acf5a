// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/circuitwindow.h"
#include "common/exercise.h"
#include "common/export.h"
#include "common/karnaughview.h"
#include "common/logic.h"
#include "common/relabel.h"
#include "platform/errorreport.h"
#include "platform/picture.h"
#include "platform/sceneview.h"
#include "platform/shape.h"
#include "platform/statictext.h"
#include <QAction>
#include <QGraphicsScene>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <utility>

void ResetLines(std::span<TSwitch> Switches, std::span<TLed> Leds, std::span<bool> Levels, int high)
{
    for (size_t i = 0; i < Leds.size(); ++i) {
        const bool on = int(i) == high;
        if (i < Switches.size())
            on ? SwitchOn(Switches[i]) : SwitchOff(Switches[i]);
        on ? LedOn(Leds[i]) : LedOff(Leds[i]);
        Levels[i] = on;
    }
}

static void initGateArtwork()
{
    // The gate symbols live in a static library, whose resources are linked in only when asked for.
    Q_INIT_RESOURCE(gates);
}

CircuitWindow::CircuitWindow(const FormProperties &properties, const design::Table &table, QWidget *parent)
    : Form(properties, table, parent)
{
    initGateArtwork();
    view()->setReader(&m_readout);
    connect(component<QPushButton>("btClose"), &QPushButton::clicked, this, reported([this] { btCloseClick(); }));
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            reported([this] { btCloseClick(); }));
    m_signals = new SignalView(this, netlistSource());
    m_readout.setNetlist(netlistSource());
    m_readout.setRowSource([this] { return m_signals->presentRow(); });
    m_status = new StatusLine(this);
    m_trace = new TraceView(this, m_signals, m_status, netlistSource());
    m_readout.setNote([this](const Part *part) { return m_trace->note(part); });
    // The exercises go with the view's items, after the trace's.
    connect(m_signals, &SignalView::menuMade, this, [this](QMenu *menu) { menu->addMenu(makeExercise()->menu()); });
    // The map after them, in a window of its own.
    m_karnaugh = new KarnaughView(this, m_signals, netlistSource());
    m_export = new ExportItems(
        this, [this] { return scenePicture(*this); }, view());
    m_signals->addMenuSection(m_export->actions());
}

const netlist::Netlist &CircuitWindow::netlist() const
{
    if (!m_netlist)
        m_netlist = std::make_unique<netlist::Netlist>(netlist::connect(netlist::extract(this)));
    return *m_netlist;
}

void CircuitWindow::showEvent(QShowEvent *event)
{
    runReported([this] { netlist(); });
    Form::showEvent(event);
}

Exercise *CircuitWindow::makeExercise()
{
    if (!m_exercise) {
        m_exercise = new Exercise({this, netlistSource(), m_signals, &m_readout, m_status, m_gates});
        // The trace would give the answers away.
        connect(m_exercise, &Exercise::started, m_trace, [this] { m_trace->setAllowed(false); });
        connect(m_exercise, &Exercise::ended, m_trace, [this] { m_trace->setAllowed(true); });
    }
    return m_exercise;
}

bool CircuitWindow::exerciseRuns() const { return m_exercise && m_exercise->running() != Exercise::None; }

void CircuitWindow::warnInStatus(std::span<const bool> Inputs, bool NoWarnings) const
{
    if (!exerciseRuns() || NoWarnings)
        return;
    if (const char *warning = EncoderWarning(Inputs))
        statusLine().setText(QString::fromUtf8(warning));
}

QString CircuitWindow::caption(const char *name) const { return component<StaticText>(name)->caption(); }

void CircuitWindow::setCaption(const char *name, const QString &caption)
{
    component<StaticText>(name)->setCaption(caption);
}

void CircuitWindow::relabelFirst(std::initializer_list<std::pair<const char *, int>> captions)
{
    for (const auto &[name, digit] : captions)
        setCaption(name, subscriptFirst(caption(name), digit));
}

void CircuitWindow::relabelTexts(int highest, const char *details, const QString &letters,
                                 std::initializer_list<const char *> bareDigitTexts)
{
    for (int d = 0; d <= highest; ++d) {
        QString text = caption(details);
        for (QChar letter : letters)
            text = subscriptAfter(text, letter, d);
        setCaption(details, text);
        for (const char *name : bareDigitTexts)
            setCaption(name, subscriptAll(caption(name), d));
    }
}

TSwitch CircuitWindow::bindSwitch(const char *id) const
{
    const TargetLinks &links = *component<Picture>(("imSwitch" + QByteArray(id)).constData())->links<TargetLinks>();
    TSwitch s;
    s.ShapeA = links.blade;
    s.ShapeB = links.knob;
    s.Top = links.blade->designedTop();
    return s;
}

TLed CircuitWindow::bindLed(const char *name) const
{
    TLed led;
    led.Shape = component<Shape>(name);
    return led;
}

QAction *CircuitWindow::bindSetting(const char *item, bool &flag, std::function<void()> after)
{
    QAction *action = component<QAction>(item);
    // The item is checkable, so choosing it has toggled the check mark already.
    connect(action, &QAction::triggered, this, reported([action, &flag, after = std::move(after)] {
                flag = action->isChecked();
                if (after)
                    after();
            }));
    return action;
}

void CircuitWindow::bindSwitchClick(const char *id, std::function<void()> handler)
{
    connect(component<Picture>(("imSwitch" + QByteArray(id)).constData()), &Picture::clicked, this,
            reported(std::move(handler)));
}

void CircuitWindow::describeGates(const GateTable &gates)
{
    m_gates = gates;
    m_readout.setGates(gates);
    m_signals->setGates(gates);
}
