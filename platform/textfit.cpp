// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/textfit.h"
#include <QAbstractButton>
#include <QFontMetricsF>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

QFont condensedToFit(const QFont &font, const std::function<bool(const QFont &)> &fits)
{
    if (fits(font))
        return font;
    // One step at a time from the widest: the first that fits is the least condensed.
    QFont condensed = font;
    for (int stretch = QFont::Unstretched - 1; stretch >= kLeastStretch; --stretch) {
        condensed.setStretch(stretch);
        if (fits(condensed))
            return condensed;
    }
    return font;
}

void fitButtonText(QAbstractButton *button)
{
    const bool radio = qobject_cast<QRadioButton *>(button) != nullptr;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, button);
    QFont designed = button->font();
    designed.setStretch(QFont::AnyStretch);
    const QString text = button->text();
    const QFont fitted = condensedToFit(
        designed, [&](const QFont &f) { return QFontMetricsF(f).horizontalAdvance(text) <= room.width(); });
    if (fitted != button->font())
        button->setFont(fitted);
}
