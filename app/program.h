// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program from start to end: the application, its icon, the window set, the selector shown
// and the event loop. The shipped executable and the benchmark's both run it.
#include "app/layer.h"
#include <functional>

class QWidget;

// `beforeShow`, when given, runs with the selector just before it is first shown.
int runProgram(int &argc, char **argv, const std::function<void(QWidget *selector)> &beforeShow = {});

// Makes the memory of large blocks (a closed window's backing store) go back to the system when
// they are freed.
void returnLargeBlocksWhenFreed();
