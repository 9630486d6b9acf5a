// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the program speaks: English as its texts are written, or one of the translations
// it carries (:/i18n/kelvaro_<code>.qm), with Qt's own translation for the standard dialog
// buttons and shortcut names. The choice is the system's unless --lang gives one; it can change
// while the program runs, and nothing of it is saved.
#include "platform/layer.h"
#include <QString>
#include <QStringList>
#include <span>

struct Language
{
    const char *code; // "de", "pt_BR": the name of its translation file
    const char *name; // in its own words: "Deutsch"
};

// English first, then the translations, in the order the Language menu lists them.
std::span<const Language> languages();

// The language for a locale or language name ("de_DE.UTF-8", "pt-PT", "fr"): the code of the
// one that serves it, or an empty string when none does. Portuguese of every region is served
// by the Brazilian translation.
QString matchLanguage(const QString &name);

// The first of the names (the system's UI languages, in order) that a language serves, else English.
QString preferredLanguage(const QStringList &names);

// The language to start in: --lang CODE (or --lang=CODE) among the arguments, else the
// system's (QLocale::system().uiLanguages(): LANGUAGE, then LC_ALL, LC_MESSAGES and LANG).
// An unknown code, or --lang without one, gives English and `complaint` says so in one line.
QString startupLanguage(const QStringList &arguments, QString *complaint);

// Makes the language the program's: installs its translators (none for English), which sends
// every window a LanguageChange. An unknown code is English.
void setLanguage(const QString &code);

// The language in use: "en" until another is set.
QString currentLanguage();

// Whether the texts are translated (the language is not English).
bool isTranslated();
