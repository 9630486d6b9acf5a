#pragma once
// A transparent text: keeps its caption exactly as written (CR LF included) and shows it
// with each CR LF as a line break.
#include <QLabel>

class StaticText : public QLabel
{
    Q_OBJECT
public:
    explicit StaticText(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

private:
    QString m_caption;
};
