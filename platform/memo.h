#pragma once
// A read-only memo: a sunken edit box that shows its caption's lines (CR LF separated), each
// where an edit box puts it, in the memo's font and its palette's Text colour on Base. It takes
// no focus and no input, so it is drawn, not edited: an edit box would lay out a document and
// load its font as soon as it is made.
#include <QFrame>

class Memo : public QFrame
{
    Q_OBJECT
    // The part it plays in a window (see StaticText).
    Q_PROPERTY(QString role MEMBER m_role)
public:
    explicit Memo(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    // The lines shown, one a line of the caption.
    QStringList lines() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_role;
    QString m_caption;
};
