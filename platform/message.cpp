// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/message.h"
#include <QApplication>
#include <QMessageBox>

QString shownText(const QString &text)
{
    QString shown = text;
    // A lone CR or LF stays as it is.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return shown;
}

void messageDlg(const QString &caption, const QString &text, MessageKind kind, QWidget *parent)
{
    const QMessageBox::Icon icon = kind == MessageKind::Warning ? QMessageBox::Warning
                                   : kind == MessageKind::Error ? QMessageBox::Critical
                                                                : QMessageBox::Information;
    QMessageBox box(icon, caption, shownText(text), QMessageBox::Ok, parent ? parent : QApplication::activeWindow());
    // Qt would otherwise guess the format and could render a text that looks like HTML as markup.
    box.setTextFormat(Qt::PlainText);
    // The exact text, CR LF included, for whoever reads the dialog back.
    box.setProperty("messageText", text);
    // Runs a nested event loop until the dialog closes, so box may live on the stack.
    box.exec();
}
