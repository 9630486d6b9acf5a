#include "platform/memo.h"
#include <QPainter>
#include <QTextLayout>
#include <memory>
#include <vector>

namespace {
// The space an edit box leaves between its frame and its text, on every side.
constexpr qreal kTextMargin = 4;
// An edit box keeps room for its cursor after the text area.
constexpr int kCursorWidth = 1;
} // namespace

Memo::Memo(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::NoFocus);
}

void Memo::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    // What a screen reader reads, as it read the edit box's text.
    setAccessibleName(lines().join(QLatin1Char('\n')));
    update();
}

QStringList Memo::lines() const
{
    QString text = m_caption;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text.split(QLatin1Char('\n'));
}

void Memo::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    drawFrame(&p);
    const QRect area = contentsRect();
    p.fillRect(area, palette().brush(QPalette::Base));

    // Each line is laid out as an edit box lays out a paragraph: unwrapped, leading included, a
    // margin in from the left, the first one a margin below the top.
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::NoWrap);
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    qreal widest = 0;
    for (const QString &text : lines()) {
        auto layout = std::make_unique<QTextLayout>(text, font());
        layout->setTextOption(option);
        layout->beginLayout();
        QTextLine line = layout->createLine();
        if (line.isValid()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(qreal(INT_MAX) - 2 * kTextMargin);
            line.setPosition(QPointF(kTextMargin, 0));
            widest = qMax(widest, line.naturalTextWidth());
        }
        layout->endLayout();
        layouts.push_back(std::move(layout));
    }
    // The text stops a margin before the right edge, unless it is wider than the box.
    const int right = qMin(area.width() - 1,
                           int(qMax(qreal(area.width()), widest + 2 * kTextMargin) - kTextMargin) + kCursorWidth);
    p.setClipRect(QRect(area.left(), area.top(), right + 1, area.height()));
    p.setPen(palette().color(QPalette::Text));
    qreal y = kTextMargin;
    for (const auto &layout : layouts) {
        if (y > area.height())
            break;
        layout->draw(&p, QPointF(area.left(), area.top() + y));
        if (layout->lineCount() > 0)
            y += layout->lineAt(0).height();
    }
}
