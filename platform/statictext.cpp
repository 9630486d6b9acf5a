#include "platform/statictext.h"
#include <QEvent>
#include <QHash>
#include <vector>

namespace {

// A text's size hint depends only on its text, font and alignment. The truth tables repeat "0",
// "1" and the signal names dozens of times, and laying each one out again took a third of the
// time it takes to build a window.
int textWidth(const StaticText *text)
{
    struct Known
    {
        QFont font;
        Qt::Alignment alignment;
        bool wordWrap;
        int width;
    };
    static QHash<QString, std::vector<Known>> widths;
    std::vector<Known> &known = widths[text->text()];
    for (const Known &k : known)
        if (k.alignment == text->alignment() && k.wordWrap == text->wordWrap() && k.font == text->font())
            return k.width;
    known.push_back({text->font(), text->alignment(), text->wordWrap(), text->sizeHint().width()});
    return known.back().width;
}

} // namespace

StaticText::StaticText(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StaticText::setCaption(const QString &caption)
{
    if (caption == m_caption && !text().isEmpty())
        return;
    m_caption = caption;
    QString shown = caption;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setText(shown);
    fitText();
}

void StaticText::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    m_leastWidth = width();
    fitText();
}

bool StaticText::event(QEvent *event)
{
    const bool handled = QLabel::event(event);
    if (event->type() == QEvent::Polish)
        fitText();
    return handled;
}

void StaticText::fitText()
{
    if (!m_autoSize || !testAttribute(Qt::WA_WState_Polished))
        return;
    const int width = qMax(m_leastWidth, textWidth(this));
    if (width != this->width())
        resize(width, height());
}
