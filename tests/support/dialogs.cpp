// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/dialogs.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// The messageText property, where the box carries one, is preferred to the box's own text. A
// dialog that is no message box gives an empty string.
QString textOf(const QDialog *dialog)
{
    if (const auto *box = qobject_cast<const QMessageBox *>(dialog))
        return box->property("messageText").isValid() ? box->property("messageText").toString() : box->text();
    return {};
}

// Presses the default button, or else the first one with the accept role; a dialog with neither is
// rejected.
void dismiss(QDialog *dialog)
{
    if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
        QAbstractButton *button = box->defaultButton();
        for (QAbstractButton *b : box->buttons())
            if (!button && box->buttonRole(b) == QMessageBox::AcceptRole)
                button = b;
        if (button) {
            button->click();
            return;
        }
    }
    dialog->reject();
}

// Watches for a modal dialog that stays up while a test function runs.
void installDialogGuard()
{
    // A program without a widget application has no modal widget to watch.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    auto *watch = new QTimer(QCoreApplication::instance());
    watch->setInterval(50);
    QObject::connect(watch, &QTimer::timeout, [] {
        // A QPointer turns null when its dialog is destroyed, so a later dialog at the same
        // address is timed as a new one.
        static QPointer<QDialog> seen;
        static QElapsedTimer since;
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // Outside a running test function there is no test to fail, so the watch starts over.
        if (!dialog || !dialog->isVisible() || !QTest::currentTestFunction()) {
            seen = nullptr;
            return;
        }
        if (dialog != seen) {
            seen = dialog;
            since.start();
            return;
        }
        if (since.elapsed() < kUnexpectedDialogMs)
            return;
        // Forgotten before it is dismissed: should the dialog stay up, it is timed afresh and not
        // reported again at the next tick.
        seen = nullptr;
        const QString message = QStringLiteral("an unexpected dialog (%1) stayed open: \"%2\" %3")
                                    .arg(QString::fromLatin1(dialog->metaObject()->className()), dialog->windowTitle(),
                                         textOf(dialog).replace(QStringLiteral("\r\n"), QStringLiteral(" / ")));
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
        // Recording the failure does not close the dialog; dismissing it lets a test blocked in
        // its event loop go on.
        dismiss(dialog);
    });
    watch->start();
}

} // namespace

// Every test program that links the support library runs the guard (the link keeps this unit).
Q_COREAPP_STARTUP_FUNCTION(installDialogGuard)

extern "C" void kelvaroDialogGuard() {}

// The action may block in a message box's own event loop, where the timer still fires and closes
// the box. Other kinds of dialog are left alone, and boxes are listed in the order they were met.
std::vector<SeenDialog> closingDialogs(const std::function<void()> &action,
                                       const std::function<void(const SeenDialog &)> &onDialog)
{
    std::vector<SeenDialog> seen;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Copied before the click, since the box may be gone after it.
        SeenDialog d{box->windowTitle(),
                     box->property("messageText").isValid() ? box->property("messageText").toString() : box->text(),
                     QString::fromLatin1(box->metaObject()->className())};
        seen.push_back(d);
        if (onDialog)
            onDialog(d);
        QAbstractButton *button = box->defaultButton();
        if (!button && !box->buttons().isEmpty())
            button = box->buttons().first();
        if (button)
            button->click();
        else
            box->reject();
    });
    timer.start();
    action();
    timer.stop();
    return seen;
}
