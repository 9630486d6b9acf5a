#include "platform/memo.h"
#include <QEvent>
#include <QPlainTextEdit>

Memo::Memo(QWidget *parent) : QWidget(parent) {}

void Memo::setCaption(const QString &caption)
{
    m_caption = caption;
    if (m_edit)
        m_edit->setPlainText(caption);
}

bool Memo::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Polish:
        if (!m_edit) {
            // It takes the memo's font and colours, which it inherits.
            m_edit = new QPlainTextEdit(this);
            m_edit->setReadOnly(true);
            m_edit->setFocusPolicy(Qt::NoFocus);
            m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            m_edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            m_edit->setLineWrapMode(QPlainTextEdit::NoWrap);
            m_edit->setTextInteractionFlags(Qt::NoTextInteraction);
            m_edit->setGeometry(rect());
            m_edit->setPlainText(m_caption);
            m_edit->show();
        }
        break;
    case QEvent::Resize:
        if (m_edit)
            m_edit->setGeometry(rect());
        break;
    default:
        break;
    }
    return QWidget::event(event);
}
