// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a test's child process writes for its parent to read.

// Makes the standard output and error carry bytes as written: on Windows they are opened in
// text mode, which would turn every "\n" into "\r\n". Elsewhere it does nothing.
void useBinaryOutput();
