// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/textfit.h"
#include "platform/language.h"
#include <QAbstractButton>
#include <QFontMetricsF>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <cmath>

int leastStretch() { return isTranslated() ? kLeastTranslatedStretch : kLeastStretch; }

int widthAtLeastStretch(const QFont &font, const QString &text)
{
    QFont least = font;
    least.setStretch(leastStretch());
    // A few pixels more for the ink of a last glyph that leans out of its advance (italics).
    return int(std::ceil(QFontMetricsF(least).horizontalAdvance(text))) + 3;
}

namespace {

QRect captionRoom(const QAbstractButton *button)
{
    const bool radio = qobject_cast<const QRadioButton *>(button) != nullptr;
    QStyleOptionButton option;
    option.initFrom(button);
    // initFrom() fills in only what widgets have in common, such as size and state; the caption
    // has to be added by hand.
    option.text = button->text();
    return button->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents,
                                           &option, button);
}

} // namespace

int neededButtonWidth(const QAbstractButton *button)
{
    const QRect room = captionRoom(button);
    // Measured in the button's present font: once fitButtonText() has made the caption fit, the
    // width stays as it is.
    if (QFontMetricsF(button->font()).horizontalAdvance(button->text()) <= room.width())
        return button->width();
    QFont designed = button->font();
    designed.setStretch(QFont::AnyStretch);
    // What lies outside the room, margins and mark, keeps its width: a button 100 wide with 80 of
    // room and a caption needing 90 asks for 110.
    return button->width() - room.width() + widthAtLeastStretch(designed, button->text());
}

QFont condensedToFit(const QFont &font, const std::function<bool(const QFont &)> &fits)
{
    if (fits(font))
        return font;
    // One step at a time from the widest: the first that fits is the least condensed.
    QFont condensed = font;
    // The limit itself is still tried, so a translated text gets at most 15 tries, from 99 down to
    // 85.
    for (int stretch = QFont::Unstretched - 1; stretch >= leastStretch(); --stretch) {
        condensed.setStretch(stretch);
        if (fits(condensed))
            return condensed;
    }
    return font;
}

void fitButtonText(QAbstractButton *button)
{
    const QRect room = captionRoom(button);
    QFont designed = button->font();
    // Drops the stretch of an earlier fitting, so that a shorter caption or a wider button gets
    // its full letter width back.
    designed.setStretch(QFont::AnyStretch);
    const QString text = button->text();
    const QFont fitted = condensedToFit(
        designed, [&](const QFont &f) { return QFontMetricsF(f).horizontalAdvance(text) <= room.width(); });
    if (fitted != button->font())
        button->setFont(fitted);
}
