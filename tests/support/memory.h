// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// This process's memory as the system reports it.
#include <QtGlobal>

// A figure of /proc/self/status in kB: "VmHWM" (the peak resident memory so far), "VmRSS" (the
// resident memory now). -1 where the system does not tell.
qint64 statusKiB(const char *field);
