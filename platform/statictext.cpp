// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/statictext.h"
#include "platform/textfit.h"
#include "platform/vectorpaint.h"
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <algorithm>
#include <cmath>

// Accepting no mouse button lets a press on the text go to the item under it.
StaticText::StaticText(QGraphicsItem *parent) : Part(parent) { setAcceptedMouseButtons(Qt::NoButton); }

void StaticText::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    const QString before = m_shown;
    // Once drawn, only where the old text or the new one lies is repainted: a status line is far
    // wider than what it says. Before that nothing is on the screen to spare, and a window's
    // making lays out no text for it.
    const bool drawn = onScreen();
    const QRectF was = drawn ? inkRect() : QRectF();
    m_shown = caption;
    m_ink.reset();
    m_shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (m_fitted)
        fit();
    if (drawn)
        update(was.united(inkRect()));
    else
        update();
    if (m_shown != before)
        emit accessibleTextChanged(before);
}

void StaticText::setFont(const QFont &font)
{
    m_font = font;
    m_drawnFont = font;
    m_ink.reset();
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
    fit();
    update();
}

bool StaticText::onScreen() const
{
    if (!isVisible() || !scene())
        return false;
    const QList<QGraphicsView *> views = scene()->views();
    return std::any_of(views.begin(), views.end(), [](const QGraphicsView *v) { return v->isVisible(); });
}

QRectF StaticText::inkRect() const
{
    if (m_shown.isEmpty())
        return {};
    if (m_ink && m_ink->box == size() && m_ink->flags == textFlags())
        return m_ink->rect;
    // Laid out as paint() lays it out, and wide enough for the ink of a glyph that reaches past
    // its advance.
    const QFontMetricsF metrics(m_drawnFont);
    const qreal side = std::ceil(std::max({0.0, -metrics.minLeftBearing(), -metrics.minRightBearing()})) + 2;
    m_ink = Ink{size(), textFlags(),
                metrics.boundingRect(QRectF(rect()), textFlags(), m_shown).adjusted(-side, -2, side, 2)};
    return m_ink->rect;
}

void StaticText::fit()
{
    m_fitted = true;
    // Laid out as paint() lays it out, the text must lie inside the box, its last line included.
    const QRectF box(rect());
    const int flags = textFlags();
    for (const Fitted &f : m_recent)
        if (f.text == m_shown && f.flags == flags && f.box == size() && f.font == m_font) {
            m_drawnFont = f.drawn;
            m_fits = f.fits;
            m_ink = f.ink;
            return;
        }
    auto fits = [&](const QFont &font) {
        const QRectF laidOut = QFontMetricsF(font).boundingRect(box, flags, m_shown);
        return laidOut.left() >= box.left() && laidOut.right() <= box.right() && laidOut.top() >= box.top()
               && laidOut.bottom() <= box.bottom();
    };
    m_drawnFont = m_shown.isEmpty() ? m_font : condensedToFit(m_font, fits);
    m_fits = m_shown.isEmpty() || fits(m_drawnFont);
    m_ink.reset();
    if (onScreen())
        inkRect();
    constexpr size_t kRecent = 8;
    if (m_recent.size() == kRecent)
        m_recent.erase(m_recent.begin());
    m_recent.push_back({m_shown, m_font, size(), flags, m_drawnFont, m_fits, m_ink});
}

int StaticText::neededWidth() const
{
    if (m_fits || m_wordWrap)
        return width();
    int widest = 0;
    for (const QString &line : m_shown.split(QLatin1Char('\n')))
        widest = std::max(widest, widthAtLeastStretch(m_font, line));
    return widest;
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
