// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/showing.h"
#include "platform/form.h"
#include "support/parts.h"
#include <QApplication>
#include <QTest>
#include <QTimer>

// Runs a test body inside the window's modal loop: a zero timer starts the body once the loop
// turns, and a guard timer closes what is still open after 10 seconds, then again every 100 ms
// until the loop ends.
void whileShown(Form *w, const std::function<void()> &body, bool closeButton)
{
    bool ran = false, stuck = false;
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&] {
        stuck = true;
        guard.setInterval(100);
        // Another modal dialog blocks the window, so it is closed first.
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != w)
            modal->close();
        else
            w->close();
    });
    guard.start(10000);
    QTimer::singleShot(0, w, [&] {
        ran = true;
        body();
        if (closeButton)
            clickPart(w, "btClose");
        else
            w->close();
    });
    w->showModal();
    QVERIFY(ran);
    QVERIFY2(!stuck, "a dialog or the window did not close");
    QVERIFY(!w->isVisible());
}
