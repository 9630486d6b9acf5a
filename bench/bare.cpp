// SPDX-License-Identifier: GPL-3.0-or-later
// The floor the program is measured against: a bare Qt window, one QMainWindow with one QLabel.
// With --exit-after-first-frame it prints the monotonic clock and its peak resident memory once
// its first frame is painted and flushed, and ends.
#include "firstpaint.h"
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <cstring>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setCentralWidget(new QLabel(QStringLiteral("A bare Qt window."), &window));
    // The size of the selector, so both programs paint and flush as many pixels.
    window.resize(1024, 505);
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--exit-after-first-frame") == 0)
            window.installEventFilter(new FirstPaint(&window));
    window.show();
    return QApplication::exec();
}
