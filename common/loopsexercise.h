// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draw the loops: the Karnaugh map of an output opens with its answer out of sight, the student
// loops the 1s (drag over cells, or Space on each and Enter), and Check says of each loop what
// it is and of the whole whether it is minimal, which counts in the run's tally. Only an output
// of at most four inputs has a map to draw on.
#include "common/exerciseunit.h"
#include "common/layer.h"
#include <QCoreApplication>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class KarnaughView;

class LoopsExercise : public ExerciseUnit
{
    Q_DECLARE_TR_FUNCTIONS(Exercise)

public:
    // `hostCheck` is the exercises' Check, which the map's own Check button runs meanwhile.
    LoopsExercise(ExerciseParts &parts, KarnaughView *view, std::function<void()> hostCheck)
        : m_parts(parts), m_view(view), m_hostCheck(std::move(hostCheck))
    {}

    // The output the loops are drawn for: the map's when it is open on one, else the first
    // output with a map; empty where none has one.
    QString output() const;
    bool available() const { return !output().isEmpty(); }

    void start() override;
    void end() override;
    // A round is one output's loops: its first Check counts in the run, later ones judge again.
    std::optional<CheckResult> check() override;
    int round() const override { return m_round; }
    bool answersGiven() const override;
    bool hasCheck() const override { return true; }
    bool outputsHidden() const override { return false; }

private:
    ExerciseParts &m_parts;
    KarnaughView *m_view;
    std::function<void()> m_hostCheck;
    int m_round = 0;
    QString m_roundOutput;
    bool m_counted = false;                       // the round's first Check is made
    std::vector<std::vector<unsigned>> m_checked; // the loops as last checked
};
