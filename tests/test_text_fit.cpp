// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of every window lies whole in its box as it is drawn: the selector with each of its
// descriptions, every circuit window, the About box and the encoder warnings. A text that would
// not fit its box in its font is drawn condensed, at the least stretch that fits.
#include "app/kelvo.h"
#include "app/windowset.h"
#include "common/logic.h"
#include "platform/memo.h"
#include "platform/message.h"
#include "platform/statictext.h"
#include "platform/textfit.h"
#include "support/dialogs.h"
#include "support/parts.h"
#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QtTest>
#include <memory>

namespace {

// One text as its part lays it out: where it may be drawn, and how.
struct PlacedText
{
    QString where; // "fMult41 Memo1"
    QStringList lines;
    QFont font;
    QRect box; // in the part's coordinates
    int flags; // alignment, wrap; lines are drawn one below the other when flags is 0
};

// Draws the text into `p`, whose origin is the part's, not clipped to its box.
void drawUnclipped(QPainter &p, const PlacedText &t)
{
    p.setFont(t.font);
    if (t.flags) {
        p.drawText(QRectF(t.box), t.flags | Qt::TextDontClip, t.lines.join(QLatin1Char('\n')));
        return;
    }
    const QFontMetricsF fm(t.font);
    qreal y = t.box.top();
    for (const QString &line : t.lines) {
        p.drawText(QPointF(t.box.left(), y + fm.ascent()), line);
        y += fm.lineSpacing();
    }
}

// Where the text is laid out: the extent of its lines from the first one's top to the last
// one's descent.
QRectF laidOut(const PlacedText &t)
{
    const QFontMetricsF fm(t.font);
    if (t.flags)
        return fm.boundingRect(QRectF(t.box), t.flags, t.lines.join(QLatin1Char('\n')));
    qreal widest = 0;
    for (const QString &line : t.lines)
        widest = qMax(widest, fm.horizontalAdvance(line));
    return QRectF(t.box.left(), t.box.top(), widest, double(t.lines.size() - 1) * fm.lineSpacing() + fm.height());
}

// Where it leaves ink, drawn unclipped: the smallest rectangle of the pixels it touches.
QRect inked(const PlacedText &t)
{
    constexpr int pad = 200;
    QImage image(t.box.size() + QSize(2 * pad, 2 * pad), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.translate(pad - t.box.left(), pad - t.box.top());
    drawUnclipped(p, t);
    p.end();
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) > 0)
                ink |= QRect(x, y, 1, 1);
    }
    return ink.translated(t.box.left() - pad, t.box.top() - pad);
}

// What is wrong with a text's fit, or an empty string.
QString misfit(const PlacedText &t)
{
    const QRectF layout = laidOut(t);
    const QRect ink = inked(t);
    const QRectF box(t.box);
    const bool wide = layout.left() < box.left() || layout.right() > box.right()
                      || (!ink.isNull() && (ink.left() < t.box.left() || ink.right() > t.box.right()));
    const bool tall = layout.bottom() > box.bottom() || (!ink.isNull() && ink.bottom() > t.box.bottom());
    if (!wide && !tall)
        return {};
    return QStringLiteral(
               "%1: \"%2\" is drawn %3 px wide and %4 px tall (ink %5 to %6 across, to %7 down) in a box %8 px wide and %9 px tall%10")
        .arg(t.where, t.lines.join(QStringLiteral("\\n")))
        .arg(layout.width(), 0, 'f', 1)
        .arg(layout.height(), 0, 'f', 1)
        .arg(ink.left())
        .arg(ink.right())
        .arg(ink.bottom())
        .arg(t.box.width())
        .arg(t.box.height())
        .arg(tall ? QStringLiteral(": its last line is cut") : QString());
}

// The room a button's style leaves for its caption (beside a radio button's mark, inside a push
// button's margins), and the caption as it is drawn there.
PlacedText buttonText(const QString &where, const QAbstractButton *b)
{
    const bool radio = qobject_cast<const QRadioButton *>(b) != nullptr;
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    const QRect room =
        b->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, b);
    const int align = int(radio ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    return {where + QLatin1Char(' ') + b->objectName(), {b->text()}, b->font(), room, align | Qt::TextShowMnemonic};
}

PlacedText staticText(const QString &where, const StaticText *t)
{
    return {where + QLatin1Char(' ') + t->objectName(), {t->text()}, t->drawnFont(), t->rect(), t->textFlags()};
}

PlacedText memoText(const QString &where, const Memo *m)
{
    return {where + QLatin1Char(' ') + m->objectName(), m->lines(), m->drawnFont(), m->textArea(), 0};
}

// What the part itself paints inside its text box, against the text drawn unclipped there over
// the same background: equal only when the part paints the whole text in the font measured.
bool paintsAsMeasured(Part *part, const PlacedText &t, const QColor &text, const QColor &background)
{
    QImage painted(part->size(), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    QPainter p(&painted);
    part->paint(&p, nullptr, nullptr);
    p.end();
    QImage expected(part->size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    QPainter q(&expected);
    q.fillRect(t.box, background);
    q.setPen(text);
    drawUnclipped(q, t);
    q.end();
    return painted.copy(t.box) == expected.copy(t.box);
}

} // namespace

class TestTextFit : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowSet> m_windows;
    QStringList m_misfits;
    QStringList m_condensed;

    // Checks one text; a condensed one must not fit one step wider.
    void check(const PlacedText &t)
    {
        if (const QString wrong = misfit(t); !wrong.isEmpty()) {
            m_misfits << wrong;
            return;
        }
        const int stretch = t.font.stretch();
        if (stretch != QFont::AnyStretch && stretch != QFont::Unstretched) {
            PlacedText wider = t;
            wider.font.setStretch(stretch + 1);
            if (misfit(wider).isEmpty())
                m_misfits << t.where
                                 + QStringLiteral(": condensed to %1 %, but %2 % fits").arg(stretch).arg(stretch + 1);
            m_condensed
                << QStringLiteral("%1 \"%2\": %3 %").arg(t.where, t.lines.join(QStringLiteral("\\n"))).arg(stretch);
        }
    }

    void checkWindow(const QString &where, Form *window)
    {
        for (Part *part : drawnParts(window)) {
            if (auto *t = qobject_cast<StaticText *>(part)) {
                if (t->text().isEmpty())
                    continue;
                const PlacedText placed = staticText(where, t);
                check(placed);
                if (!paintsAsMeasured(t, placed, t->color(), Qt::transparent))
                    m_misfits << placed.where + QStringLiteral(": does not paint the text as it is measured");
            } else if (auto *m = qobject_cast<Memo *>(part)) {
                const PlacedText placed = memoText(where, m);
                check(placed);
                if (!paintsAsMeasured(m, placed, m->textColor(), m->background()))
                    m_misfits << placed.where + QStringLiteral(": does not paint the text as it is measured");
            }
        }
        for (QAbstractButton *b : window->client()->findChildren<QAbstractButton *>())
            check(buttonText(where, b));
    }

    void checkDialog(const std::function<void()> &raise)
    {
        int seen = 0;
        closingDialogs(raise, [&](const SeenDialog &d) {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            ++seen;
            const QString where = QStringLiteral("dialog \"%1\"").arg(d.title);
            for (QLabel *label : box->findChildren<QLabel *>()) {
                if (label->text().isEmpty())
                    continue;
                const int margin = label->margin();
                const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
                const int flags =
                    int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextExpandTabs;
                check({where + QLatin1Char(' ') + label->objectName(), {label->text()}, label->font(), room, flags});
            }
            for (QAbstractButton *b : box->findChildren<QAbstractButton *>())
                check(buttonText(where, b));
        });
        QCOMPARE(seen, 1);
    }

private slots:
    void initTestCase()
    {
        m_windows = std::make_unique<WindowSet>();
        QVERIFY(m_windows->complete());
    }

    void cleanupTestCase() { m_windows.reset(); }

    void everyTextFitsItsBox()
    {
        fKelvo->show();
        for (int circuit = 0; circuit < kCircuitCount; ++circuit) {
            fKelvo->component<QRadioButton>(("rbCircuit" + QByteArray::number(circuit)).constData())->setChecked(true);
            QCOMPARE(fKelvo->circuit(), circuit);
            checkWindow(QStringLiteral("fKelvo (circuit %1)").arg(circuit), fKelvo);
        }
        for (const WindowEntry &entry : windowEntries()) {
            if (entry.circuit < 0)
                continue;
            Form *w = entry.instance();
            w->show(); // texts are measured when a window is first shown
            checkWindow(QLatin1String(entry.name), w);
            w->hide();
        }
        checkDialog([] { fKelvo->mHelpAboutClick(); });
        for (const char *warning : {kAllLowWarning, kSeveralHighWarning})
            checkDialog([warning] {
                messageDlg(QString::fromUtf8(kEncoderIssueTitle), QString::fromUtf8(warning), MessageKind::Warning);
            });

        for (const QString &c : m_condensed)
            qInfo("condensed: %s", qPrintable(c));
        // Each on its own line, as a long failure message is cut short.
        for (const QString &m : m_misfits)
            qWarning("%s", qPrintable(m));
        QVERIFY2(m_misfits.isEmpty(),
                 qPrintable(QStringLiteral("%1 texts do not fit their boxes (listed above), the first: %2")
                                .arg(m_misfits.size())
                                .arg(m_misfits.value(0))));
    }
};

QTEST_MAIN(TestTextFit)
#include "test_text_fit.moc"
