#include "platform/statictext.h"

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
}
