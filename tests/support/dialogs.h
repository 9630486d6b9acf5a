// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Closing modal dialogs from tests: a dialog that opens while a test runs is read (title and
// text) and closed from a timer, so that no test can hang on one.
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
