// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's last words when it cannot go on at all: one line on stderr that says why,
// instead of an abort with no reason a user can read.
#include "platform/layer.h"

// From here until startupMessagesDone(), Qt's messages are held back; a fatal one (no display
// can be opened, say) ends the program with one line naming the cause, and exit code 1. From
// here on, an exception that reaches std::terminate prints its type and message first.
void prepareLastWords();

// The application object stands: the messages held back go their usual way, and so do later ones.
void startupMessagesDone();
