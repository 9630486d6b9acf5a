// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/childoutput.h"
#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#endif

// Flushes both streams before switching their descriptors to binary, so that text buffered earlier
// still goes out in the old mode.
void useBinaryOutput()
{
#ifdef _WIN32
    std::fflush(stdout);
    std::fflush(stderr);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
}
