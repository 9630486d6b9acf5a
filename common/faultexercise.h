// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Find the fault: one line of the circuit is stuck at a level, picked by a fault number among
// the window's fault classes (the faults that look alike at every LED are one answer); the LEDs
// show what the faulty circuit gives (an input LED on the stuck line its level, not its
// switch's), and the user names the line, by a click on its wire or from the menu, and its
// level. Its items: a new fault, a fault by number, the lines to name, and the answer.
#include "common/exerciseunit.h"
#include "common/faultclasses.h"
#include "common/layer.h"
#include <QCoreApplication>
#include <QPoint>
#include <QPointF>
#include <QPointer>

class Cover;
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

    std::optional<CheckResult> check() override { return std::nullopt; }
    int round() const override { return m_round; }
    bool answersShowable() const override { return m_running; }
    void showAnswers() override { showFault(); }
    QString hint() const override;

    // A fault class by its number, 1 to faultCount(); another number is refused in the status
    // line with the range.
    bool setFaultNumber(int number);
    int faultNumber() const { return m_number; }
    int faultCount();
    netlist::Stuck fault() const; // the class's first member, which the circuit has
    const faults::FaultClass &faultClass() const;
    const std::vector<netlist::Stuck> &candidates();
    const std::vector<faults::FaultClass> &classes();
    // Naming a line asks its level: a small menu at the pointer, or the line's submenu.
    void name(int net, QPoint globalPos);
    QMenu *levelMenu() const { return m_levelMenu; }
    // The answer: the line and its level.
    void answer(netlist::Stuck named);
    void showFault();
    int netAt(QPointF scenePos) const; // a wire, dot or contact, or an output LED's line; -1 else
    QString netName(int net) const;
    QString stuckText(netlist::Stuck s) const; // "Y₂ stuck at 1"
    const Part *outline() const;
    // The input LED on the stuck line, as drawn over; nullptr for none.
    const Cover *inputCover(const Part *led) const;

private:
    void refreshCovers();
    void askFaultNumber();
    void fillNameMenu();
    void coverInputs();
    void clearInputCovers();

    ExerciseParts &m_parts;
    QAction *m_newFault = nullptr, *m_faultNumber = nullptr, *m_showFault = nullptr;
    QMenu *m_nameMenu = nullptr, *m_levelMenu = nullptr;
    std::vector<netlist::Stuck> m_candidates;
    std::vector<faults::FaultClass> m_classes;
    bool m_candidatesFound = false, m_classesFound = false;
    bool m_running = false;
    int m_number = 0, m_round = 0;
    bool m_solved = false, m_answered = false;          // m_answered: the first answer is counted
    std::vector<std::pair<int, Cover *>> m_inputCovers; // input LED, its cover
    QPointer<NetOutline> m_outline;
};
