// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Words a screen reader speaks at once, for what no control's own change tells: what a toggle
// did to the outputs, a setting changed by its shortcut. Qt has no announcement call for the
// AT-SPI bridge; a notification object that is shown anew with each message is what screen
// readers speak.
#include "platform/layer.h"
#include <QObject>
#include <QString>

class Announcer : public QObject
{
    Q_OBJECT
public:
    // A child of `owner`, whose accessible interface lists it among its children.
    explicit Announcer(QObject *owner);

    // Speaks the text now, if a screen reader listens.
    void say(const QString &text);
    // The last message.
    QString text() const { return m_text; }

private:
    QString m_text;
};
