// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/dialogs.h"
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

// Polls for an open message box from a timer while the action runs, which works because a modal
// dialog's own event loop keeps timers firing.
std::vector<SeenDialog> closingDialogs(const std::function<void()> &action,
                                       const std::function<void(const SeenDialog &)> &onDialog)
{
    std::vector<SeenDialog> seen;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // Another kind of modal window, such as a form being tested, gives null here and stays
        // open.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // The messageText property, where set, wins over the box's own text.
        SeenDialog d{box->windowTitle(),
                     box->property("messageText").isValid() ? box->property("messageText").toString() : box->text(),
                     QString::fromLatin1(box->metaObject()->className())};
        seen.push_back(d);
        if (onDialog)
            onDialog(d);
        QAbstractButton *button = box->defaultButton();
        if (!button && !box->buttons().isEmpty())
            button = box->buttons().first();
        // A box without buttons is rejected instead.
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
