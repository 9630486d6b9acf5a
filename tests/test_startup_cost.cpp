// What keeps start-up and memory small must not change what the user gets: a design-time picture
// decoded only when needed, label sizes reused between equal labels, icons made on demand, no
// image reader loaded that start-up does not use, and a modal window that gives back its
// window-system resources when it closes.
#include "app/kelvo.h"
#include "app/windowset.h"
#include "platform/lazyicon.h"
#include "platform/errorreport.h"
#include "platform/form.h"
#include "platform/memo.h"
#include "platform/picture.h"
#include "platform/statictext.h"
#include "support/memory.h"
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProxyStyle>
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
    void startupLoadsOneImageReader();

    void deferredPicture_data();
    void deferredPicture();
    void labelWidths();
    void lazyIcon_data();
    void lazyIcon();
    void emptyLazyIcon();
    void deferredStandardIcon();
    void preparedWindowShowsTheSame();
    void windowsPreparedAfterTheFirstFrame();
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

const char *const kIconFiles[] = {":/icons/kelvaro-16.png", ":/icons/kelvaro-32.png", ":/icons/kelvaro-48.png",
                                  ":/icons/kelvaro-64.png", ":/icons/kelvaro-128.png", ":/icons/kelvaro-256.png"};
const int kIconSizes[] = {16, 32, 48, 64, 128, 256};

// The image-format plugins mapped into this process, by file name.
QStringList mappedImagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no /proc/self/maps)")};
    QStringList plugins;
    for (const QByteArray &line : maps.readAll().split('\n'))
        if (line.contains("/imageformats/")) {
            const QString name = QFileInfo(QString::fromLocal8Bit(line.mid(line.lastIndexOf(' ') + 1))).fileName();
            if (!plugins.contains(name))
                plugins << name;
        }
    plugins.sort();
    return plugins;
}

} // namespace

void TestStartupCost::startupLoadsOneImageReader()
{
    if (!QFile::exists(QStringLiteral("/proc/self/maps")))
        QSKIP("This system has no /proc/self/maps to tell which libraries are loaded.");
    QVERIFY(mappedImagePlugins().isEmpty());
    // As the program starts: the window set, with a menu bar on every window, and the selector's
    // first frame, which shows circuit 0's JPEG.
    loadApplicationIcon();
    WindowSet windows;
    QVERIFY(windows.complete());
    fKelvo->show();
    QVERIFY(QTest::qWaitForWindowExposed(fKelvo));
    fKelvo->repaint();
    QVERIFY(!fKelvo->component<Picture>("imBlockDiagram")->isEmpty());
    // At most the JPEG reader (the picture files are decoded without a plugin; the design-time
    // picture needs one): guessing a format loads every image plugin there is.
    const QStringList plugins = mappedImagePlugins();
    QVERIFY2(plugins.isEmpty() || plugins == QStringList{QStringLiteral("libqjpeg.so")}, qPrintable(plugins.join(u' ')));
    // The circuit windows are not polished (their texts measured, their fonts loaded) until they
    // are first shown.
    QCoreApplication::processEvents();
    for (const WindowEntry &entry : windowEntries()) {
        if (entry.circuit < 0)
            continue;
        Form *window = entry.instance();
        QVERIFY(!window->testAttribute(Qt::WA_WState_Polished));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(window->testAttribute(Qt::WA_WState_Polished));
        window->hide();
    }
    fKelvo->hide();
}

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
        picture.resize(design.size() + QSize(10, 6));
        const QImage painted = picture.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(painted.copy(QRect(QPoint(5, 3), design.size())), design.convertToFormat(QImage::Format_RGB32));
    }
}

void TestStartupCost::labelWidths()
{
    using namespace design;
    // Equal texts in different fonts, and the same label again: each grows exactly to what a
    // label of its own text and font asks for, whatever was measured before it.
    const Table table = {
        label("laBold", 0, 0, 1, 24, "Output", 20, Bold),
        label("laPlain", 0, 30, 1, 24, "Output", 20),
        label("laSmall", 0, 60, 1, 24, "Output", 15),
        label("laCentred", 0, 90, 1, 24, "Output", 20, Bold | Centered),
        label("laAgain", 0, 120, 1, 24, "Output", 20, Bold),
        label("laOther", 0, 150, 1, 24, "Input", 20, Bold),
        label("laWide", 0, 180, 500, 24, "Output", 20, Bold),
    };
    Form form({"Labels", 0, 0, 600, 240}, table);
    // Until the window is about to be shown, each keeps the width it was given.
    QCOMPARE(form.component<StaticText>("laBold")->width(), 1);
    form.ensurePolished();

    auto reference = [&](const char *name) {
        const StaticText *built = form.component<StaticText>(name);
        QLabel fresh;
        fresh.setFont(built->font());
        fresh.setAlignment(built->alignment());
        fresh.setText(built->text());
        return fresh.sizeHint().width();
    };
    for (const char *name : {"laBold", "laPlain", "laSmall", "laCentred", "laAgain", "laOther"})
        QCOMPARE(form.component<StaticText>(name)->width(), reference(name));
    // A label already wide enough keeps its width.
    QCOMPARE(form.component<StaticText>("laWide")->width(), 500);
    // The fonts really measure differently, so a width taken from the wrong label would show.
    QVERIFY(reference("laBold") != reference("laPlain"));
    QVERIFY(reference("laPlain") != reference("laSmall"));
    QVERIFY(reference("laBold") != reference("laOther"));

    // After that, a new caption fits it at once, but never below the width it was made with.
    StaticText *again = form.component<StaticText>("laAgain");
    again->setCaption(QStringLiteral("Output and more"));
    QCOMPARE(again->width(), reference("laAgain"));
    const int wider = again->width();
    again->setCaption(QStringLiteral("O"));
    QCOMPARE(again->width(), reference("laAgain"));
    QVERIFY(again->width() < wider);
    StaticText *wide = form.component<StaticText>("laWide");
    wide->setCaption(QStringLiteral("Out"));
    QCOMPARE(wide->width(), 500);
}

void TestStartupCost::lazyIcon_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 24, 32, 100, 256})
        QTest::addRow("%d px", size) << size;
}

void TestStartupCost::lazyIcon()
{
    QFETCH(int, size);
    QList<std::pair<QString, QSize>> files;
    QIcon eager;
    for (size_t i = 0; i < std::size(kIconFiles); ++i) {
        files.append({QString::fromLatin1(kIconFiles[i]), QSize(kIconSizes[i], kIconSizes[i])});
        eager.addFile(QString::fromLatin1(kIconFiles[i]), QSize(kIconSizes[i], kIconSizes[i]));
    }
    const QIcon lazy = lazyFileIcon(files);
    QVERIFY(!lazy.isNull());
    QCOMPARE(lazy.availableSizes(), eager.availableSizes());
    QCOMPARE(lazy.actualSize(QSize(size, size)), eager.actualSize(QSize(size, size)));
    const QImage fromLazy = lazy.pixmap(size).toImage();
    QVERIFY(!fromLazy.isNull());
    QCOMPARE(fromLazy, eager.pixmap(size).toImage());
    QCOMPARE(lazy.pixmap(size, QIcon::Disabled).toImage(), eager.pixmap(size, QIcon::Disabled).toImage());
}

void TestStartupCost::emptyLazyIcon()
{
    const QIcon icon = lazyFileIcon({});
    QVERIFY(icon.isNull());
    QVERIFY(icon.availableSizes().isEmpty());
}

void TestStartupCost::deferredStandardIcon()
{
    // The menu bar's overflow arrow, made on first use, is the style's own arrow.
    QMenuBar bar;
    QStyle *style = QApplication::style();
    QProxyStyle plain(style->name());
    for (QStyle::StandardPixmap which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon deferred = style->standardIcon(which, nullptr, &bar);
        const QIcon direct = plain.standardIcon(which, nullptr, &bar);
        QVERIFY(!deferred.isNull());
        QVERIFY(!direct.isNull());
        QCOMPARE(deferred.pixmap(16).toImage(), direct.pixmap(16).toImage());
    }
    // Other icons are not deferred.
    QCOMPARE(style->standardIcon(QStyle::SP_DialogOkButton).pixmap(16).toImage(),
             plain.standardIcon(QStyle::SP_DialogOkButton).pixmap(16).toImage());
}

void TestStartupCost::preparedWindowShowsTheSame()
{
    using namespace design;
    const Table table = {
        menu("mSettings", "Settings"),
        menuItem("mSettingsQuiet", "Do not display warning messages", Checkable),
        label("laInput", 10, 10, 1, 24, "Input X₀", 20, Bold),
        text("stHint", 10, 40, 200, 24, "A hint", 15),
        gate("gOr", GateKind::Or2, 10, 70),
        memo("Memo1", 150, 80, 200, 31, "Click on the switch symbols..."),
    };
    Form prepared({"Prepared", 20, 20, 400, 200}, table);
    Form fresh({"Fresh", 20, 20, 400, 200}, table);
    prepared.prepareForShowing();
    QVERIFY(prepared.isPrepared());
    QVERIFY(!prepared.isVisible());
    QVERIFY(!fresh.isPrepared());
    // Prepared, it already has the size and the label width its showing gives it.
    const QSize preparedSize = prepared.size();
    const int labelWidth = prepared.component<StaticText>("laInput")->width();
    QVERIFY(labelWidth > 1);
    for (Form *form : {&prepared, &fresh}) {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }
    QCOMPARE(prepared.size(), preparedSize);
    QCOMPARE(fresh.size(), preparedSize);
    QCOMPARE(prepared.component<StaticText>("laInput")->width(), labelWidth);
    QCOMPARE(prepared.grab().toImage(), fresh.grab().toImage());
    QVERIFY(fresh.isPrepared());
}

void TestStartupCost::windowsPreparedAfterTheFirstFrame()
{
    WindowSet windows;
    QVERIFY(windows.complete());
    windows.prepareAfterFirstFrame(fKelvo);
    QVERIFY(!windows.prepared());
    fKelvo->show();
    QVERIFY(QTest::qWaitForWindowExposed(fKelvo));
    QTRY_VERIFY(windows.prepared());
    for (const WindowEntry &entry : windowEntries()) {
        if (entry.circuit < 0)
            continue;
        Form *window = entry.instance();
        QVERIFY(window->isPrepared());
        QVERIFY(window->testAttribute(Qt::WA_WState_Polished));
        QVERIFY(!window->isVisible());
    }
    fKelvo->hide();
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
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(17);
    font.setItalic(true);
    window.setFont(font);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Base, QColor(0xf0, 0xf0, 0xf0));
    palette.setColor(QPalette::Text, Qt::darkBlue);
    window.setPalette(palette);
    window.resize(400, 120);

    Memo memo(&window);
    memo.setGeometry(4, 4, 300, 48);
    memo.setCaption(caption);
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

    QCOMPARE(memo.grab().toImage().convertToFormat(QImage::Format_RGB32),
             edit.grab().toImage().convertToFormat(QImage::Format_RGB32));
    QCOMPARE(memo.lines().join(QLatin1Char('\n')), edit.toPlainText());
    QCOMPARE(memo.accessibleName(), edit.toPlainText());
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
    // The program's own application object, which sets its style.
    Application app(argc, argv);
    TestStartupCost test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_startup_cost.moc"
