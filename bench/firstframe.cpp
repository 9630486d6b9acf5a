// SPDX-License-Identifier: GPL-3.0-or-later
// The program as it ships, built from the same library, except that it ends once the selector's
// first frame is out: what the benchmark's start-up rows measure.
#include "app/program.h"
#include "firstpaint.h"
#include <QWidget>

int main(int argc, char **argv)
{
    return runProgram(argc, argv, [](QWidget *selector) { selector->installEventFilter(new FirstPaint(selector)); });
}
