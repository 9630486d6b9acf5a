#pragma once
// A read-only memo: an edit box that shows its caption's lines. The edit box is made when the
// memo is about to be shown for the first time: an edit box lays out its text, and so loads its
// font, as soon as it exists, which a window built ahead of its first showing does not need.
#include <QWidget>

class QPlainTextEdit;

class Memo : public QWidget
{
    Q_OBJECT
    // The part it plays in a window (see StaticText).
    Q_PROPERTY(QString role MEMBER m_role)
public:
    explicit Memo(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    // The edit box, once the memo has been prepared for showing; null before.
    QPlainTextEdit *edit() const { return m_edit; }

protected:
    bool event(QEvent *event) override;

private:
    QString m_role;
    QString m_caption;
    QPlainTextEdit *m_edit = nullptr;
};
