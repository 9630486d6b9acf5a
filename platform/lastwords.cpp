// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/lastwords.h"
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <mutex>
#include <typeinfo>

namespace {

constexpr const char *kProgram = "kelvaro";

// A message held back; the context's strings are literals of the code that logged, alive for
// the whole run.
struct Held
{
    QtMsgType type;
    const char *file;
    int line;
    const char *function;
    const char *category;
    QString text;
};

// Guards g_held, since Qt may call the message handler from any thread.
std::mutex g_mutex;
QList<Held> g_held;
QtMessageHandler g_previous = nullptr;

// The one line for a fatal message at start-up. Qt names the display in a warning just before
// its fatal message, which is about plugins; the warning is the cause a user can act on.
QString causeOf(const QString &fatal)
{
    // A warning ending in "could not connect to display :0" captures ":0"; with nothing after
    // "display" the capture is empty, which means that no display was named.
    static const QRegularExpression display(QStringLiteral("could not connect to display ?(.*)$"));
    for (const Held &held : g_held) {
        const QRegularExpressionMatch match = display.match(held.text);
        if (match.hasMatch()) {
            const QString name = match.captured(1).trimmed();
            return name.isEmpty() ? QStringLiteral("no display is named, so none can be opened.")
                                  : QStringLiteral("cannot open the display \"%1\".").arg(name);
        }
    }
    // Without such a warning the first line of the fatal message has to do.
    return fatal.section(u'\n', 0, 0).trimmed();
}

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Still held while causeOf() reads g_held, so that function must not lock it again.
    std::lock_guard lock(g_mutex);
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s: %s\n", kProgram, qPrintable(causeOf(text)));
        std::fflush(stderr);
        // Ends the process without destructors or exit handlers, and need not flush stdio, hence
        // the fflush before it.
        std::_Exit(1);
    }
    g_held.append({type, context.file, context.line, context.function, context.category, text});
}

[[noreturn]] void sayWhatEnded()
{
    // Null when std::terminate was reached with no exception being handled.
    if (const std::exception_ptr error = std::current_exception()) {
        QByteArray type = "an exception of unknown type";
        if (const std::type_info *info = abi::__cxa_current_exception_type()) {
            int status = 0;
            // The readable name is allocated with malloc and belongs to the caller. On failure it
            // is null, the raw type name is used, and free(nullptr) does nothing.
            char *name = abi::__cxa_demangle(info->name(), nullptr, nullptr, &status);
            type = status == 0 && name ? QByteArray(name) : QByteArray(info->name());
            std::free(name);
        }
        QByteArray message;
        // Throwing it again is the way to reach what(). The catch-all keeps other types from
        // escaping this handler; their message stays empty and only the type is printed.
        try {
            std::rethrow_exception(error);
        } catch (const std::exception &e) {
            message = e.what();
        } catch (...) {
        }
        std::fprintf(stderr, "%s: ended by an error that nothing caught: %s%s%s\n", kProgram, type.constData(),
                     message.isEmpty() ? "" : ": ", message.constData());
    } else {
        std::fprintf(stderr, "%s: ended by std::terminate, with no error to name.\n", kProgram);
    }
    std::fflush(stderr);
    std::abort();
}

} // namespace

void prepareLastWords()
{
    std::set_terminate(sayWhatEnded);
    g_previous = qInstallMessageHandler(holdMessage);
}

void startupMessagesDone()
{
    QList<Held> held;
    {
        std::lock_guard lock(g_mutex);
        // The earlier handler must be back before the replay below, because qt_message_output()
        // calls the installed handler and holdMessage() would only hold the messages again. The
        // terminate handler stays in place.
        qInstallMessageHandler(g_previous);
        held.swap(g_held);
    }
    for (const Held &message : held)
        qt_message_output(message.type,
                          QMessageLogContext(message.file, message.line, message.function, message.category),
                          message.text);
}
