#include "platform/statictext.h"
#include <QFontMetrics>
#include <QPainter>

StaticText::StaticText(QGraphicsItem *parent) : Part(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
}

void StaticText::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    m_shown = caption;
    m_shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (m_fitted)
        fitText();
    update();
}

void StaticText::setFont(const QFont &font)
{
    m_font = font;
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

void StaticText::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    m_leastWidth = width();
}

int StaticText::flags() const
{
    return int(m_alignment) | (m_wordWrap ? Qt::TextWordWrap : 0) | Qt::TextForceLeftToRight;
}

void StaticText::fitText()
{
    m_fitted = true;
    if (!m_autoSize)
        return;
    // Measured as a label measures its text: left-aligned, in a wide enough area.
    const int measureFlags = flags() & ~int(Qt::AlignHCenter | Qt::AlignVCenter);
    const int textWidth = QFontMetrics(m_font).boundingRect(0, 0, 2000, 2000, measureFlags, m_shown).width();
    const int w = qMax(m_leastWidth, textWidth);
    if (w != width())
        resize(w, height());
}

void StaticText::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (m_shown.isEmpty())
        return;
    p->setFont(m_font);
    p->setPen(m_color);
    p->drawText(rect(), flags(), m_shown);
}
