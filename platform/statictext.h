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

    // A text that sizes itself grows to its text, keeping at least its present width. It does so
    // when it is about to be shown for the first time, and again whenever its caption changes
    // after that: measuring a text needs its font, which a window built ahead of its first
    // showing has no need to load.
    void setAutoSize(bool autoSize);
    bool autoSize() const { return m_autoSize; }

protected:
    bool event(QEvent *event) override;

private:
    void fitText();

    QString m_role;
    QString m_caption;
    bool m_autoSize = false;
    int m_leastWidth = 0;
};
