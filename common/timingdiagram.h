// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The timing diagram of a propagation, in a tool window of its own beside the circuit window:
// a row per line that changes, a column per gate delay from t = 0 to the last change, each
// cell drawn as a stretch of waveform and read as "0" or "1", the present step marked, the
// glitches shaded and named below with the settling time. It goes out as a picture through the
// same path as a drawing, and as a Value Change Dump.
#include "common/export.h"
#include "common/layer.h"
#include "common/propagation.h"
#include <QAbstractTableModel>
#include <QWidget>
#include <memory>

class QLabel;
class QPushButton;
class QTableView;

// The run as a table: rows the changing lines, columns the instants, cells "0" and "1".
class TimingModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    void setRun(const propagation::Circuit *circuit, const propagation::Run *run);
    void setStep(int step);
    int step() const { return m_step; }
    const std::vector<int> &nets() const { return m_nets; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // A cell's level (column -1: before the toggle), and whether a glitch lasts through it.
    int level(int row, int column) const;
    bool glitched(int row, int column) const;

private:
    const propagation::Circuit *m_circuit = nullptr;
    const propagation::Run *m_run = nullptr;
    std::vector<int> m_nets;
    std::vector<std::vector<signed char>> m_levels; // per instant, -1 for before
    int m_step = 0;
};

class TimingDiagram : public QWidget
{
    Q_OBJECT
public:
    // A tool window of `window`; its stepping items work in it as in the window.
    TimingDiagram(QWidget *window, const std::vector<QAction *> &stepping, QAction *saveTiming);
    ~TimingDiagram() override;

    void setRun(const propagation::Circuit *circuit, const propagation::Run *run, const QString &circuitName);
    void setStep(int step);
    // Beside the window's frame, on the side the screen has room for; never over the drawing.
    void placeBeside(const QWidget *window);

    QTableView *table() const { return m_table; }
    const TimingModel &model() const { return m_model; }
    // What is written below the diagram: the glitches, then the settling time.
    QString notes() const;
    ExportItems *exportItems() const { return m_export; }
    ExportPicture picture() const;
    // Names the window and its texts again in the present language.
    void relabel();

protected:
    void changeEvent(QEvent *event) override;

private:
    TimingModel m_model;
    QTableView *m_table;
    QLabel *m_notes;
    std::vector<QPushButton *> m_buttons;
    ExportItems *m_export = nullptr;
    const propagation::Circuit *m_circuit = nullptr;
    const propagation::Run *m_run = nullptr;
    QString m_circuitName;
};
