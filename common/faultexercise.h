// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Find the fault: one line of the circuit is stuck at a level, picked by a fault number; the
// output LEDs show what the faulty circuit gives, and the user clicks the line or names it
// from the menu. Its items: a new fault, a fault by number, the lines to name, and the answer.
#include "common/exerciseunit.h"
#include "common/layer.h"
#include <QCoreApplication>
#include <QPointF>
#include <QPointer>

class NetOutline;
class QAction;

class FaultExercise : public ExerciseUnit
{
    Q_DECLARE_TR_FUNCTIONS(Exercise)

public:
    explicit FaultExercise(ExerciseParts &parts) : m_parts(parts) {}

    void start() override;
    void end() override;
    void inputsChanged() override { refreshCovers(); }
    void addItems(QMenu *menu) override;
    void enableItems(bool enabled) override;
    void retranslate() override;
    bool valuesHidden() const override { return true; }
    bool outputsHidden() const override { return false; }
    std::optional<QString> ledState(int led) const override;
    std::optional<bool> ledOn(int led) const override;
    bool filter(QObject *watched, QEvent *event) override;

    void setFaultNumber(int number);
    int faultNumber() const { return m_number; }
    netlist::Stuck fault() const;
    const std::vector<netlist::Stuck> &candidates();
    void name(int net);
    void showFault();
    int netAt(QPointF scenePos) const; // a wire, dot, contact, gate output or output LED; -1 else
    QString netName(int net) const;
    const Part *outline() const;

private:
    void refreshCovers();
    void askFaultNumber();
    void fillNameMenu();

    ExerciseParts &m_parts;
    QAction *m_newFault = nullptr, *m_faultNumber = nullptr, *m_showFault = nullptr;
    QMenu *m_nameMenu = nullptr;
    std::vector<netlist::Stuck> m_candidates;
    bool m_candidatesFound = false;
    bool m_running = false;
    int m_number = 0;
    bool m_solved = false;
    QPointer<NetOutline> m_outline;
};
