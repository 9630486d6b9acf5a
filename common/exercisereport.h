// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a student hands in: every exercise round checked in this run, with its window, what was
// asked and how many answers were right at its first Check, saved on request as a PDF page
// (through the worksheet's picture path) or as CSV for a gradebook. Nothing is written unasked.
#include "common/export.h"
#include "common/layer.h"
#include <QCoreApplication>
#include <QDate>
#include <QPointer>
#include <QString>
#include <vector>

class QWidget;

// One round of an exercise, recorded at its first Check.
struct ReportRow
{
    enum Kind { Predict = 1, Table, Fault }; // as the exercises number theirs
    QPointer<QWidget> window;                // whose title names it, in the language of the moment
    QString title;                           // the title when recorded, should the window be gone
    Kind kind = Predict;
    QString inputs; // Predict: the inputs as the window writes them, "EA₁A₀ = 101"
    int fault = 0;  // Fault: the fault's number
    int answers = 0, right = 0;

    QString windowTitle() const;
    QString exercise() const; // "Predict the outputs", in the present language
    QString item() const;     // the inputs, "The truth table", "Fault 3"
};

// The rounds of this run and the student's name, kept until the program ends.
class ExerciseReport
{
    Q_DECLARE_TR_FUNCTIONS(ExerciseReport)

public:
    static ExerciseReport &instance();

    void add(const ReportRow &row) { m_rows.push_back(row); }
    // Answers judged for the first time in the last round.
    void addToLast(int right, int answers)
    {
        m_rows.back().right += right;
        m_rows.back().answers += answers;
    }
    const std::vector<ReportRow> &rows() const { return m_rows; }
    void clear() { m_rows.clear(); }

    // Empty until given.
    const QString &student() const { return m_student; }
    void setStudent(const QString &name) { m_student = name.trimmed(); }

private:
    std::vector<ReportRow> m_rows;
    QString m_student;
};

// The report as CSV: a heading line, then one line a round with the student's name and the date,
// fields quoted where they must be (RFC 4180, CR LF lines, UTF-8 with its byte-order mark, so
// that spreadsheets read the subscripts right).
QString reportCsv(const QString &student, const QDate &date, const std::vector<ReportRow> &rows);
// One field as the CSV writes it.
QString csvField(const QString &text);

// The report as one page to save as PDF: a title, the student and the date, a table of the
// rounds and the total.
ExportPicture reportPicture(const QString &student, const QDate &date, const std::vector<ReportRow> &rows);

enum class ReportFormat { Pdf, Csv };
QStringList reportFilters(); // in the order of ReportFormat
// Writes the file whole, or leaves none: the reason it could not, or an empty string.
QString saveReport(const QString &path, ReportFormat format, const QString &student, const QDate &date,
                   const std::vector<ReportRow> &rows);

// "Save report…": asks the student's name the first time, then where to save and in which
// format, and writes the file; a failure is a warning naming the file and the reason.
void saveReportAs(QWidget *parent);
