#pragma once
// The application's style: the platform's own, except that the menu bar's overflow arrow is made
// only when it is drawn. Every menu bar asks for it as it is created, and making it loads every
// image plugin there is (to tell the format of its PNG files) before the first frame.
#include <QProxyStyle>

class Style : public QProxyStyle
{
    Q_OBJECT
public:
    // `key`: the style to follow, as QStyleFactory names it.
    explicit Style(const QString &key);
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const override;
};
