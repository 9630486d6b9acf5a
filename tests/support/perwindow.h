// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Data a test keeps for each circuit window, by the window's name: a window of the circuit table
// without its entry fails the running test, naming the window and the file that lacks it.
#include <QString>
#include <QTest>
#include <map>
#include <optional>

template <class T>
std::optional<T> perWindow(const std::map<QString, T> &data, const char *window, const char *file)
{
    const auto entry = data.find(QString::fromLatin1(window));
    if (entry != data.end())
        return entry->second;
    QTest::qFail(
        qPrintable(QStringLiteral("the window %1 has no entry in %2").arg(QLatin1String(window), QLatin1String(file))),
        file, 0);
    return std::nullopt;
}
