// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The modal message dialog: a caption, a text, an icon and one OK button.
#include "platform/layer.h"
#include <QString>

class QWidget;

enum class MessageKind { Information, Warning, Error };

void messageDlg(const QString &caption, const QString &text, MessageKind kind, QWidget *parent = nullptr);

// Text as a dialog shows it: CR LF becomes a line break.
QString shownText(const QString &text);
