// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/language.h"
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <array>
#include <memory>
#include <optional>

namespace {

constexpr std::array<Language, 5> kLanguages = {{
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Fran\u00E7ais"},
    {"es", "Espa\u00F1ol"},
    {"pt_BR", "Portugu\u00EAs (Brasil)"},
}};

QString g_current = QStringLiteral("en");
std::unique_ptr<QTranslator> g_program;
std::unique_ptr<QTranslator> g_qt;

// The loop goes over the addresses of the two globals, so that reset() empties the globals
// themselves. Each translator is taken out of the application before it is destroyed; an empty
// pointer is skipped.
void removeTranslators()
{
    for (std::unique_ptr<QTranslator> *t : {&g_program, &g_qt})
        if (*t) {
            QCoreApplication::removeTranslator(t->get());
            t->reset();
        }
}

} // namespace

std::span<const Language> languages() { return kLanguages; }

QString matchLanguage(const QString &name)
{
    // "de_DE.UTF-8@euro" and "de-DE" both name German of Germany.
    QString n = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    n.replace(QLatin1Char('-'), QLatin1Char('_'));
    // Only the part before the first underscore decides, on both sides. "pt-PT" has become "pt_PT"
    // and gives "pt", which equals the front of "pt_BR", so "pt_BR" is returned.
    const QString language = n.section(QLatin1Char('_'), 0, 0).toLower();
    for (const Language &l : kLanguages)
        if (language == QString::fromLatin1(l.code).section(QLatin1Char('_'), 0, 0))
            return QString::fromLatin1(l.code);
    return {};
}

QString preferredLanguage(const QStringList &names)
{
    for (const QString &name : names)
        if (QString code = matchLanguage(name); !code.isEmpty())
            return code;
    return QStringLiteral("en");
}

QString startupLanguage(const QStringList &arguments, QString *complaint)
{
    // Argument 0 is the program itself. The first --lang found settles the result, even when its
    // value is unknown.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        // Unset means that this argument is not --lang; an empty string means --lang without a
        // value. "--lang=" has seven characters, so "--lang=de" leaves "de".
        std::optional<QString> given;
        if (a == QLatin1String("--lang"))
            given = i + 1 < arguments.size() ? arguments.at(i + 1) : QString();
        else if (a.startsWith(QLatin1String("--lang=")))
            given = a.mid(7);
        if (!given)
            continue;
        QString code = given->isEmpty() ? QString() : matchLanguage(*given);
        if (!code.isEmpty())
            return code;
        if (complaint) {
            QStringList codes;
            for (const Language &l : kLanguages)
                codes << QString::fromLatin1(l.code);
            *complaint = given->isEmpty()
                             ? QStringLiteral("kelvaro: --lang needs a language (%1); English is used.")
                                   .arg(codes.join(QStringLiteral(", ")))
                             : QStringLiteral("kelvaro: there is no language \"%1\" (%2); English is used.")
                                   .arg(*given, codes.join(QStringLiteral(", ")));
        }
        return QStringLiteral("en");
    }
    return preferredLanguage(QLocale::system().uiLanguages());
}

void setLanguage(const QString &code)
{
    QString chosen = matchLanguage(code);
    if (chosen.isEmpty())
        chosen = QStringLiteral("en");
    // Compared after matching, so "de_AT" while "de" is in use changes nothing and sends no
    // LanguageChange.
    if (chosen == g_current)
        return;
    removeTranslators();
    // Set before the installs below, because installing a translator sends LanguageChange and a
    // handler may ask for currentLanguage().
    g_current = chosen;
    if (chosen == QLatin1String("en"))
        return;
    // The application keeps only a pointer to an installed translator, so the global has to own it
    // until removeTranslators(). A translator that fails to load is not installed, and the texts
    // it would serve stay as written.
    g_program = std::make_unique<QTranslator>();
    if (g_program->load(QStringLiteral(":/i18n/kelvaro_") + chosen))
        QCoreApplication::installTranslator(g_program.get());
    // Qt's own texts: the standard buttons, the names of keys in shortcuts ("Strg+L").
    g_qt = std::make_unique<QTranslator>();
    // load() also tries shorter names, cutting at the underscores from the end: without a
    // "qtbase_pt_BR" it looks for "qtbase_pt".
    if (g_qt->load(QStringLiteral("qtbase_") + chosen, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(g_qt.get());
}

QString currentLanguage() { return g_current; }

bool isTranslated() { return g_current != QLatin1String("en"); }
