// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/memo.h"
#include "platform/textfit.h"
#include "platform/vectorpaint.h"
#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {
// The space an edit box leaves between its frame and its text, on every side.
constexpr int kTextMargin = 4;

QStyleOptionFrame frameOption(const QRect &rect, const QWidget *widget)
{
    QStyleOptionFrame frame;
    frame.rect = rect;
    frame.palette = widget ? widget->palette() : QApplication::palette();
    frame.state = QStyle::State_Enabled | QStyle::State_Sunken;
    frame.frameShape = QFrame::StyledPanel;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    frame.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, widget);
    frame.midLineWidth = 0;
    return frame;
}
} // namespace

Memo::Memo(QGraphicsItem *parent) : Part(parent) { setAcceptedMouseButtons(Qt::NoButton); }

void Memo::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    if (m_fitted)
        fitText();
    update();
}

QStringList Memo::lines() const
{
    QString text = m_caption;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text.split(QLatin1Char('\n'));
}

void Memo::setFont(const QFont &font)
{
    m_font = font;
    m_drawnFont = font;
    if (m_fitted)
        fitText();
    update();
}

void Memo::setColors(const QColor &text, const QColor &background)
{
    m_text = text;
    m_background = background;
    update();
}

QRect Memo::textArea() const
{
    const int fw = frameOption(rect(), nullptr).lineWidth + kTextMargin;
    return rect().adjusted(fw, fw, -fw, -fw);
}

void Memo::fitText()
{
    m_fitted = true;
    const QStringList shown = lines();
    const QRect area = textArea();
    m_drawnFont = condensedToFit(m_font, [&](const QFont &font) {
        const QFontMetricsF fm(font);
        for (const QString &line : shown)
            if (fm.horizontalAdvance(line) > area.width())
                return false;
        return true;
    });
    update();
}

void Memo::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *widget)
{
    // The sunken frame of the platform's style, as a frame widget draws it.
    QStyle *style = widget ? widget->style() : QApplication::style();
    const QStyleOptionFrame frame = frameOption(rect(), widget);
    style->drawPrimitive(QStyle::PE_Frame, &frame, p, widget);
    const int fw = frame.lineWidth;
    const QRect area = rect().adjusted(fw, fw, -fw, -fw);
    p->fillRect(area, m_background);

    // Each line unwrapped, a margin in from the left, the first one a margin below the top,
    // one line spacing (leading included) apart. The text stops a margin before the right edge,
    // as an edit box keeps room there, unless it is wider than the box.
    const QFontMetricsF fm(m_drawnFont);
    const QStringList shown = lines();
    qreal widest = 0;
    for (const QString &line : shown)
        widest = qMax(widest, fm.horizontalAdvance(line));
    const int clipWidth =
        qMin(area.width(), int(qMax(qreal(area.width()), widest + 2 * kTextMargin) - kTextMargin) + 2);
    p->save();
    p->setClipRect(QRect(area.topLeft(), QSize(clipWidth, area.height())), Qt::IntersectClip);
    const qreal scale = setDrawingFont(p, m_drawnFont);
    p->setPen(m_text);
    qreal y = area.top() + kTextMargin;
    for (const QString &line : shown) {
        if (y > area.bottom())
            break;
        p->drawText(QPointF((area.left() + kTextMargin) / scale, y + fm.ascent()), line);
        y += fm.lineSpacing();
    }
    p->restore();
}
