// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader meets in a window besides its drawing: its buttons and its menu items.
// As for the mouse, their actions go nowhere while another window is shown modally, and an
// action returns to the screen reader at once, its work done from the event loop (where a
// window it opens may wait for the user).
#include "platform/layer.h"

class QWidget;

// Whether a modal window other than the widget's own is shown, so that the widget's window
// takes no input.
bool blockedByModal(const QWidget *widget);

// Makes buttons, radio buttons and menu items read and act as above; once is enough.
void installControlAccessibility();
