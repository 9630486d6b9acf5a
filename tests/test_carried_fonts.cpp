// SPDX-License-Identifier: GPL-3.0-or-later
// The program draws with the face it carries, whatever fonts the machine has: with no fonts at
// all (an empty fontconfig configuration), with the system's fonts, and with a system face that
// bears the carried face's original family name (as Debian's fonts-liberation does), every
// caption measures the same, and every glyph of every text comes from the carried face, in
// every language.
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

// The carried faces as the program reads them.
QByteArray carriedFace(const QString &face)
{
    useCarriedFonts();
    const QResource resource(QStringLiteral(":/fonts/") + face);
    return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size()));
}

quint16 be16(const QByteArray &data, qsizetype at)
{
    return quint16((quint8(data.at(at)) << 8) | quint8(data.at(at + 1)));
}

quint32 be32(const QByteArray &data, qsizetype at) { return (quint32(be16(data, at)) << 16) | be16(data, at + 2); }

void putBe16(QByteArray &data, qsizetype at, quint16 value)
{
    data[at] = char(value >> 8);
    data[at + 1] = char(value & 0xff);
}

void putBe32(QByteArray &data, qsizetype at, quint32 value)
{
    putBe16(data, at, quint16(value >> 16));
    putBe16(data, at + 2, quint16(value & 0xffff));
}

// The records of a font's naming table: name id and text, Windows (UTF-16) and Mac (Roman) alike.
QList<std::pair<int, QString>> fontNames(const QByteArray &name)
{
    QList<std::pair<int, QString>> names;
    const int count = be16(name, 2);
    const int strings = be16(name, 4);
    for (int i = 0; i < count; ++i) {
        const qsizetype record = 6 + 12 * qsizetype(i);
        const QByteArray bytes = name.mid(strings + be16(name, record + 10), be16(name, record + 8));
        QString text;
        if (be16(name, record) == 3)
            for (qsizetype c = 0; c + 1 < bytes.size(); c += 2)
                text += QChar(be16(bytes, c));
        else
            text = QString::fromLatin1(bytes);
        names.append({be16(name, record + 6), text});
    }
    return names;
}

// A face like `face` under the family name `family`, its em a tenth smaller so that every text in
// it measures larger: the font file with a naming table of four names and the em changed.
QByteArray decoyFace(const QByteArray &face, const QString &family, const QString &style)
{
    QByteArray name(6, '\0');
    QByteArray strings;
    const QString full = style == QLatin1String("Regular") ? family : family + QLatin1Char(' ') + style;
    const QString names[] = {family, style, full, QString(full).remove(QLatin1Char(' '))};
    const int ids[] = {1, 2, 4, 6};
    putBe16(name, 2, 4);
    putBe16(name, 4, quint16(6 + 12 * 4));
    for (int i = 0; i < 4; ++i) {
        QByteArray record(12, '\0');
        putBe16(record, 0, 3);
        putBe16(record, 2, 1);
        putBe16(record, 4, 0x409);
        putBe16(record, 6, quint16(ids[i]));
        putBe16(record, 8, quint16(names[i].size() * 2));
        putBe16(record, 10, quint16(strings.size()));
        for (QChar c : names[i])
            strings.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
        name += record;
    }
    name += strings;
    // The same tables in the same order, the naming table replaced; no checksum is checked.
    const int tables = be16(face, 4);
    QByteArray out = face.left(12 + 16 * qsizetype(tables));
    for (int t = 0; t < tables; ++t) {
        const qsizetype entry = 12 + 16 * qsizetype(t);
        const bool isName = face.mid(entry, 4) == "name";
        QByteArray table = isName ? name : face.mid(be32(face, entry + 8), be32(face, entry + 12));
        if (face.mid(entry, 4) == "head")
            putBe16(table, 18, quint16(be16(table, 18) * 9 / 10));
        putBe32(out, entry + 8, quint32(out.size()));
        putBe32(out, entry + 12, quint32(table.size()));
        out += table;
        out.append(QByteArray((4 - out.size() % 4) % 4, '\0'));
    }
    return out;
}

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
    void facesAreCarriedRenamed_data()
    {
        // Liberation Sans 2.1.5 (Debian's fonts-liberation2 2.1.5-1) with only its names changed
        // by tools/rename_fonts.py, which makes these files again from the originals.
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QByteArray>("sha256");
        QTest::newRow("regular") << "KelvaroSans-Regular.ttf"
                                 << "Regular"
                                 << QByteArray("830dd9319d163e223971613af621627c7717bee9df9a640f07d445c4ac948f75");
        QTest::newRow("bold") << "KelvaroSans-Bold.ttf"
                              << "Bold"
                              << QByteArray("2bc155fe9e66793e979fe5081e5b2432170cf0fce9795c8a9347a424c30ee253");
        QTest::newRow("italic") << "KelvaroSans-Italic.ttf"
                                << "Italic"
                                << QByteArray("49982ac7f98cf22182ee129f4d99145ed2686c9a56422f6d88caf36d0cd791cc");
    }

    void facesAreCarriedRenamed()
    {
        QFETCH(QString, face);
        QFETCH(QString, style);
        QFETCH(QByteArray, sha256);
        useCarriedFonts();
        const QResource resource(QStringLiteral(":/fonts/") + face);
        QVERIFY(resource.isValid());
        // Stored as it is, so that it is read in place.
        QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
        const QByteArray data = carriedFace(face);
        QCOMPARE(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex(), sha256);
        const QRawFont raw(data, 12);
        QCOMPARE(raw.familyName(), QLatin1String(kCarriedFamily));
        QCOMPARE(raw.styleName(), style);
        // A changed face may not bear the reserved names of the original (Liberation, and Arimo
        // on which it is based) in any name it is known by; the notices keep them.
        const QByteArray nameTable = raw.fontTable("name");
        QVERIFY(!nameTable.isEmpty());
        for (const auto &[id, text] : fontNames(nameTable)) {
            if (id == 0 || id == 7 || id == 10) // copyright, trademark, description
                continue;
            QVERIFY2(!text.contains(QLatin1String("Liberation")) && !text.contains(QLatin1String("Arimo")),
                     qPrintable(QStringLiteral("name %1: %2").arg(id).arg(text)));
        }
    }

    void sameWithoutSystemFonts_data() { addLanguageRows(); }

    void sameWithoutSystemFonts()
    {
        QFETCH(QString, language);
#ifdef _WIN32
        QSKIP("the system's fonts are taken away through fontconfig, which Windows has not");
#endif
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A configuration that names no font folder at all, and one whose only folder holds
        // decoys: faces like the carried ones that measure larger, under the family name the
        // carried faces were published with, as the system's older Liberation Sans bears it.
        const QString decoys = dir.filePath(QStringLiteral("decoys"));
        QVERIFY(QDir().mkpath(decoys));
        for (const char *style : {"Regular", "Bold", "Italic"}) {
            QFile decoy(decoys + QStringLiteral("/Decoy-%1.ttf").arg(QLatin1String(style)));
            QVERIFY(decoy.open(QIODevice::WriteOnly));
            decoy.write(decoyFace(carriedFace(QStringLiteral("KelvaroSans-%1.ttf").arg(QLatin1String(style))),
                                  QStringLiteral("Liberation Sans"), QLatin1String(style)));
        }
        const auto configuration = [&](const QString &file, const QByteArray &folders) {
            QFile config(dir.filePath(file));
            if (!config.open(QIODevice::WriteOnly))
                return QString();
            config.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                         "<fontconfig>"
                         + folders + "</fontconfig>\n");
            return config.fileName();
        };
        QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
        QProcessEnvironment none = system;
        none.insert(QStringLiteral("FONTCONFIG_FILE"), configuration(QStringLiteral("none.conf"), {}));
        none.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("cache")));
        QProcessEnvironment decoyed = none;
        decoyed.insert(QStringLiteral("FONTCONFIG_FILE"),
                       configuration(QStringLiteral("decoys.conf"), "<dir>" + decoys.toUtf8() + "</dir>"));

        const QStringList withSystem = measureIn(system, language);
        const QStringList withNone = measureIn(none, language);
        const QStringList withDecoys = measureIn(decoyed, language);
        QVERIFY(withSystem.size() > 100);
        QCOMPARE(withNone.size(), withSystem.size());
        QCOMPARE(withDecoys.size(), withSystem.size());
        // Without the configuration there really are no other fonts; with it, the decoys' family.
        QCOMPARE(withNone.first(), QStringLiteral("other families: 0"));
        QCOMPARE(withDecoys.first(), QStringLiteral("other families: 1"));
        for (qsizetype i = 1; i < withSystem.size(); ++i) {
            QCOMPARE(withNone[i], withSystem[i]);
            QCOMPARE(withDecoys[i], withNone[i]);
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
