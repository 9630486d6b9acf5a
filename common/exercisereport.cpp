// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/exercisereport.h"
#include "platform/fonts.h"
#include "platform/message.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QInputDialog>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// A page the size of A4 at 96 designed pixels an inch, as wide as a worksheet.
constexpr int kPageWidth = 794, kPageHeight = 1123, kMargin = 56;

// The page shows the date in the user's locale; the CSV uses the ISO form, which does not vary
// with it.
QString dateText(const QDate &date) { return QLocale().toString(date, QLocale::LongFormat); }

QString rightText(const ReportRow &row) { return ExerciseReport::tr("%1 of %2").arg(row.right).arg(row.answers); }

struct Totals
{
    int right = 0, answers = 0;
};
Totals totals(const std::vector<ReportRow> &rows)
{
    Totals t;
    for (const ReportRow &r : rows) {
        t.right += r.right;
        t.answers += r.answers;
    }
    return t;
}

// Sizes are in pixels, the unit of the page constants, so that text measured in rowHeight() fits
// what the painter draws.
QFont fontOf(int pixels, bool bold = false)
{
    QFont f(QString::fromLatin1(kCarriedFamily));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// The columns: window, exercise, item, right; the item takes what the others leave.
constexpr qreal kInner = kPageWidth - 2 * kMargin;
// Of the 682 inside the margins, 490 go to the fixed columns and 192 are left for the item.
constexpr qreal kWidths[] = {165, 165, kInner - 165 - 165 - 160, 160};

// A row's height: its tallest cell, each wrapped in its column.
qreal rowHeight(const QStringList &cells, const QFont &font)
{
    const QFontMetricsF m(font);
    // Starts from one line's height, so a row of empty cells still has room. The width is the
    // column less 4 on each side, as drawRow() insets the text, and 1e6 lets wrapped text grow
    // freely downwards. There must be four cells.
    qreal h = m.height();
    for (int c = 0; c < 4; ++c)
        h = std::max(h, m.boundingRect(QRectF(0, 0, kWidths[c] - 8, 1e6), Qt::TextWordWrap, cells[c]).height());
    return h + 8;
}

} // namespace

// A window still there gives its present title; without one, the title stored in the row is used.
QString ReportRow::windowTitle() const { return window ? window->windowTitle() : title; }

// Looked up in the context "Exercise", so these texts must stay equal to those in
// Exercise::nameItems() for one translation to serve both.
QString ReportRow::exercise() const
{
    switch (kind) {
    case Predict: return QCoreApplication::translate("Exercise", "Predict the outputs");
    case Table: return QCoreApplication::translate("Exercise", "Fill in the truth table");
    case Fault: return QCoreApplication::translate("Exercise", "Find the fault");
    }
    return {};
}

QString ReportRow::item() const
{
    switch (kind) {
    case Predict: return inputs;
    case Table: return ExerciseReport::tr("The truth table");
    case Fault: return ExerciseReport::tr("Fault %1").arg(fault);
    }
    return {};
}

ExerciseReport &ExerciseReport::instance()
{
    // Made at first use and kept until the program ends, so the exercises of all windows write to
    // one report.
    static ExerciseReport report;
    return report;
}

QString csvField(const QString &text)
{
    QString field = text;
    // A spreadsheet would run a field that opens like a formula: it is kept as text.
    if (!field.isEmpty() && QStringLiteral("=+-@\t\r").contains(field.front()))
        field.prepend(QLatin1Char('\''));
    // Separators, quotes, line breaks and outer blanks call for quoting. The apostrophe is already
    // in place, so it lands inside the quotes: -1,5 becomes "'-1,5".
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')) && !field.contains(QLatin1Char('\n'))
        && !field.contains(QLatin1Char('\r')) && field.trimmed() == field)
        return field;
    // Inner quotes are doubled before the outer ones go on, or those would be doubled too: a"b
    // becomes "a""b".
    field.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

QString reportCsv(const QString &student, const QDate &date, const std::vector<ReportRow> &rows)
{
    // Each field is quoted by itself before joining, so a comma in a window title cannot start a
    // new column.
    auto line = [](const QStringList &fields) {
        QStringList quoted;
        for (const QString &f : fields)
            quoted << csvField(f);
        return quoted.join(QLatin1Char(',')) + QLatin1String("\r\n");
    };
    // The byte order mark tells spreadsheets that the file is UTF-8; without it they may misread
    // accented letters.
    QString csv = QChar(0xFEFF);
    csv += line({ExerciseReport::tr("Student"), ExerciseReport::tr("Date"), ExerciseReport::tr("Window"),
                 ExerciseReport::tr("Exercise"), ExerciseReport::tr("Item"), ExerciseReport::tr("Answers"),
                 ExerciseReport::tr("Right at the first Check")});
    const QString day = date.toString(Qt::ISODate);
    for (const ReportRow &r : rows)
        csv += line({student, day, r.windowTitle(), r.exercise(), r.item(), QString::number(r.answers),
                     QString::number(r.right)});
    return csv;
}

ExportPicture reportPicture(const QString &student, const QDate &date, const std::vector<ReportRow> &rows)
{
    const QFont title = fontOf(26, true), body = fontOf(15), head = fontOf(13, true), cell = fontOf(13);
    auto cellsOf = [](const ReportRow &r) {
        return QStringList{r.windowTitle(), r.exercise(), r.item(), rightText(r)};
    };
    const QStringList headings = {ExerciseReport::tr("Window"), ExerciseReport::tr("Exercise"),
                                  ExerciseReport::tr("Item"), ExerciseReport::tr("Right at the first Check")};
    // Adds up the same steps as the drawing below: margin, title, two lines, a gap and the
    // headings, then the rows, a gap, the total and the margin. A change to one has to be made in
    // the other, or the last lines could run off the page.
    qreal needed = kMargin + 48 + 2 * 24 + 24 + rowHeight(headings, head);
    for (const ReportRow &r : rows)
        needed += rowHeight(cellsOf(r), cell);
    needed += 24 + 24 + kMargin;
    // A short report keeps the A4 height; a longer one makes the picture taller.
    const int height = std::max(kPageHeight, int(std::ceil(needed)));
    const QString name = student.isEmpty() ? ExerciseReport::tr("Exercise report")
                                           : ExerciseReport::tr("Exercise report: %1").arg(student);

    // The drawing function can outlive this call, so it captures by value and holds its own copies
    // of the rows, fonts and texts.
    return {
        name, QSize(kPageWidth, height), [=](QPainter &p) {
            p.fillRect(QRectF(0, 0, kPageWidth, height), Qt::white);
            p.setPen(Qt::black);
            qreal y = kMargin;
            p.setFont(title);
            p.drawText(QRectF(kMargin, y, kInner, 40), Qt::AlignLeft | Qt::AlignVCenter,
                       ExerciseReport::tr("Exercise report"));
            y += 48;
            p.setFont(body);
            p.drawText(QRectF(kMargin, y, kInner, 24), Qt::AlignLeft | Qt::AlignVCenter,
                       ExerciseReport::tr("Student: %1").arg(student));
            y += 24;
            p.drawText(QRectF(kMargin, y, kInner, 24), Qt::AlignLeft | Qt::AlignVCenter,
                       ExerciseReport::tr("Date: %1").arg(dateText(date)));
            y += 24 + 24;
            // Draws at the running y and moves it down by the row's height, so rows follow in call
            // order. The height comes from rowHeight(), as in the sum above.
            auto drawRow = [&](const QStringList &cells, const QFont &font) {
                const qreal h = rowHeight(cells, font);
                p.setFont(font);
                qreal x = kMargin;
                for (int c = 0; c < 4; ++c) {
                    p.drawText(QRectF(x + 4, y + 4, kWidths[c] - 8, h - 8),
                               Qt::TextWordWrap | (c == 3 ? Qt::AlignRight : Qt::AlignLeft), cells[c]);
                    x += kWidths[c];
                }
                y += h;
                p.drawLine(QPointF(kMargin, y), QPointF(kMargin + kInner, y));
            };
            drawRow(headings, head);
            for (const ReportRow &r : rows)
                drawRow(cellsOf(r), cell);
            y += 24;
            p.setFont(body);
            const Totals t = totals(rows);
            p.drawText(
                QRectF(kMargin, y, kInner, 24), Qt::AlignLeft | Qt::AlignVCenter,
                rows.empty()
                    ? ExerciseReport::tr("No exercise was checked in this run.")
                    : ExerciseReport::tr("Altogether %1 of %2 right at the first Check.").arg(t.right).arg(t.answers));
        }};
}

// The order counts: saveReportAs() takes index 1 to mean CSV.
QStringList reportFilters()
{
    return {ExerciseReport::tr("PDF (*.pdf)"), ExerciseReport::tr("CSV for a gradebook (*.csv)")};
}

// An empty string means success to the caller; anything else is the reason shown to the user.
QString saveReport(const QString &path, ReportFormat format, const QString &student, const QDate &date,
                   const std::vector<ReportRow> &rows)
{
    if (format == ReportFormat::Pdf)
        return savePicture(reportPicture(student, date, rows), path, PictureFormat::Pdf);
    // QSaveFile writes to a temporary file and puts it in place at commit(), so a failed write
    // leaves an earlier report as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QByteArray bytes = reportCsv(student, date, rows).toUtf8();
    if (file.write(bytes) != bytes.size()) {
        QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    // Putting the file in place can fail even after a full write, so this result is reported too.
    if (!file.commit())
        return file.errorString();
    return {};
}

void saveReportAs(QWidget *parent)
{
    ExerciseReport &report = ExerciseReport::instance();
    // The name is asked for only while the report has none; cancelling or leaving it blank saves
    // nothing.
    if (report.student().isEmpty()) {
        bool ok = false;
        const QString name = QInputDialog::getText(parent, ExerciseReport::tr("Save report"),
                                                   ExerciseReport::tr("Your name:"), QLineEdit::Normal, QString(), &ok);
        if (!ok || name.trimmed().isEmpty())
            return;
        report.setStudent(name);
    }
    QFileDialog dialog(parent, ExerciseReport::tr("Save report"), pictureFolder());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(reportFilters());
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // The name offered is the student's without what a file name cannot hold or a file dialog
    // would read as a list or a folder.
    QString safe = report.student();
    safe.remove(QRegularExpression(QStringLiteral("[\"/\\\\:*?<>|\\x00-\\x1F]")));
    // simplified() closes the gaps the removal leaves: "A / B: C" loses its slash and colon and
    // ends as "A B C".
    const QString base = ExerciseReport::tr("Exercise report %1").arg(safe.simplified());
    dialog.selectFile(base + QStringLiteral(".pdf"));
    // Changing the filter offers the base name again with the new suffix, in place of what was
    // typed.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, base](const QString &filter) {
        const QString suffix = reportFilters().indexOf(filter) == 1 ? QStringLiteral("csv") : QStringLiteral("pdf");
        dialog.setDefaultSuffix(suffix);
        dialog.selectFile(base + QLatin1Char('.') + suffix);
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    // The name's suffix decides, then the filter.
    const QString suffix = QFileInfo(path).suffix().toLower();
    // So marks.csv is CSV under either filter, while marks.txt follows the filter. Lowering the
    // suffix first makes REPORT.PDF count as pdf.
    const ReportFormat format = suffix == QLatin1String("csv")                              ? ReportFormat::Csv
                                : suffix == QLatin1String("pdf")                            ? ReportFormat::Pdf
                                : reportFilters().indexOf(dialog.selectedNameFilter()) == 1 ? ReportFormat::Csv
                                                                                            : ReportFormat::Pdf;
    const QString reason = saveReport(path, format, report.student(), QDate::currentDate(), report.rows());
    if (!reason.isEmpty())
        messageDlg(
            ExerciseReport::tr("Save report"),
            ExerciseReport::tr("The report could not be saved as \u201C%1\u201D.").arg(QDir::toNativeSeparators(path))
                + QStringLiteral("\r\n") + reason,
            MessageKind::Warning, parent);
}
