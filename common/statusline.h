// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One line of text in the free band between a circuit window's title and its panels, for what a
// tool running in the window has to say ("A₁ depends on Y₃ and Y₂; …"). Its part is made at the
// first text, so a window that never says anything draws exactly as before. A screen reader
// reads it among the drawing's parts and hears each change of it.
#include "common/layer.h"
#include "platform/statictext.h"
#include <QObject>
#include <QPointer>
#include <QString>

class Form;

class StatusLine : public QObject
{
    Q_OBJECT
public:
    explicit StatusLine(Form *window);

    // Shows the text; an empty one clears the line.
    void setText(const QString &text);
    void clear() { setText(QString()); }
    QString text() const;
    // The line's part; nullptr before its first text.
    const StaticText *part() const { return m_part; }

    // Where the line stands: clear of the title above and of the top line's name on the left.
    static constexpr int kLeft = 64, kTop = 36, kHeight = 22, kFontPx = 17;

private:
    Form *m_window;
    QPointer<StaticText> m_part;
};
