// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/memory.h"
#include <QFile>
#ifdef _WIN32
#include <cstring>
#include <windows.h>
// windows.h first: psapi.h needs its types.
#include <psapi.h>
#endif

qint64 statusKiB(const char *field)
{
#ifdef _WIN32
    // Windows keeps the same two figures as the working set and its peak.
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return -1;
    if (std::strcmp(field, "VmHWM") == 0)
        return qint64(counters.PeakWorkingSetSize / 1024);
    if (std::strcmp(field, "VmRSS") == 0)
        return qint64(counters.WorkingSetSize / 1024);
    return -1;
#else
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
#endif
}
