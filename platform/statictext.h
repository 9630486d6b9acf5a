// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A transparent text: keeps its caption exactly as written (CR LF included) and shows it
// with each CR LF as a line break, in its font, colour and alignment.
#include "platform/layer.h"
#include "platform/part.h"
#include <QColor>
#include <QFont>
#include <QSize>
#include <optional>
#include <vector>

class StaticText : public Part
{
    Q_OBJECT
public:
    explicit StaticText(QGraphicsItem *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    // The text as shown: the caption with each CR LF a line break.
    QString text() const { return m_shown; }

    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    // The font the text is drawn in: its font, condensed where the text would not fit its box
    // otherwise (fitText()).
    QFont drawnFont() const { return m_drawnFont; }
    // How the text is laid out in its box: alignment, word wrap.
    int textFlags() const;
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool wrap);

    // The text keeps its designed box. Measuring needs the font, which a window built ahead of
    // its first showing has no need to load: the text is fitted to its box once its window is
    // about to be shown, and again whenever its caption or font changes after that.
    void fitText() override;
    int neededWidth() const override;

    QString accessibleText() const override { return m_shown; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

private:
    void fit();
    // Where the text's ink can lie, in the item's coordinates; empty for no text.
    QRectF inkRect() const;

    QString m_caption;
    QString m_shown;
    QFont m_font;
    QFont m_drawnFont;
    QColor m_color = Qt::black;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignTop;
    bool m_wordWrap = false;
    bool m_fitted = false; // fitted once; later captions fit at once
    bool m_fits = true;    // the text fits its box, condensed as far as it may be
    // Where the text's ink can lie, worked out once per text, box and layout.
    struct Ink
    {
        QSize box;
        int flags = 0;
        QRectF rect;
    };
    mutable std::optional<Ink> m_ink;
    // Whether a view shows it now: only then is there a text on the screen to spare repainting.
    bool onScreen() const;
    // The last few texts fitted, with the font each was fitted in and its box: a status line
    // comes back to the same few texts, and measuring one again would give the same font.
    struct Fitted
    {
        QString text;
        QFont font;
        QSize box;
        int flags = 0;
        QFont drawn;
        bool fits = true;
        std::optional<Ink> ink;
    };
    std::vector<Fitted> m_recent;
};
