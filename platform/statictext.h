#pragma once
// A transparent text: keeps its caption exactly as written (CR LF included) and shows it
// with each CR LF as a line break.
#include <QLabel>

class StaticText : public QLabel
{
    Q_OBJECT
    // The part it plays in a window's drawing ("wire", "led", ...), set by the design builder.
    // Declared, so that setting it is a member write rather than a new dynamic property.
    Q_PROPERTY(QString role MEMBER m_role)
public:
    explicit StaticText(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

private:
    QString m_role;
    QString m_caption;
};
