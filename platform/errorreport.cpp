#include "platform/errorreport.h"
#include "platform/message.h"
#include "platform/style.h"
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <exception>
#ifdef __GLIBC__
#include <malloc.h>
#endif

bool reportError(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), shownText(text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("errorReport"));
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(QStringLiteral("Carry on to keep working, or end the program."));
    box.setProperty("messageText", text);
    QPushButton *carryOn = box.addButton(QStringLiteral("Carry on"), QMessageBox::AcceptRole);
    carryOn->setObjectName(QStringLiteral("carryOn"));
    QPushButton *end = box.addButton(QStringLiteral("End program"), QMessageBox::DestructiveRole);
    end->setObjectName(QStringLiteral("endProgram"));
    box.setDefaultButton(carryOn);
    box.setEscapeButton(carryOn);
    box.exec();
    if (box.clickedButton() != end)
        return true;
    if (auto *app = qobject_cast<Application *>(QCoreApplication::instance()))
        app->requestEnd();
    QCoreApplication::exit(1);
    return false;
}

static QString describe(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("An unknown error occurred.");
    }
}

bool runReported(const std::function<void()> &work)
{
    try {
        work();
        return true;
    } catch (...) {
        return reportError(describe(std::current_exception()));
    }
}

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
#ifdef __GLIBC__
    // Pictures of a megabyte or more (a window's backing store, a picture painted once to prepare
    // a window) get a mapping of their own, which goes back to the system when they are freed. By
    // default the C library raises that threshold after the first such picture is freed, and the
    // next ones stay in the heap for good once their windows close.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
    // The style chosen for this platform (or on the command line), with its start-up cost trimmed.
    setStyle(new Style(style()->name()));
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportError(describe(std::current_exception()));
        return true;
    }
}
