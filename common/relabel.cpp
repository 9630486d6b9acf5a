// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/relabel.h"
#include "common/switchled.h"

// Rewrites plain digits in a copy of the caller's text as subscripts; the digit also indexes
// Subscripts, so it must lie between 0 and 9.
QString subscriptFirst(const QString &caption, int digit)
{
    const QString plain = QString::number(digit);
    QString result = caption;
    const qsizetype at = result.indexOf(plain);
    // A caption without the digit comes back unchanged.
    if (at >= 0)
        result.replace(at, plain.size(), Subscripts[size_t(digit)]);
    return result;
}

QString subscriptAfter(const QString &text, QChar letter, int digit)
{
    QString result = text;
    result.replace(QString(letter) + QString::number(digit), QString(letter) + Subscripts[size_t(digit)]);
    return result;
}

QString subscriptAll(const QString &text, int digit)
{
    QString result = text;
    result.replace(QString::number(digit), Subscripts[size_t(digit)]);
    return result;
}
