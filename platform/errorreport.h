// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place where errors raised by the program end up: an error dialog with the error
// text, from which the user carries on or ends the program.
#include "platform/layer.h"
#include <QApplication>
#include <functional>

// Shows the error dialog. Returns true when the user carries on; false when the user ends
// the program, in which case every event loop has been told to quit.
bool reportError(const QString &text);

// True once the user chose to end the program from an error report: from then on no window
// opens any more.
bool endOfProgramRequested();

// Runs a piece of start-up (the construction of a window) and reports what it raises.
// Returns false when the user chose to end the program.
bool runReported(const std::function<void()> &work);

// The application object. The program's own handlers and event methods report their errors
// themselves (reported(), runReported()); an exception that still reaches the event loop came
// through Qt's code, which is not exception-safe, so it is reported and the program ends.
class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

    // True once the user chose to end the program from the error dialog.
    bool endRequested() const { return m_endRequested; }
    void requestEnd() { m_endRequested = true; }

private:
    bool m_endRequested = false;
};

// Wraps an event handler so that whatever it raises is reported and the event loop goes on;
// connect handlers through it: connect(button, &QPushButton::clicked, this, reported([this] { ... })).
template <class F>
auto reported(F handler)
{
    return [handler](auto &&...) { runReported(handler); };
}
