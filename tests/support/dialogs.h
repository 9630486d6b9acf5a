// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Closing modal dialogs from tests: a dialog that opens while a test runs is read (title and
// text) and closed from a timer, so that no test can hang on one. A dialog that nobody closes
// (a missing picture's error, a warning no test expected) fails the running test at once with
// its text and is closed: every test links this guard, nothing waits for the test's timeout.
#include <QString>
#include <functional>
#include <vector>

struct SeenDialog
{
    QString title;
    QString text; // exactly as the program wrote it, CR LF included
    QString className;
};

// Runs `action`; every modal dialog that opens meanwhile is recorded, `onDialog` (if given) runs
// while it is up, and it is closed with its default (or first) button.
std::vector<SeenDialog> closingDialogs(const std::function<void()> &action,
                                       const std::function<void(const SeenDialog &)> &onDialog = {});

// How long a modal dialog may stay up before the guard fails the running test.
inline constexpr int kUnexpectedDialogMs = 2000;

// A symbol the link asks for, so that the guard's unit is part of every test program.
extern "C" void kelvaroDialogGuard();
