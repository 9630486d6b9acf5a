// SPDX-License-Identifier: GPL-3.0-or-later
// The program in each language it carries: the one it starts in (the locale, or --lang), the
// switch while it runs (the selector at once, a circuit window at its next showing, its check
// marks kept, English again byte for byte), what never changes (line names, levels, Boolean
// functions, subscripts, the direction of the layout), and the translations themselves: complete,
// each keeping its source's line breaks, signal names and digits, and following its glossary.
#include "app/kelvo.h"
#include "app/program.h"
#include "app/windowset.h"
#include "circuits/encoder_4to2.h"
#include "platform/language.h"
#include "platform/picture.h"
#include "platform/statictext.h"
#include "support/childoutput.h"
#include "support/dialogs.h"
#include "support/languages.h"
#include "support/parts.h"
#include "support/showing.h"
#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

namespace {

// What the program shows as it starts, one line each: the selector's caption, the first
// paragraph of its description, the 4-to-2 encoder's caption and its title text.
int reportStartup(int argc, char **argv)
{
    return runProgram(argc, argv, [](QWidget *) {
        const QString details = fKelvo->component<StaticText>("stDetails")->caption();
        const QStringList lines = {fKelvo->windowTitle(), details.section(QStringLiteral("\r\n"), 0, 0),
                                   fEnc42->windowTitle(), fEnc42->caption("stTitle")};
        // UTF-8, as the parent reads it (Windows' 8-bit encoding is the ANSI code page).
        std::fputs((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8().constData(), stdout);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
}

// A text of the tables as a language's translation file gives it (English: as written).
QString translation(const QString &language, const char *context, const char *text)
{
    QTranslator translator;
    if (language != QLatin1String("en") && translator.load(QStringLiteral(":/i18n/kelvaro_") + language))
        if (QString t = translator.translate(context, text); !t.isEmpty())
            return t;
    return QString::fromUtf8(text);
}

// Every caption a window shows: its title, menus, controls and texts, by name.
std::map<QString, QString> captions(Form *w)
{
    std::map<QString, QString> all{{QStringLiteral("title"), w->windowTitle()}};
    for (QAction *menu : w->menuBar()->actions()) {
        all[menu->menu()->objectName()] = menu->text();
        for (QAction *item : menu->menu()->actions())
            all[item->objectName()] = item->text();
    }
    for (QAbstractButton *b : w->client()->findChildren<QAbstractButton *>())
        all[b->objectName()] = b->text() + QLatin1Char('|') + b->accessibleName();
    for (StaticText *t : drawnParts<StaticText>(w))
        all[t->objectName()] = t->caption();
    return all;
}

// The subscript characters of a text, sorted: what relabelling made of it, in any word order.
QString subscriptsOf(const QString &text)
{
    QString found;
    for (QChar c : text)
        if ((c >= QChar(0x2080) && c <= QChar(0x2089)) || c == QChar(0x1D62) || c == QChar(0x207F))
            found += c;
    std::sort(found.begin(), found.end());
    return found;
}

// One message of a translation file.
struct Message
{
    QString context, source, translation;
    bool finished = true;
};

std::vector<Message> messagesOf(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    std::vector<Message> all;
    QXmlStreamReader xml(&f);
    QString context;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            all.push_back({context, {}, {}, true});
        else if (xml.name() == QLatin1String("source"))
            all.back().source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            all.back().finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            all.back().translation = xml.readElementText();
        }
    }
    return all;
}

// The parts of a text that relabelling and the arguments read, sorted: signal names ("Y3",
// "S1S0" gives S1 and S0, "Y₃"), the "2n" token, every digit and every %n argument.
QStringList tokensOf(const QString &text)
{
    static const QRegularExpression token(QStringLiteral("[A-Z](?=[0-9\u2080-\u2089])|2n|[0-9\u2080-\u2089]|%[1-9]"));
    QStringList found;
    for (auto it = token.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // A signal letter with the digit that follows it.
        found << (m.captured().size() == 1 && m.captured().at(0).isUpper() ? m.captured() + text.mid(m.capturedEnd(), 1)
                                                                           : m.captured());
    }
    found.sort();
    return found;
}

// The glossary of a language: the English term and the one its translation uses.
std::map<QString, QString> glossaryOf(const QString &language)
{
    QFile f(QStringLiteral("i18n/glossary_%1.md").arg(language));
    std::map<QString, QString> terms;
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return terms;
    static const QRegularExpression row(QStringLiteral("^\\| ([^|]+?) \\| ([^|]+?) \\|"));
    for (const QString &line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
        if (const QRegularExpressionMatch m = row.match(line); m.hasMatch() && !m.captured(1).startsWith(u'-'))
            terms[m.captured(1)] = m.captured(2);
    return terms;
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowSet> m_windows;

    QAction *languageItem(const char *name)
    {
        // The submenu is made when Help first opens.
        emit fKelvo->component<QMenu>("mHelp")->aboutToShow();
        return fKelvo->findChild<QAction *>(QLatin1String(name));
    }

private slots:
    void initTestCase()
    {
        m_windows = std::make_unique<WindowSet>();
        QVERIFY(m_windows->complete());
    }

    void cleanup()
    {
        setLanguage(QStringLiteral("en"));
        QCoreApplication::processEvents();
    }

    void cleanupTestCase() { m_windows.reset(); }

    // The real start-up, in a process of its own with the environment and arguments of the row.
    void startsInTheLanguageAsked_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("selector");
        QTest::addColumn<int>("complaints");
        QTest::newRow("LANG=de_DE.UTF-8") << QStringList{"LANG=de_DE.UTF-8"} << QStringList{} << "de"
                                          << "Schaltnetze" << 0;
        QTest::newRow("--lang fr") << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"--lang", "fr"} << "fr"
                                   << "Circuits combinatoires" << 0;
        QTest::newRow("LANGUAGE=es") << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=es:en"} << QStringList{} << "es"
                                     << "Circuitos combinacionales" << 0;
        QTest::newRow("LANG=pt_PT.UTF-8") << QStringList{"LANG=pt_PT.UTF-8"} << QStringList{} << "pt_BR"
                                          << "Circuitos combinacionais" << 0;
        QTest::newRow("LC_MESSAGES over LANG")
            << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=fr_FR.UTF-8"} << QStringList{} << "fr"
            << "Circuits combinatoires" << 0;
        QTest::newRow("LANG=C") << QStringList{"LANG=C"} << QStringList{} << "en"
                                << "Combinational circuits" << 0;
        QTest::newRow("none carried") << QStringList{"LANG=sv_SE.UTF-8"} << QStringList{} << "en"
                                      << "Combinational circuits" << 0;
        QTest::newRow("--lang xx") << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"--lang", "xx"} << "en"
                                   << "Combinational circuits" << 1;
        QTest::newRow("--lang at the end") << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"--lang"} << "en"
                                           << "Combinational circuits" << 1;
    }

    void startsInTheLanguageAsked()
    {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, arguments);
        QFETCH(QString, language);
        QFETCH(QString, selector);
        QFETCH(int, complaints);
#ifdef _WIN32
        if (arguments.isEmpty())
            QSKIP("Windows takes the language from the user's settings, not from POSIX locale variables");
#endif
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"})
            env.remove(QLatin1String(name));
        for (const QString &setting : environment)
            env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--report")} + arguments);
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        const QStringList shown =
            QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(shown.size(), 4);
        QCOMPARE(shown[0], selector);
        QCOMPARE(shown[1], SubscriptDescription(translation(language, "Design", Descriptions[0][0])));
        QCOMPARE(shown[2], translation(language, "Design", "4-to-2 Encoder"));
        QCOMPARE(shown[3], translation(language, "Design", "4-to-2 Encoder."));
        const QStringList errors = QString::fromUtf8(child.readAllStandardError())
                                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                       .filter(QStringLiteral("kelvaro:"));
        QCOMPARE(errors.size(), complaints);
        if (complaints)
            QVERIFY2(errors[0].endsWith(QLatin1String("English is used.")), qPrintable(errors[0]));
    }

    // Help > Language switches the selector at once and a circuit window at its next showing,
    // which keeps its settings; English comes back as it was, byte for byte.
    void switchesWhileRunning()
    {
        fKelvo->show();
        QVERIFY(QTest::qWaitForWindowExposed(fKelvo));
        QVERIFY(languageItem("mHelpLanguageEn")->isChecked());
        const auto englishSelector = captions(fKelvo);
        const qint64 diagram = fKelvo->component<Picture>("imBlockDiagram")->image().cacheKey();
        whileShown(fEnc42, [] { fEnc42->component<QAction>("mSettingsNoWarnings")->trigger(); });
        QVERIFY(fEnc42->noWarnings());
        const auto englishEncoder = captions(fEnc42);

        std::vector<SeenDialog> dialogs = closingDialogs([&] {
            languageItem("mHelpLanguageDe")->trigger();
            QCoreApplication::processEvents();
        });
        QVERIFY(dialogs.empty());
        QCOMPARE(fKelvo->windowTitle(), QStringLiteral("Schaltnetze"));
        QCOMPARE(fKelvo->component<QMenu>("mHelp")->title(), QStringLiteral("Hilfe"));
        QCOMPARE(fKelvo->findChild<QMenu *>(QStringLiteral("mHelpLanguage"))->title(), QStringLiteral("Sprache"));
        QVERIFY(languageItem("mHelpLanguageDe")->isChecked());
        QVERIFY(!languageItem("mHelpLanguageEn")->isChecked());
        QCOMPARE(fKelvo->component<QAbstractButton>("btShow")->text(), QStringLiteral("Zeigen"));
        QVERIFY(fKelvo->component<StaticText>("stDetails")->caption().startsWith(QStringLiteral("Ein Codierer ist")));
        // The picture on show stays; it is not read again.
        QCOMPARE(fKelvo->component<Picture>("imBlockDiagram")->image().cacheKey(), diagram);
        // A hidden window waits for its next showing.
        QCOMPARE(fEnc42->windowTitle(), englishEncoder.at(QStringLiteral("title")));

        whileShown(fEnc42, [] {
            QCOMPARE(fEnc42->windowTitle(), QStringLiteral("4-zu-2-Codierer"));
            QCOMPARE(fEnc42->caption("stTitle"), QStringLiteral("4-zu-2-Codierer."));
            QCOMPARE(fEnc42->component<QMenu>("mSettings")->title(), QStringLiteral("Einstellungen"));
            QVERIFY(fEnc42->component<QAction>("mSettingsNoWarnings")->isChecked());
            QCOMPARE(fEnc42->component<QAction>("mSettingsNoWarnings")->text(),
                     QStringLiteral("Keine Warnungen anzeigen"));
            QVERIFY(fEnc42->noWarnings());
            // The drawing's context menu: the window's own actions. A shortcut keeps its key;
            // Qt's own translation names the key as German menus do.
            QStringList items;
            for (const QAction *a : fEnc42->actions())
                items << a->text() + QLatin1Char('\t') + a->shortcut().toString(QKeySequence::NativeText);
            for (const char *item : {"Signalpegel auf den Leitungen zeigen\tStrg+L", "Bild kopieren\tStrg+C"})
                QVERIFY2(items.contains(QString::fromUtf8(item)), qPrintable(items.join(u'|')));
            // Relabelled again, not from the English.
            QCOMPARE(fEnc42->caption("stY3"), QStringLiteral("\r\nY\u2083"));
        });

        languageItem("mHelpLanguageEn")->trigger();
        QCoreApplication::processEvents();
        QVERIFY(captions(fKelvo) == englishSelector);
        whileShown(fEnc42, [&] { QVERIFY(captions(fEnc42) == englishEncoder); });
        QVERIFY(fEnc42->noWarnings());
        whileShown(fEnc42, [] { fEnc42->component<QAction>("mSettingsNoWarnings")->trigger(); });
        fKelvo->hide();
    }

    // In every language: line names, levels and Boolean functions stay as written, each text
    // gets the subscripts its English has and no other, a title text is its window's caption
    // with a full stop, and the layout runs left to right.
    void whatStaysTheSame_data() { addLanguageRows(false); }

    void whatStaysTheSame()
    {
        QFETCH(QString, language);
        std::map<QString, std::map<QString, QString>> english;
        auto everyWindow = [](const std::function<void(const WindowEntry &, Form *)> &look) {
            for (const WindowEntry &entry : windowEntries()) {
                Form *w = entry.instance();
                w->show(); // a hidden window takes the language when it is shown
                look(entry, w);
                w->hide();
            }
        };
        everyWindow([&](const WindowEntry &entry, Form *w) { english[QLatin1String(entry.name)] = captions(w); });
        setLanguage(language);
        QCoreApplication::processEvents();
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        everyWindow([&](const WindowEntry &entry, Form *w) {
            QCOMPARE(w->layoutDirection(), Qt::LeftToRight);
            const auto &before = english[QLatin1String(entry.name)];
            const auto now = captions(w);
            QVERIFY2(now.at(QStringLiteral("title")) != before.at(QStringLiteral("title")), entry.name);
            for (StaticText *t : drawnParts<StaticText>(w)) {
                const QString name = t->objectName();
                const QString &was = before.at(name);
                const QString where = QLatin1String(entry.name) + QLatin1Char(' ') + name;
                if (was.startsWith(QLatin1String("\r\n")) || name == QLatin1String("stBoolean")
                    || QStringList{"0", "1", "X", "+Vs"}.contains(was)
                    || QRegularExpression(QStringLiteral("^[A-Z][0-9\u2080-\u2089]?$")).match(was).hasMatch())
                    QVERIFY2(t->caption() == was, qPrintable(where));
                QVERIFY2(subscriptsOf(t->caption()) == subscriptsOf(was),
                         qPrintable(where + QStringLiteral(": ") + t->caption()));
            }
            if (entry.circuit >= 0)
                QCOMPARE(w->component<StaticText>("stTitle")->caption(), w->windowTitle() + QLatin1Char('.'));
        });
    }

    // Each translation is complete and keeps of each text what the program and the reader
    // rely on: its CR LFs (none bare), its leading blanks, its signal names, "2n", its digits
    // and its arguments.
    void translationsKeepTheirSource_data() { addLanguageRows(false); }

    void translationsKeepTheirSource()
    {
        QFETCH(QString, language);
        const std::vector<Message> messages = messagesOf(QStringLiteral("i18n/kelvaro_%1.ts").arg(language));
        QVERIFY(messages.size() > 100);
        static const QRegularExpression leading(QStringLiteral("^\\s*"));
        for (const Message &m : messages) {
            const QString where = m.context + QStringLiteral(": \"") + m.source + QLatin1Char('"');
            const QString &t = m.translation;
            QVERIFY2(m.finished && !t.isEmpty(), qPrintable(where + QStringLiteral(" is not translated")));
            QVERIFY2(t.count(QLatin1String("\r\n")) == m.source.count(QLatin1String("\r\n"))
                         && t.count(u'\r') == m.source.count(u'\r') && t.count(u'\n') == m.source.count(u'\n'),
                     qPrintable(where + QStringLiteral(": its line breaks differ")));
            QVERIFY2(leading.match(t).capturedLength() == leading.match(m.source).capturedLength(),
                     qPrintable(where + QStringLiteral(": its leading blanks differ")));
            QVERIFY2(tokensOf(t) == tokensOf(m.source),
                     qPrintable(where + QStringLiteral(": ") + tokensOf(t).join(u' ') + QStringLiteral(" instead of ")
                                + tokensOf(m.source).join(u' ')));
        }
    }

    // The truth tables' headings, the gate captions and the screen reader's gate names use the
    // glossary's terms, and no gate caption reads as a line name.
    void headingsFollowTheGlossary_data() { addLanguageRows(false); }

    void headingsFollowTheGlossary()
    {
        QFETCH(QString, language);
        const std::map<QString, QString> glossary = glossaryOf(language);
        QVERIFY(glossary.size() >= 15);
        auto term = [&](const char *english) {
            const auto it = glossary.find(QLatin1String(english));
            return it == glossary.end() ? QString() : it->second;
        };
        auto heading = [&](const char *text) {
            QString t = translation(language, "Design", text);
            t.remove(QRegularExpression(QStringLiteral("[\\s\u00A0]*:$")));
            return t.toLower();
        };
        const std::pair<const char *, const char *> headings[] = {{"Truth table:", "truth table"},
                                                                  {"Boolean functions:", "Boolean functions"},
                                                                  {"Input", "input"},
                                                                  {"Output", "output"},
                                                                  {"Selection", "selection"}};
        for (const auto &[text, english] : headings)
            QCOMPARE(heading(text), term(english).toLower());
        QCOMPARE(translation(language, "Readout", "Truth table").toLower(), term("truth table").toLower());
        QCOMPARE(translation(language, "Readout", "AND gate").toLower(), term("AND gate").toLower());
        QCOMPARE(translation(language, "Readout", "OR gate").toLower(), term("OR gate").toLower());
        static const QRegularExpression lineName(QStringLiteral("^([AEISVY]|[A-Z][0-9])$"));
        for (const auto &[caption, english] :
             {std::pair{"AND 3", "AND (gate caption)"}, std::pair{"AND", "AND (gate caption)"},
              std::pair{"OR 1", "OR (gate caption)"}, std::pair{"OR", "OR (gate caption)"}}) {
            const QString word = translation(language, "Design", caption).section(QLatin1Char(' '), 0, 0);
            QCOMPARE(word, term(english));
            QVERIFY2(!lineName.match(word).hasMatch(), qPrintable(word + QStringLiteral(" reads as a line name")));
        }
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--report") == 0) {
        useBinaryOutput();
        return reportStartup(argc, argv);
    }
    QApplication app(argc, argv);
    TestLanguage test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_language.moc"
