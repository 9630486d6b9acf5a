// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/statictext.h"
#include "platform/textfit.h"
#include "platform/vectorpaint.h"
#include <QFontMetricsF>
#include <QPainter>

// Accepting no mouse button lets a press on the text go to the item under it.
StaticText::StaticText(QGraphicsItem *parent) : Part(parent) { setAcceptedMouseButtons(Qt::NoButton); }

void StaticText::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    // The signal follows the shown text: a caption that differs from the last only in CR LF
    // against LF is stored but signals nothing.
    const QString before = m_shown;
    m_shown = caption;
    m_shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (m_fitted)
        fitText();
    update();
    if (m_shown != before)
        emit accessibleTextChanged(before);
}

void StaticText::setFont(const QFont &font)
{
    m_font = font;
    m_drawnFont = font;
    if (m_fitted)
        fitText();
    update();
}

void StaticText::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void StaticText::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void StaticText::setWordWrap(bool wrap)
{
    m_wordWrap = wrap;
    update();
}

int StaticText::textFlags() const
{
    return int(m_alignment) | (m_wordWrap ? Qt::TextWordWrap : 0) | Qt::TextForceLeftToRight;
}

void StaticText::fitText()
{
    m_fitted = true;
    // Laid out as paint() lays it out, the text must lie inside the box, its last line included.
    const QRectF box(rect());
    const int flags = textFlags();
    // Starts from m_font, not from the font last drawn, so a shorter caption gets its full width
    // back. An empty text has nothing to measure.
    m_drawnFont = m_shown.isEmpty() ? m_font : condensedToFit(m_font, [&](const QFont &font) {
        const QRectF laidOut = QFontMetricsF(font).boundingRect(box, flags, m_shown);
        // Which side a text runs out on depends on its alignment, so all four are checked.
        return laidOut.left() >= box.left() && laidOut.right() <= box.right() && laidOut.top() >= box.top()
               && laidOut.bottom() <= box.bottom();
    });
    update();
}

void StaticText::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (m_shown.isEmpty())
        return;
    p->save();
    const qreal scale = setDrawingFont(p, m_drawnFont);
    p->setPen(m_color);
    // Under a horizontal scale the box is widened to match: 100 wide at a scale of 0.8 becomes 125
    // units, which come out as 100.
    p->drawText(QRectF(0, 0, width() / scale, height()), textFlags(), m_shown);
    p->restore();
}
