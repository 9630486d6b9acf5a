// SPDX-License-Identifier: GPL-3.0-or-later
// The program draws with the face it carries, whatever fonts the machine has: with no fonts at
// all (an empty fontconfig configuration) every caption measures as it does with the system's
// fonts, and every glyph of every text comes from the carried face, in every language.
#include "app/kelvo.h"
#include "app/windowset.h"
#include "common/logic.h"
#include "platform/fonts.h"
#include "platform/language.h"
#include "platform/memo.h"
#include "platform/message.h"
#include "platform/statictext.h"
#include "support/childoutput.h"
#include "support/languages.h"
#include "support/parts.h"
#include <QAbstractButton>
#include <QCryptographicHash>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QMenuBar>
#include <QProcess>
#include <QRadioButton>
#include <QRawFont>
#include <QResource>
#include <QTextLayout>
#include <QtTest>
#include <cstdio>
#include <initializer_list>
#include <utility>

namespace {

// Glyphs of the text that its font does not have (drawn as a box) or that come from another face.
int strayGlyphs(QString text, const QFont &font)
{
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    int stray = 0;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const bool carried = run.rawFont().familyName() == QLatin1String(kCarriedFamily);
        for (quint32 glyph : run.glyphIndexes())
            stray += glyph == 0 || !carried;
    }
    return stray;
}

// One line per text: where, its face, its drawn size, and its stray glyphs.
QString measured(const QString &where, const QString &text, const QFont &font, QSizeF size)
{
    return QStringLiteral("%1\t%2\t%3\t%4 x %5\tstray %6")
        .arg(where, QFontInfo(font).family())
        .arg(font.stretch())
        .arg(size.width(), 0, 'f', 2)
        .arg(size.height(), 0, 'f', 2)
        .arg(strayGlyphs(text, font));
}

QStringList measureWindow(const QString &where, Form *window)
{
    QStringList out;
    for (Part *part : drawnParts(window)) {
        const QString name = where + QLatin1Char(' ') + part->objectName();
        if (auto *t = qobject_cast<StaticText *>(part)) {
            const QRectF laid =
                QFontMetricsF(t->drawnFont()).boundingRect(QRectF(t->rect()), t->textFlags(), t->text());
            out << measured(name, t->text(), t->drawnFont(), laid.size());
        } else if (auto *m = qobject_cast<Memo *>(part)) {
            const QFontMetricsF fm(m->drawnFont());
            for (const QString &line : m->lines())
                out << measured(name, line, m->drawnFont(), QSizeF(fm.horizontalAdvance(line), fm.height()));
        }
    }
    for (QAbstractButton *b : window->client()->findChildren<QAbstractButton *>()) {
        const QFontMetricsF fm(b->font());
        out << measured(where + QLatin1Char(' ') + b->objectName(), b->text(), b->font(),
                        QSizeF(fm.horizontalAdvance(b->text()), fm.height()));
    }
    for (QAction *a : window->findChildren<QAction *>()) {
        if (a->text().isEmpty())
            continue;
        const QFont font = window->menuBar()->font();
        const QFontMetricsF fm(font);
        out << measured(where + QStringLiteral(" menu ") + a->text(), a->text(), font,
                        QSizeF(fm.horizontalAdvance(a->text()), fm.height()));
    }
    return out;
}

// What the program draws, measured: every text of every window, and the dialogs' texts in the
// dialogs' font. The first line counts the faces there are besides the carried one.
QStringList measureProgram()
{
    QStringList out;
    QStringList others = QFontDatabase::families();
    // Besides the carried face, leaving out the generic names that Qt always lists.
    for (const char *family : {kCarriedFamily, "Sans Serif", "Serif", "Monospace"})
        others.removeAll(QLatin1String(family));
    WindowSet windows;
    out << QStringLiteral("other families: %1").arg(others.size());
    fKelvo->show();
    for (int circuit = 0; circuit < kCircuitCount; ++circuit) {
        fKelvo->component<QRadioButton>(("rbCircuit" + QByteArray::number(circuit)).constData())->setChecked(true);
        out << measureWindow(QStringLiteral("fKelvo (circuit %1)").arg(circuit), fKelvo);
    }
    for (const WindowEntry &entry : windowEntries()) {
        if (entry.circuit < 0)
            continue;
        entry.instance()->show();
        out << measureWindow(QLatin1String(entry.name), entry.instance());
        entry.instance()->hide();
    }
    const QFont dialogFont = QApplication::font("QMessageBox");
    for (const auto &[context, text] : std::initializer_list<std::pair<const char *, const char *>>{
             {"Warnings", kEncoderIssueTitle},
             {"Warnings", kAllLowWarning},
             {"Warnings", kSeveralHighWarning},
             {"TfKelvo", "About \"Kelvaro\""},
             {"TfKelvo", "Electronics simulation."},
             {"Design", "Common logic gates based electronics: Combinational circuits."}}) {
        const QString s = QCoreApplication::translate(context, text);
        out << measured(QStringLiteral("dialog ") + s, s, dialogFont, QFontMetricsF(dialogFont).boundingRect(s).size());
    }
    return out;
}

} // namespace

class TestCarriedFonts : public QObject
{
    Q_OBJECT

    // The measurements of the program run in a process of its own, in `environment`.
    static QStringList measureIn(const QProcessEnvironment &environment, const QString &language)
    {
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--measure"), language});
        if (!child.waitForFinished(60000) || child.exitCode() != 0) {
            qWarning("%s", child.readAllStandardError().constData());
            return {};
        }
        return QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private slots:
    void facesAreCarriedUnmodified_data()
    {
        // Liberation Sans 2.1.5 as Debian's fonts-liberation2 2.1.5-1 ships it: a changed file
        // could not keep the Reserved Font Name.
        QTest::addColumn<QString>("face");
        QTest::addColumn<QByteArray>("sha256");
        QTest::newRow("regular") << "LiberationSans-Regular.ttf"
                                 << QByteArray("8d91388f1d3604b3b8ae0e3ee2d140e50cd6122f9214514f4aca772540a4076d");
        QTest::newRow("bold") << "LiberationSans-Bold.ttf"
                              << QByteArray("ba0e0dc3f7aca5b0afbc31e800531ee43be3aa79ae35b2ef1f6470a9547765c4");
        QTest::newRow("italic") << "LiberationSans-Italic.ttf"
                                << QByteArray("01f559e5c501d3d5777647c6a92b3ff37a4523bcf4f3b6e97ae052af567618b1");
    }

    void facesAreCarriedUnmodified()
    {
        QFETCH(QString, face);
        QFETCH(QByteArray, sha256);
        useCarriedFonts();
        const QResource resource(QStringLiteral(":/fonts/") + face);
        QVERIFY(resource.isValid());
        // Stored as it is, so that it is read in place.
        QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
        const QByteArray data =
            QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size()));
        QCOMPARE(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex(), sha256);
    }

    void sameWithoutSystemFonts_data() { addLanguageRows(); }

    void sameWithoutSystemFonts()
    {
        QFETCH(QString, language);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A configuration that names no font folder at all.
        QFile config(dir.filePath(QStringLiteral("fonts.conf")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(
            "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig></fontconfig>\n");
        config.close();

        QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
        QProcessEnvironment none = system;
        none.insert(QStringLiteral("FONTCONFIG_FILE"), config.fileName());
        none.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("cache")));

        const QStringList withSystem = measureIn(system, language);
        const QStringList withNone = measureIn(none, language);
        QVERIFY(withSystem.size() > 100);
        QCOMPARE(withNone.size(), withSystem.size());
        // Without the configuration there really are no other fonts.
        QCOMPARE(withNone.first(), QStringLiteral("other families: 0"));
        for (qsizetype i = 1; i < withSystem.size(); ++i) {
            QCOMPARE(withNone[i], withSystem[i]);
            const QStringList fields = withNone[i].split(QLatin1Char('\t'));
            QVERIFY2(fields.value(1) == QLatin1String(kCarriedFamily) && fields.value(4) == QLatin1String("stray 0"),
                     qPrintable(withNone[i]));
        }
    }
};

int main(int argc, char **argv)
{
    if (argc > 2 && qstrcmp(argv[1], "--measure") == 0) {
        useBinaryOutput();
        QApplication app(argc, argv);
        useCarriedFonts();
        setLanguage(QString::fromLatin1(argv[2]));
        const QStringList lines = measureProgram();
        const QByteArray text = (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
        return 0;
    }
    QApplication app(argc, argv);
    TestCarriedFonts test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_carried_fonts.moc"
