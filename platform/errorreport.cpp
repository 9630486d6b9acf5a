// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/errorreport.h"
#include "platform/message.h"
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <exception>

namespace {

// The error dialog. With `canCarryOn` false the only way out is to end the program.
bool showReport(const QString &text, bool canCarryOn)
{
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("ErrorReport", "Error"), shownText(text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("errorReport"));
    // Qt would otherwise guess the format, and an error text holding something like <b> could be
    // shown as markup.
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(
        canCarryOn ? QCoreApplication::translate("ErrorReport", "Carry on to keep working, or end the program.")
                   : QCoreApplication::translate("ErrorReport", "The program cannot safely go on and will end."));
    // Keeps the text as the caller passed it, before shownText() prepares it for display.
    box.setProperty("messageText", text);
    QPushButton *carryOn = nullptr;
    if (canCarryOn) {
        carryOn = box.addButton(QCoreApplication::translate("ErrorReport", "Carry on"), QMessageBox::AcceptRole);
        carryOn->setObjectName(QStringLiteral("carryOn"));
    }
    QPushButton *end =
        box.addButton(QCoreApplication::translate("ErrorReport", "End program"), QMessageBox::DestructiveRole);
    end->setObjectName(QStringLiteral("endProgram"));
    // Enter and Escape both take the milder way out; without a carry-on button both end the
    // program.
    box.setDefaultButton(carryOn ? carryOn : end);
    box.setEscapeButton(carryOn ? carryOn : end);
    box.exec();
    // Whatever closes the box other than the end button counts as carrying on, but only where that
    // was offered.
    if (canCarryOn && box.clickedButton() != end)
        return true;
    // exit() stops only the loops now running. The flag outlasts it, so that Form::showModal() can
    // refuse to start another.
    if (auto *app = qobject_cast<Application *>(QCoreApplication::instance()))
        app->requestEnd();
    QCoreApplication::exit(1);
    return false;
}

} // namespace

bool reportError(const QString &text) { return showReport(text, true); }

bool endOfProgramRequested()
{
    // Under a plain QApplication the cast gives null and the answer stays false.
    auto *app = qobject_cast<Application *>(QCoreApplication::instance());
    return app && app->endRequested();
}

static QString describe(const std::exception_ptr &error)
{
    // An exception_ptr can't be inspected directly; throwing it again lets the handlers sort it by
    // type.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QCoreApplication::translate("ErrorReport", "An unknown error occurred.");
    }
}

bool runReported(const std::function<void()> &work)
{
    try {
        work();
        return true;
    } catch (...) {
        // True here means the user carries on, not that the work was completed: it stopped where
        // it threw.
        return reportError(describe(std::current_exception()));
    }
}

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // An error that came through Qt's own code, which is not written to survive one: the
        // only safe course is to say what happened and end.
        showReport(describe(std::current_exception()), false);
        // The event counts as handled, and control returns to a loop already told to quit with
        // code 1.
        return true;
    }
}
