// SPDX-License-Identifier: GPL-3.0-or-later
// What keeps start-up and memory small must not change what the user gets: a design-time picture
// decoded only when needed, texts measured only when their window is first shown, a memo drawn
// rather than edited, and a modal window that gives back its window-system resources when it
// closes.
#include "app/kelvo.h"
#include "app/program.h"
#include "app/windowset.h"
#include "platform/errorreport.h"
#include "platform/form.h"
#include "platform/memo.h"
#include "platform/picture.h"
#include "platform/statictext.h"
#include "support/memory.h"
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

class TestStartupCost : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initArtwork(); }

    // First, while nothing else in this process has read a picture.

    void deferredPicture_data();
    void deferredPicture();
    void labelWidths();
    void memoLooksLikeAnEditBox_data();
    void memoLooksLikeAnEditBox();
    void closedWindowShowsAgain();
    void largePicturesGoBack();
};

namespace {

QImage swatch(Qt::GlobalColor color)
{
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

} // namespace

void TestStartupCost::deferredPicture_data()
{
    // What happens to the picture after the design-time resource was given, and what it shows then.
    QTest::addColumn<QString>("then");
    QTest::newRow("nothing: the resource itself") << "";
    QTest::newRow("an image replaces it") << "image";
    QTest::newRow("a file replaces it") << "file";
    QTest::newRow("cleared") << "clear";
    QTest::newRow("a vector replaces it") << "vector";
}

void TestStartupCost::deferredPicture()
{
    QFETCH(QString, then);
    const QString resource = QString::fromLatin1(kDesignDiagram);
    const QImage design(resource);
    QVERIFY(!design.isNull());

    Picture picture;
    picture.setImageResource(resource);
    QImage expected = design;
    if (then == "image") {
        picture.setImage(swatch(Qt::red));
        expected = swatch(Qt::red);
    } else if (then == "file") {
        const QString path = QDir(QCoreApplication::applicationDirPath()).filePath("startup_cost_swatch.png");
        QVERIFY(swatch(Qt::blue).save(path));
        picture.loadFromFile(path);
        QFile::remove(path);
        expected = swatch(Qt::blue);
    } else if (then == "clear") {
        picture.clear();
        expected = QImage();
    } else if (then == "vector") {
        picture.setVector(QStringLiteral(":/gates/or2.svg"));
        expected = QImage();
        QCOMPARE(picture.vector(), QStringLiteral(":/gates/or2.svg"));
    }

    QCOMPARE(picture.image().convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(picture.isEmpty(), then == "clear");

    // What it paints is the same picture, centred.
    if (then.isEmpty()) {
        picture.resize(design.width() + 10, design.height() + 6);
        QImage painted(picture.size(), QImage::Format_RGB32);
        painted.fill(Qt::white);
        QPainter painter(&painted);
        picture.paint(&painter, nullptr, nullptr);
        painter.end();
        QCOMPARE(painted.copy(QRect(QPoint(5, 3), design.size())), design.convertToFormat(QImage::Format_RGB32));
    }
}

void TestStartupCost::labelWidths()
{
    using namespace design;
    // Equal texts in different fonts, and the same label again, in boxes too narrow for them:
    // each keeps its box and is drawn exactly as condensed as a label of its own text and font
    // needs to fit it, whatever was measured before it.
    const Table table = {
        label("laBold", 0, 0, 60, 24, "Output", 20, Bold),
        label("laPlain", 0, 30, 60, 24, "Output", 20),
        label("laSmall", 0, 60, 40, 24, "Output", 15),
        label("laCentred", 0, 90, 60, 24, "Output", 20, Bold | Centered),
        label("laAgain", 0, 120, 60, 24, "Output", 20, Bold),
        label("laOther", 0, 150, 40, 24, "Input", 20, Bold),
        label("laWide", 0, 180, 500, 24, "Output", 20, Bold),
    };
    Form form({"Labels", 0, 0, 600, 240}, table);
    const char *const names[] = {"laBold", "laPlain", "laSmall", "laCentred", "laAgain", "laOther", "laWide"};
    // Until the window is about to be shown, none is measured.
    for (const char *name : names)
        QCOMPARE(form.component<StaticText>(name)->drawnFont(), form.component<StaticText>(name)->font());
    form.show();

    // The widest stretch at which a fresh label of the same text and font asks for no more than
    // the box: 100 when the text fits as it is.
    auto reference = [&](const char *name) {
        const StaticText *built = form.component<StaticText>(name);
        for (int stretch = 100; stretch >= 50; --stretch) {
            QFont font = built->font();
            font.setStretch(stretch);
            QLabel fresh;
            fresh.setFont(font);
            fresh.setAlignment(built->alignment());
            fresh.setText(built->text());
            if (fresh.sizeHint().width() <= built->width())
                return stretch;
        }
        return 0;
    };
    auto drawn = [&](const char *name) {
        const int stretch = form.component<StaticText>(name)->drawnFont().stretch();
        return stretch == QFont::AnyStretch ? 100 : stretch;
    };
    const QRect designed[] = {{0, 0, 60, 24},   {0, 30, 60, 24},  {0, 60, 40, 24},  {0, 90, 60, 24},
                              {0, 120, 60, 24}, {0, 150, 40, 24}, {0, 180, 500, 24}};
    for (size_t i = 0; i < std::size(names); ++i) {
        QCOMPARE(form.component<StaticText>(names[i])->geometry(), designed[i]);
        QCOMPARE(drawn(names[i]), reference(names[i]));
    }
    // A label wide enough is drawn as it is; the others really are condensed.
    QCOMPARE(drawn("laWide"), 100);
    QVERIFY(drawn("laBold") < 100 && drawn("laSmall") < 100 && drawn("laOther") < 100);
    // The fonts really measure differently, so a stretch taken from the wrong label would show.
    QVERIFY(reference("laBold") != reference("laPlain"));
    QVERIFY(reference("laPlain") != reference("laSmall"));
    QVERIFY(reference("laBold") != reference("laOther"));

    // After that, a new caption fits at once, in the same box.
    StaticText *again = form.component<StaticText>("laAgain");
    const int before = drawn("laAgain");
    again->setCaption(QStringLiteral("Outputs"));
    QCOMPARE(drawn("laAgain"), reference("laAgain"));
    QVERIFY(drawn("laAgain") < before);
    again->setCaption(QStringLiteral("O"));
    QCOMPARE(drawn("laAgain"), 100);
    QCOMPARE(again->width(), 60);
    StaticText *wide = form.component<StaticText>("laWide");
    wide->setCaption(QStringLiteral("Out"));
    QCOMPARE(wide->width(), 500);
    QCOMPARE(drawn("laWide"), 100);
}

void TestStartupCost::memoLooksLikeAnEditBox_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("a short line") << "Hint";
    QTest::newRow("a line wider than the box") << "To simulate the circuit, just click on the switch symbols...";
    QTest::newRow("two lines, CR LF") << "First line\r\nSecond line";
    QTest::newRow("nothing") << "";
}

void TestStartupCost::memoLooksLikeAnEditBox()
{
    // The memo draws what a read-only edit box with the same text, font and colours shows.
    QFETCH(QString, caption);
    QWidget window;
    QGraphicsScene scene(0, 0, 400, 56);
    QGraphicsView view(&scene, &window);
    view.setFrameShape(QFrame::NoFrame);
    view.setGeometry(0, 0, 400, 56);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(17);
    font.setItalic(true);
    window.setFont(font);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Base, QColor(0xf0, 0xf0, 0xf0));
    palette.setColor(QPalette::Text, Qt::darkBlue);
    window.setPalette(palette);
    window.resize(400, 120);

    auto *memo = new Memo;
    scene.addItem(memo);
    memo->setGeometry(4, 4, 300, 48);
    memo->setFont(font);
    memo->setColors(Qt::darkBlue, QColor(0xf0, 0xf0, 0xf0));
    memo->setCaption(caption);
    QPlainTextEdit edit(&window);
    edit.setGeometry(4, 60, 300, 48);
    edit.setReadOnly(true);
    edit.setFocusPolicy(Qt::NoFocus);
    edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit.setLineWrapMode(QPlainTextEdit::NoWrap);
    edit.setTextInteractionFlags(Qt::NoTextInteraction);
    edit.setPlainText(QString(caption).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window.grab(QRect(4, 4, 300, 48)).toImage().convertToFormat(QImage::Format_RGB32),
             edit.grab().toImage().convertToFormat(QImage::Format_RGB32));
    QCOMPARE(memo->lines().join(QLatin1Char('\n')), edit.toPlainText());
    QCOMPARE(memo->accessibleText(), edit.toPlainText());
}

void TestStartupCost::closedWindowShowsAgain()
{
    using namespace design;
    Form form({"Modal", 20, 20, 200, 100}, {button("btClose", 10, 10, 94, 31, "Close")});
    QPushButton *button = form.component<QPushButton>("btClose");
    for (int showing = 0; showing < 3; ++showing) {
        bool shown = false;
        QTimer::singleShot(0, &form, [&] {
            shown = form.isVisible() && form.windowHandle() && form.windowHandle()->isVisible();
            form.close();
        });
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, &form, [&] { form.close(); });
        guard.start(5000);
        form.showModal();
        QVERIFY2(shown, qPrintable(QStringLiteral("showing %1").arg(showing)));
        QVERIFY(!form.isVisible());
        // Closed, the window holds no window-system window (and so no backing store) ...
        QVERIFY(!form.windowHandle());
        // ... and it is still the same window, with the same components, where it was.
        QCOMPARE(form.component<QPushButton>("btClose"), button);
        QCOMPARE(form.pos(), QPoint(20, 20));
    }
}

void TestStartupCost::largePicturesGoBack()
{
#if !defined(__GLIBC__)
    QSKIP("How freed memory goes back to the system is the C library's own.");
#elif defined(__SANITIZE_ADDRESS__)
    QSKIP("The address sanitizer keeps freed memory for a while, to catch its use.");
#endif
    if (statusKiB("VmRSS") < 0)
        QSKIP("This system does not tell a process's resident memory.");
    // A window's backing store, as big as the largest circuit window, made and freed again and
    // again: the memory goes back each time.
    const qint64 before = statusKiB("VmRSS");
    for (int showing = 0; showing < 3; ++showing) {
        QImage frame(1400, 800, QImage::Format_RGB32);
        frame.fill(Qt::white);
        QVERIFY(statusKiB("VmRSS") - before > 4000);
    }
    const qint64 kept = statusKiB("VmRSS") - before;
    QVERIFY2(kept < 1024, qPrintable(QStringLiteral("%1 kB kept").arg(kept)));
}

int main(int argc, char **argv)
{
    returnLargeBlocksWhenFreed();
    Application app(argc, argv);
    TestStartupCost test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_startup_cost.moc"
