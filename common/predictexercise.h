// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Predict the outputs: each output LED lies under a cover that the user presses to predict it
// (1, then 0); Check uncovers the LEDs predicted and marks each, leaving those still open
// covered. A change of the inputs starts a new round; "New inputs" draws them from the truth
// table's rows.
#include "common/exerciseunit.h"
#include "common/layer.h"
#include <QCoreApplication>

class QAction;

class PredictExercise : public ExerciseUnit
{
    Q_DECLARE_TR_FUNCTIONS(Exercise)

public:
    explicit PredictExercise(ExerciseParts &parts) : m_parts(parts) {}

    void start() override;
    void end() override { m_running = false; }
    void inputsChanged() override;
    std::optional<CheckResult> check() override;
    int round() const override { return m_round; }
    bool answersGiven() const override;
    bool answersShowable() const override { return m_anyJudged && !m_revealed; }
    void showAnswers() override;
    QString hint() const override;
    void addItems(QMenu *menu) override;
    void enableItems(bool enabled) override;
    void retranslate() override;
    bool hasCheck() const override { return true; }
    bool valuesHidden() const override { return true; }
    std::optional<QString> ledState(int led) const override;
    std::optional<bool> ledOn(int led) const override;
    bool hides(int led) const override;

    // The prediction of output LED `led`: -1 for none, 0 or 1.
    int prediction(int led) const;
    void press(int led);
    // New inputs, from the truth table's rows, set as the user would set them.
    void newInputs();

private:
    void newRound();
    bool uncovered(int led) const; // judged, or shown with the answers

    ExerciseParts &m_parts;
    QAction *m_newInputs = nullptr;
    std::vector<int> m_predictions; // per drawing LED
    std::vector<bool> m_judged;     // per drawing LED: checked in this round
    bool m_anyJudged = false, m_revealed = false, m_running = false, m_setting = false;
    int m_round = 0;
};
