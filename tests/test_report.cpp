// SPDX-License-Identifier: GPL-3.0-or-later
// The report a student hands in: written as a PDF and as CSV, and read back (the PDF's text
// through QtPdf, the CSV as a gradebook splits it), a name with commas and quotes included;
// "Save report…" asks the name once and writes nothing when cancelled.
#include "common/exercisereport.h"
#include "support/dialogs.h"
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// A small reader of CSV as RFC 4180 writes it: quoted fields with doubled quotes, CR LF lines.
std::vector<QStringList> readCsv(QString text)
{
    std::vector<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false, any = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row << field;
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            row << field;
            field.clear();
            rows.push_back(row);
            row.clear();
            ++i;
        } else {
            field += c;
        }
        any = true;
    }
    if (any && (!field.isEmpty() || !row.isEmpty()))
        rows.push_back(row << field);
    return rows;
}

std::vector<ReportRow> rounds()
{
    ReportRow predict;
    predict.title = QStringLiteral("2-to-4 decoder");
    predict.kind = ReportRow::Predict;
    predict.inputs = QStringLiteral("EA₁A₀ = 101");
    predict.answers = 4;
    predict.right = 3;
    ReportRow table;
    table.title = QStringLiteral("4x1 multiplexer");
    table.kind = ReportRow::Table;
    table.answers = 20;
    table.right = 11;
    ReportRow fault;
    fault.title = QStringLiteral("4-to-2 priority encoder");
    fault.kind = ReportRow::Fault;
    fault.fault = 3;
    fault.answers = 1;
    fault.right = 1;
    return {predict, table, fault};
}

const QString kStudent = QStringLiteral("Doe, Jane \"JD\"");
const QDate kDate(2027, 1, 3);

} // namespace

class TestReport : public QObject
{
    Q_OBJECT

private slots:
    // Quoted exactly where a field needs it; a field that would run as a formula stays text.
    void csvField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << "Ann"
                               << "Ann";
        QTest::newRow("comma") << "Doe, Jane"
                               << "\"Doe, Jane\"";
        QTest::newRow("quotes") << "Jane \"JD\""
                                << "\"Jane \"\"JD\"\"\"";
        QTest::newRow("line break") << "a\r\nb"
                                    << "\"a\r\nb\"";
        QTest::newRow("blank kept") << " Ann"
                                    << "\" Ann\"";
        QTest::newRow("formula") << "=1+1"
                                 << "'=1+1";
        QTest::newRow("subscripts") << "EA₁A₀ = 101"
                                    << "EA₁A₀ = 101";
    }
    void csvField()
    {
        QFETCH(QString, text);
        QFETCH(QString, field);
        QCOMPARE(::csvField(text), field);
    }

    // Both files written, then read back: the CSV row by row, the PDF's text.
    void written()
    {
        QTemporaryDir dir;
        const QString csvPath = dir.filePath(QStringLiteral("r.csv")), pdfPath = dir.filePath(QStringLiteral("r.pdf"));
        QCOMPARE(saveReport(csvPath, ReportFormat::Csv, kStudent, kDate, rounds()), QString());
        QCOMPARE(saveReport(pdfPath, ReportFormat::Pdf, kStudent, kDate, rounds()), QString());

        QFile csv(csvPath);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QByteArray bytes = csv.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const std::vector<QStringList> rows = readCsv(QString::fromUtf8(bytes.mid(3)));
        const std::vector<QStringList> expected = {
            {"Student", "Date", "Window", "Exercise", "Item", "Answers", "Right at the first Check"},
            {kStudent, "2027-01-03", "2-to-4 decoder", "Predict the outputs", "EA₁A₀ = 101", "4", "3"},
            {kStudent, "2027-01-03", "4x1 multiplexer", "Fill in the truth table", "The truth table", "20", "11"},
            {kStudent, "2027-01-03", "4-to-2 priority encoder", "Find the fault", "Fault 3", "1", "1"},
        };
        QCOMPARE(rows, expected);

        QPdfDocument pdf;
        QCOMPARE(pdf.load(pdfPath), QPdfDocument::Error::None);
        QCOMPARE(pdf.pageCount(), 1);
        QCOMPARE(pdf.metaData(QPdfDocument::MetaDataField::Title).toString(),
                 QStringLiteral("Exercise report: ") + kStudent);
        const QString text = pdf.getAllText(0).text().simplified();
        for (const QString &seen :
             {QStringLiteral("Exercise report"), QStringLiteral("Student: ") + kStudent,
              QStringLiteral("Date: ") + QLocale().toString(kDate, QLocale::LongFormat),
              QStringLiteral("2-to-4 decoder"), QStringLiteral("Predict the outputs"), QStringLiteral("EA₁A₀ = 101"),
              QStringLiteral("3 of 4"), QStringLiteral("Fill in the truth table"), QStringLiteral("11 of 20"),
              QStringLiteral("Fault 3"), QStringLiteral("Altogether 15 of 25 right at the first Check.")})
            QVERIFY2(text.contains(seen), qPrintable(seen + QStringLiteral(" in: ") + text));
    }

    // A run with nothing checked says so, and a file that cannot be written is not reported saved.
    void emptyAndUnwritable()
    {
        QTemporaryDir dir;
        const QString pdfPath = dir.filePath(QStringLiteral("e.pdf"));
        QCOMPARE(saveReport(pdfPath, ReportFormat::Pdf, QStringLiteral("Ann"), kDate, {}), QString());
        QPdfDocument pdf;
        QCOMPARE(pdf.load(pdfPath), QPdfDocument::Error::None);
        QVERIFY(pdf.getAllText(0).text().simplified().contains(QStringLiteral("No exercise was checked in this run.")));
        const QString nowhere = dir.filePath(QStringLiteral("no/such/folder/r.csv"));
        QVERIFY(!saveReport(nowhere, ReportFormat::Csv, QStringLiteral("Ann"), kDate, rounds()).isEmpty());
        QVERIFY(!QFile::exists(nowhere));
    }

    // The name is asked the first time only; a cancelled name saves nothing and asks again.
    void nameAskedOnce()
    {
        QTemporaryDir dir;
        ExerciseReport::instance().clear();
        ExerciseReport::instance().setStudent(QString());
        for (const ReportRow &r : rounds())
            ExerciseReport::instance().add(r);
        QWidget parent;
        int asked = 0;
        QString path, offered;
        // Answers each modal dialog as it comes: the name (typed, or cancelled), then the file.
        auto answer = [&](bool giveName, const QString &file) {
            auto *timer = new QTimer(&parent);
            timer->setInterval(10);
            connect(timer, &QTimer::timeout, timer, [&, timer, giveName, file] {
                QWidget *modal = QApplication::activeModalWidget();
                if (auto *input = qobject_cast<QInputDialog *>(modal)) {
                    ++asked;
                    if (giveName) {
                        input->setTextValue(kStudent);
                        input->accept();
                    } else {
                        input->reject();
                        timer->deleteLater();
                    }
                } else if (auto *save = qobject_cast<QFileDialog *>(modal)) {
                    offered = QFileInfo(save->selectedFiles().value(0)).fileName();
                    // Typed as a user types it.
                    auto *edit = save->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                    QVERIFY(edit);
                    edit->setText(file);
                    QMetaObject::invokeMethod(save, "accept");
                    timer->deleteLater();
                }
            });
            timer->start();
        };
        answer(false, QString());
        saveReportAs(&parent);
        QCOMPARE(asked, 1);
        QVERIFY(ExerciseReport::instance().student().isEmpty());

        path = dir.filePath(QStringLiteral("first.csv"));
        answer(true, path);
        saveReportAs(&parent);
        QCOMPARE(asked, 2);
        QCOMPARE(ExerciseReport::instance().student(), kStudent);
        // The name offered keeps no quote that the dialog would read as a list of files.
        QCOMPARE(offered, QStringLiteral("Exercise report Doe, Jane JD.pdf"));
        QVERIFY(QFile::exists(path));
        QFile csv(path);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QCOMPARE(readCsv(QString::fromUtf8(csv.readAll().mid(3))).size(), size_t(4));

        path = dir.filePath(QStringLiteral("second.pdf"));
        answer(true, path);
        saveReportAs(&parent);
        QCOMPARE(asked, 2); // not asked again
        QVERIFY(QFile::exists(path));
        QPdfDocument pdf;
        QCOMPARE(pdf.load(path), QPdfDocument::Error::None);
    }
};

QTEST_MAIN(TestReport)
#include "test_report.moc"
