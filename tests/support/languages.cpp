// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/languages.h"
#include "platform/language.h"
#include <QtTest>

// Feeds a data-driven test with rows named by language code, in the order languages() gives them.
void addLanguageRows(bool withEnglish)
{
    // The column must exist before rows fill it.
    QTest::addColumn<QString>("language");
    for (const Language &l : languages())
        if (withEnglish || QLatin1String(l.code) != QLatin1String("en"))
            QTest::newRow(l.code) << QString::fromLatin1(l.code);
}
