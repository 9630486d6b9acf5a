// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/statusline.h"
#include "platform/form.h"
#include "platform/sceneview.h"
#include "platform/statictext.h"
#include <QAccessible>
#include <QGraphicsScene>

// Keeps one StaticText in the window's scene as a message line: the first non-empty setText()
// creates and registers it, and later calls change its caption and visibility. The part is held by
// a QPointer, which turns null if the scene deletes it, so text() and setText() test it first.
StatusLine::StatusLine(Form *window) : QObject(window), m_window(window) {}

QString StatusLine::text() const { return m_part ? m_part->caption() : QString(); }

void StatusLine::setText(const QString &text)
{
    if (!m_part) {
        if (text.isEmpty())
            return;
        const QWidget *client = m_window->client();
        QFont font = client->font();
        font.setPixelSize(kFontPx);
        m_part = new StaticText;
        m_part->setObjectName(QStringLiteral("stStatus"));
        m_part->setPartKind(PartKind::Text);
        m_part->setFont(font);
        m_part->setColor(client->palette().color(QPalette::WindowText));
        m_part->setGeometry(kLeft, kTop, client->width() - kLeft - 4, kHeight);
        // The caption is set before the part is added and announced, so a screen reader finds it
        // with its text.
        m_part->setCaption(text);
        m_part->fitText();
        m_window->view()->scene()->addItem(m_part);
        m_window->view()->addAccessiblePart(m_part);
        if (QAccessible::isActive()) {
            QAccessibleEvent created(m_part.data(), QAccessible::ObjectCreated);
            QAccessible::updateAccessibility(&created);
        }
        return;
    }
    // Its change is told by the view, as every text's is.
    m_part->setCaption(text);
    m_part->setVisible(!text.isEmpty());
}
