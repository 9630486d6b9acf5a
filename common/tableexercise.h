// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fill in the truth table: every output cell shows "?" until the user types 0, 1 or a data line
// into it (Space or a click steps through them, Backspace or Delete puts "?" back, the arrows
// move between cells); Check marks each entry given, and an entry's mark goes when it changes.
#include "common/exerciseunit.h"
#include "common/layer.h"
#include <QCoreApplication>
#include <QStringList>
#include <set>

class QKeyEvent;

class TableExercise : public ExerciseUnit
{
    Q_DECLARE_TR_FUNCTIONS(Exercise)

public:
    explicit TableExercise(ExerciseParts &parts) : m_parts(parts) {}

    void start() override;
    void end() override
    {
        m_running = false;
        m_pending.clear();
    }
    std::optional<CheckResult> check() override;
    int round() const override { return m_round; }
    bool answersGiven() const override;
    bool answersShowable() const override { return !m_counted.empty() && !m_revealed; }
    void showAnswers() override;
    QString hint() const override;
    bool hasCheck() const override { return true; }
    bool filter(QObject *watched, QEvent *event) override;

    // The entry of a cell as typed, plain ("1", "I2"), or empty for "?". Refused entries say
    // why in the status line.
    QString entry(const Part *cell) const;
    bool enter(Part *cell, const QString &value);

private:
    bool tableKey(QKeyEvent *event);
    bool rightAnswer(const Part *cell) const;
    void step(Part *cell); // the next of the cell's choices, as Space gives it
    void moveInTable(int dRow, int dColumn);
    QStringList choicesOf(const Part *cell) const;
    void showEntry(Part *cell);

    ExerciseParts &m_parts;
    std::map<const Part *, QString> m_entries;
    std::set<const Part *> m_counted; // judged once: the run counts them no more
    QString m_pending;                // "I" typed where a digit must follow
    bool m_running = false, m_revealed = false;
    int m_round = 0;
};
