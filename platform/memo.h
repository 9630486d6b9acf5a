// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A read-only memo: a sunken box that shows its caption's lines (CR LF separated) in its font
// and text colour on its background colour. It takes no input, so it is drawn, not edited.
#include "platform/layer.h"
#include "platform/part.h"
#include <QColor>
#include <QFont>
#include <QStringList>

class Memo : public Part
{
    Q_OBJECT
public:
    explicit Memo(QGraphicsItem *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    // The lines shown, one a line of the caption.
    QStringList lines() const;

    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    // The font the lines are drawn in: its font, condensed where the widest line would not fit
    // the text area otherwise (fitText()).
    QFont drawnFont() const { return m_drawnFont; }
    void setColors(const QColor &text, const QColor &background);
    QColor textColor() const { return m_text; }
    QColor background() const { return m_background; }

    // Where the lines go: inside the sunken frame, a margin in from every side, as an edit box
    // keeps room around its text.
    QRect textArea() const;

    // Fitted once its window is about to be shown, and again whenever the caption or font
    // changes after that.
    void fitText() override;
    int neededWidth() const override;

    QString accessibleText() const override { return lines().join(QLatin1Char('\n')); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

private:
    QString m_caption;
    QFont m_font;
    QFont m_drawnFont;
    bool m_fitted = false;
    bool m_fits = true; // the widest line fits, condensed as far as it may be
    QColor m_text = Qt::black;
    QColor m_background = Qt::white;
};
