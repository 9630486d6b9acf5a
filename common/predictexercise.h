// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Predict the outputs: each output LED lies under a cover that the user presses to predict it
// (1, then 0); Check uncovers them and marks each prediction. A change of the inputs starts a
// new round.
#include "common/exerciseunit.h"
#include "common/layer.h"
#include <QCoreApplication>

class PredictExercise : public ExerciseUnit
{
    Q_DECLARE_TR_FUNCTIONS(Exercise)

public:
    explicit PredictExercise(ExerciseParts &parts) : m_parts(parts) {}

    void start() override;
    void inputsChanged() override;
    std::optional<std::pair<int, int>> check() override;
    bool hasCheck() const override { return true; }
    bool valuesHidden() const override { return true; }
    std::optional<QString> ledState(int led) const override;
    std::optional<bool> ledOn(int led) const override;
    bool hides(int led) const override { return !m_checked && m_parts.coverOf(led); }

    // The prediction of output LED `led`: -1 for none, 0 or 1.
    int prediction(int led) const;
    void press(int led);

private:
    void newRound();

    ExerciseParts &m_parts;
    std::vector<int> m_predictions; // per drawing LED
    bool m_checked = false;         // this round has been checked
};
