// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fill in the truth table: every output cell shows "?" until the user types 0, 1 or a data line
// into it (Space steps through them, the arrows move between cells); Check marks each entry.
#include "common/exerciseunit.h"
#include "common/layer.h"
#include <QCoreApplication>
#include <QStringList>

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
    std::optional<std::pair<int, int>> check() override;
    bool hasCheck() const override { return true; }
    bool filter(QObject *watched, QEvent *event) override;

    // The entry of a cell as typed, plain ("1", "I2"), or empty for "?". Refused entries say
    // why in the status line.
    QString entry(const Part *cell) const;
    bool enter(Part *cell, const QString &value);

private:
    bool tableKey(QKeyEvent *event);
    void moveInTable(int dRow, int dColumn);
    QStringList choicesOf(const Part *cell) const;
    void showEntry(Part *cell);

    ExerciseParts &m_parts;
    std::map<const Part *, QString> m_entries;
    QString m_pending; // "I" typed where a digit must follow
    bool m_running = false;
};
