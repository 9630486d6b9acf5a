// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the view items of the circuit windows show: signal levels on the wires, the present row
// of the truth table, the trace. One state for every circuit window, for the run, never saved.
#include "common/layer.h"
#include <QObject>

class ViewSettings : public QObject
{
    Q_OBJECT
public:
    static ViewSettings &instance();
    bool levelsShown() const { return m_levels; }
    bool rowMarked() const { return m_row; }
    bool traced() const { return m_trace; }
    void setLevelsShown(bool on);
    void setRowMarked(bool on);
    void setTraced(bool on);

signals:
    void changed();

private:
    bool m_levels = false, m_row = false, m_trace = false;
};
