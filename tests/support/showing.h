// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Showing a window as the selector does, from a test, without ever hanging the test.
#include <functional>

class Form;

// Shows `w` modally, runs `body` while it is up (after its activation), then closes it, with its
// Close button when `closeButton` is set. A dialog nobody expected, or a window that does not
// close, is closed after a while and fails the test instead of hanging it.
void whileShown(Form *w, const std::function<void()> &body, bool closeButton = false);
