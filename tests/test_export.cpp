// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing taken out of the program: copied as a picture and its truth table as a table, saved
// as PNG, SVG and PDF, printed; each read back and held against the window's own rendering, and
// a file that cannot be written warned about, leaving nothing behind.
#include "app/kelvo.h"
#include "circuits/decoder_2to4.h"
#include "circuits/multiplexer_4x1.h"
#include "common/export.h"
#include "platform/language.h"
#include "platform/memo.h"
#include "platform/picture.h"
#include "platform/sceneview.h"
#include "platform/statictext.h"
#include "support/dialogs.h"
#include "support/parts.h"
#include "support/showing.h"
#include "support/windowdrive.h"
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QScreen>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The window as it paints itself on the screen, at `scale` pixels a designed pixel.
QImage windowRendering(Form *w, qreal scale)
{
    // QSizeF keeps the product exact until toSize() rounds it, and RGB32 holds no transparency, so
    // two renderings can be compared by colour alone.
    QImage image(QSizeF(w->client()->size() * scale).toSize(), QImage::Format_RGB32);
    // With the ratio set, render() still works in designed pixels but paints `scale` image pixels
    // for each. It goes back to 1 afterwards because meanColour() multiplies by the scale itself
    // and wants a plain grid of pixels.
    image.setDevicePixelRatio(scale);
    w->client()->render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

// The mean colour of a rectangle given in designed pixels, of an image at `scale`.
QColor meanColour(const QImage &image, const QRect &designed, qreal scale)
{
    // Corner and size are scaled apart and then rounded: a rectangle at (10, 20) of 8 by 8 becomes
    // one at (20, 40) of 16 by 16 at 2×. It has to lie inside the image, as nothing is clipped
    // here. QRect's right() and bottom() are the last pixels inside, hence the <= in the loops.
    const QRect r = QRectF(QRectF(designed).topLeft() * scale, QRectF(designed).size() * scale).toRect();
    qint64 red = 0, green = 0, blue = 0, n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            red += qRed(p);
            green += qGreen(p);
            blue += qBlue(p);
            ++n;
        }
    // An empty rectangle counts no pixels and gives an invalid colour instead of a division by
    // zero.
    return n ? QColor(int(red / n), int(green / n), int(blue / n)) : QColor();
}

// Each channel is judged for itself and the tolerance is inclusive: with the default, reds of 200
// and 214 are near, 200 and 215 are not. It leaves room for edges that two renderers smooth
// differently.
bool near(const QColor &a, const QColor &b, int tolerance = 14)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

// The places compared: a lit and a dark LED, a wire and a text, in designed pixels.
std::vector<std::pair<QString, QRect>> probes(const Form *w, const char *lit, const char *dark)
{
    // A square of side 2 * half about the part's centre: 4 gives 8 by 8 pixels, 12 gives 24 by 24.
    auto middle = [&](const char *name, int half) {
        return QRect(partGeometry(w, name).center() - QPoint(half, half), QSize(2 * half, 2 * half));
    };
    // The first drawn part stands in if no wire is wide enough, so the window must draw at least
    // one part. Asking for more than 30 pixels finds a wire that runs across, with room for the
    // 8-pixel strip taken from its middle.
    const Part *wire = drawnParts(w).front();
    for (const Part *p : drawnParts(w))
        if (p->role() == QLatin1String("wire") && p->width() > 30) {
            wire = p;
            break;
        }
    // The strip taken from the wire is a single pixel high, so its mean is the colour of the wire
    // and not of the ground around it.
    const QRect wireRect = wire->geometry();
    return {{QString::fromLatin1(lit), middle(lit, 4)},
            {QString::fromLatin1(dark), middle(dark, 12)},
            {wire->objectName(), QRect(wireRect.center() - QPoint(4, 0), QSize(8, 1))},
            {QStringLiteral("stTitle"), partGeometry(w, "stTitle")}};
}

// Compares two renderings at the probes; both at `scale`.
void compareAtProbes(const QImage &got, const QImage &expected, qreal scale,
                     const std::vector<std::pair<QString, QRect>> &places)
{
    // Equal sizes come first because the same places are then read from both images. A failing
    // QCOMPARE or QVERIFY here leaves this helper alone; the calling test runs on, already marked
    // as failed.
    QCOMPARE(got.size(), expected.size());
    for (const auto &[name, r] : places) {
        const QColor g = meanColour(got, r, scale), e = meanColour(expected, r, scale);
        QVERIFY2(near(g, e), qPrintable(QStringLiteral("%1: %2, expected %3").arg(name, g.name(), e.name())));
    }
}

// Draws the SVG stretched over the whole of `size`. Invalid SVG gives a null image, which then
// fails the size check in compareAtProbes().
QImage renderSvg(const QByteArray &svg, QSize size)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds arbitrary pixels, so it is filled before anything is drawn; where the SVG
    // paints nothing, white remains.
    image.fill(Qt::white);
    QPainter p(&image);
    renderer.render(&p, QRectF(QPointF(0, 0), size));
    return image;
}

// The SVG's texts, all <text> elements joined, and its <title>.
std::pair<QString, QString> svgTexts(const QByteArray &svg)
{
    QXmlStreamReader xml(svg);
    QString texts, title;
    while (!xml.atEnd()) {
        // readElementText() reads on to the element's end tag, so the loop goes on after it.
        // Malformed XML also makes atEnd() true, and the loop then ends with what was read so far.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // A text may be split into child elements. They have to be included, since by default
        // readElementText() treats a child element as an error, which would end the reading.
        if (xml.name() == QLatin1String("text"))
            texts += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.name() == QLatin1String("title"))
            title = xml.readElementText();
    }
    return {texts, title};
}

// Texts are compared without white space, since a wrapped text may lose or gain spaces where its
// lines break: "4x1 Multiplexer" and "4x1" followed by "Multiplexer" both become "4x1Multiplexer".
QString withoutSpaces(QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); }

// Every text the window draws is found, whole, among the joined texts.
void holdsTexts(const Form *w, const QString &joined)
{
    const QString all = withoutSpaces(joined);
    int texts = 0;
    for (const Part *p : drawnParts(w)) {
        // Stays empty for a part that is neither a StaticText nor a Memo, and such a part is
        // passed over below like one with a blank text.
        QString text;
        if (const auto *t = qobject_cast<const StaticText *>(p))
            text = t->text();
        else if (const auto *m = qobject_cast<const Memo *>(p))
            text = m->lines().join(QString());
        if (withoutSpaces(text).isEmpty())
            continue;
        ++texts;
        QVERIFY2(all.contains(withoutSpaces(text)), qPrintable(p->objectName() + QStringLiteral(": ") + text));
    }
    // Without this count the check would pass for a window in which no text was found at all.
    QVERIFY(texts > 10);
}

// Gives nullptr for an unknown name. The tests trigger the result directly, so a renamed action
// has to be renamed in them too.
QAction *item(const std::vector<QAction *> &items, const char *name)
{
    for (QAction *a : items)
        if (a->objectName() == QLatin1String(name))
            return a;
    return nullptr;
}

// The leftmost and rightmost columns with ink in a rectangle (designed pixels) of an image at 1×.
std::pair<int, int> inkColumns(const QImage &image, const QRect &r)
{
    // Both stay -1 when no pixel is darker than mid-grey. Otherwise the columns are walked from
    // left to right and the first dark pixel settles a column: ink in columns 12 to 40 gives {12,
    // 40}.
    int first = -1, last = -1;
    for (int x = r.left(); x <= r.right(); ++x)
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

// Hidden and system entries are listed as well, so a temporary file left behind by a save shows up
// when the lists before and after it are compared.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Every file and folder under a folder, however deep.
QStringList allUnder(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

// A small filesystem of its own on a folder, mounted where the test runs as root; it is gone
// again with the object.
class SmallDisk
{
public:
    // The test for root comes first, so mount is not even started for another user. A refused
    // mount is no error here: the folder stays an ordinary one and the caller has to ask mounted()
    // before relying on the size.
    SmallDisk(const QString &folder, int kibibytes) : m_folder(folder)
    {
        m_mounted = geteuid() == 0
                    && QProcess::execute(QStringLiteral("mount"),
                                         {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                          QStringLiteral("size=%1k").arg(kibibytes), QStringLiteral("tmpfs"), folder})
                           == 0;
    }
    ~SmallDisk()
    {
        // Unmounting has to come before the folder itself is removed, so the object must be
        // destroyed before the QTemporaryDir it sits on.
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_folder});
    }
    // A copy would unmount the same folder a second time.
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;
    bool mounted() const { return m_mounted; }
    // Fills what room is left with one file, but for `left` bytes (whole pages of 4 KiB).
    bool fill(qint64 left = 0) const
    {
        // Unbuffered, so that each write reaches the filesystem at once and the loop below sees
        // the moment when there is no room; a buffer would take the blocks and report success.
        QFile filler(m_folder + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(1024, 'x');
        // Ends at the first write that is short or fails, which is the sign that the disk is full.
        while (filler.write(block) == block.size()) {
        }
        // Cutting the end off the filler gives its pages back. With `left` at 8192 the file
        // becomes 8192 bytes shorter and two pages are free; with 0 it keeps its length and the
        // disk stays full. The maximum keeps the length from going below zero.
        return filler.resize(std::max<qint64>(0, filler.size() - left));
    }

private:
    QString m_folder;
    bool m_mounted = false;
};

// A file whose reading waits: another process holds a lease on it, so that every open of it
// for reading waits for that process (up to the system's lease-break time, 45 s by default).
class WaitingFile
{
public:
    // The constructor returns only after the other process has reported whether it has the lease,
    // so held() is final from then on. Each early return leaves held() false and no process to
    // end.
    explicit WaitingFile(const QString &path)
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write("not a picture\n") < 0)
            return;
        // The file must be closed before the lease is asked for: the system refuses a write lease
        // while the file is open anywhere else.
        f.close();
        int ready[2];
        if (pipe(ready) != 0)
            return;
        // Encoded before the fork, since making the name allocates memory, which the child should
        // not do.
        const QByteArray name = QFile::encodeName(path);
        m_holder = fork();
        // The child ignores SIGIO because the system sends it to the holder when another process
        // opens the file, and its default action would end the child and with it the lease.
        if (m_holder == 0) {
            // Only calls that are safe between fork and exit.
            signal(SIGIO, SIG_IGN);
            const int fd = open(name.constData(), O_RDWR);
            // One byte tells the parent the outcome: 1 with the lease held, 0 if the open or the
            // lease failed.
            const char held = fd >= 0 && fcntl(fd, F_SETLEASE, F_WRLCK) == 0 ? 1 : 0;
            (void)!write(ready[1], &held, 1);
            // The child must not return into the test program. It keeps the descriptor, and so the
            // lease, until it is killed.
            for (;;)
                pause();
        }
        // The parent gives up its own writing end first. If the child died before answering,
        // read() would otherwise wait for ever; now it returns 0 and the file counts as not held.
        close(ready[1]);
        char held = 0;
        m_held = m_holder > 0 && read(ready[0], &held, 1) == 1 && held == 1;
        close(ready[0]);
    }
    ~WaitingFile()
    {
        // The test for a positive number matters: m_holder is -1 if nothing was forked, and kill()
        // with -1 signals all processes it may reach. The child's end releases the lease, and
        // waitpid() collects it so that no zombie remains.
        if (m_holder > 0) {
            kill(m_holder, SIGKILL);
            waitpid(m_holder, nullptr, 0);
        }
    }
    // Two objects with one process number would kill and wait for it twice.
    WaitingFile(const WaitingFile &) = delete;
    WaitingFile &operator=(const WaitingFile &) = delete;
    bool held() const { return m_held; }

private:
    pid_t m_holder = -1;
    bool m_held = false;
};

} // namespace

// The windows are made anew within each test, but the clipboard, the remembered picture folder and
// the chosen language belong to the whole process. A test that depends on one of them therefore
// sets it itself first, and the language is put back after use.
class TestExport : public QObject
{
    Q_OBJECT

    // The user's home and configuration folders while the tests run: empty ones of their own.
    QTemporaryDir m_home;

private slots:
    // Qt Test runs this once before the other tests, and a failure here keeps them from running.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // Both variables are changed for the whole process and stay so. saveDialog() later expects
        // this home to be empty, so no test may leave a file in it.
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral(".config"))));
    }

    // The clipboard gets the picture at twice the window's size, marked to paste at its size,
    // and as SVG with the same colours and every text; the window is drawn as before.
    void copyPicture()
    {
        const std::unique_ptr<CircuitWindow> w = makeWindow(Window::Mult41);
        whileShown(w.get(), [&] {
            // Brings the circuit into the state that the probes below count on, with shLedS1 lit
            // and shLedS0 dark.
            play(w.get(), events("1 L2"));
            // Grabbed before the copy and compared pixel for pixel after it, so that a picture
            // made by altering the window for a moment and not restoring it would be noticed.
            const QImage before = w->grab().toImage();
            const QImage reference = windowRendering(w.get(), 2);
            item(w->exportItems()->actions(), "mExportCopyPicture")->trigger();
            QCOMPARE(w->grab().toImage(), before);

            const QMimeData *data = QApplication::clipboard()->mimeData();
            QVERIFY(data && data->hasImage() && data->hasFormat(QStringLiteral("image/svg+xml")));
            const QImage image = qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32);
            // An inch is 0.0254 m, so 96 dots an inch are 3779.5 a metre, rounded to 3780, and the
            // picture must say 7560. The rounding comes before the doubling; the other way round
            // would give 7559.
            const int screenDpm = qRound(w->screen()->logicalDotsPerInch() / 0.0254);
            QCOMPARE(image.dotsPerMeterX(), 2 * screenDpm);
            QCOMPARE(image.dotsPerMeterY(), 2 * screenDpm);
            const auto places = probes(w.get(), "shLedS1", "shLedS0");
            compareAtProbes(image, reference, 2, places);

            const QByteArray svg = data->data(QStringLiteral("image/svg+xml"));
            // Drawn at the size of the 2× reference, so that the same places and scale serve for
            // both forms on the clipboard.
            const QImage drawn = renderSvg(svg, reference.size());
            QVERIFY(!drawn.isNull());
            compareAtProbes(drawn, reference, 2, places);
            const auto [texts, title] = svgTexts(svg);
            QCOMPARE(title, w->windowTitle());
            holdsTexts(w.get(), texts);
            // Gates are vectors, not pictures.
            QVERIFY(!svg.contains("<image"));
        });
    }

    // The truth table as tab-separated lines and as an HTML table, headings first.
    void copyTruthTable_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QStringList>("rows");
        // Each string is one line of the expected table, cells parted by tabs. The test splits the
        // same strings again to check the HTML cells, so a change here covers both forms.
        QTest::newRow("4x1") << Window::Mult41
                             << QStringList{"S₁\tS₀\tY", "0\t0\tI₀", "0\t1\tI₁", "1\t0\tI₂", "1\t1\tI₃"};
        QTest::newRow("dec") << Window::Dec24
                             << QStringList{"E\tA₁\tA₀\tY₃\tY₂\tY₁\tY₀", "0\tX\tX\t0\t0\t0\t0", "1\t0\t0\t0\t0\t0\t1",
                                            "1\t0\t1\t0\t0\t1\t0",       "1\t1\t0\t0\t1\t0\t0", "1\t1\t1\t1\t0\t0\t0"};
    }
    void copyTruthTable()
    {
        QFETCH(Window, window);
        QFETCH(QStringList, rows);
        const std::unique_ptr<CircuitWindow> w = makeWindow(window);
        whileShown(w.get(), [&] {
            // Sent to the native window and not to a widget, so that the key takes the way of a
            // real shortcut.
            QTest::keyClick(w->windowHandle(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
            const QMimeData *data = QApplication::clipboard()->mimeData();
            QVERIFY(data && data->hasText() && data->hasHtml());
            // The last line ends with a line break too: five rows give five breaks, not four.
            QCOMPARE(data->text(), rows.join(QLatin1Char('\n')) + QLatin1Char('\n'));

            QTextDocument html;
            html.setHtml(data->html());
            QTextCursor at(&html);
            // A document that begins with a table has an empty block in front of it, where
            // currentTable() gives null. One block further the cursor stands in the first cell.
            at.movePosition(QTextCursor::NextBlock);
            const QTextTable *table = at.currentTable();
            QVERIFY(table);
            QCOMPARE(table->rows(), rows.size());
            for (int r = 0; r < table->rows(); ++r) {
                const QStringList cells = rows[r].split(QLatin1Char('\t'));
                QCOMPARE(table->columns(), cells.size());
                for (int c = 0; c < table->columns(); ++c) {
                    // Selects from the start of the cell to the end of its block, so a cell is
                    // expected to hold a single paragraph.
                    QTextCursor cell = table->cellAt(r, c).firstCursorPosition();
                    cell.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
                    QCOMPARE(cell.selectedText(), cells[c]);
                }
            }
        });
    }

    // Each format written through its item's function, read back and held against the window.
    void save_data()
    {
        // The format travels as an int and is cast back in save(), which spares registering the
        // enum as a type for the test data.
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("file");
        QTest::newRow("PNG 1x") << int(PictureFormat::Png1x) << "a.png";
        QTest::newRow("PNG 2x") << int(PictureFormat::Png2x) << "b.png";
        QTest::newRow("PNG 4x") << int(PictureFormat::Png4x) << "c.png";
        QTest::newRow("SVG") << int(PictureFormat::Svg) << "d.svg";
        QTest::newRow("PDF") << int(PictureFormat::Pdf) << "e.pdf";
    }
    void save()
    {
        QFETCH(int, format);
        QFETCH(QString, file);
        const std::unique_ptr<CircuitWindow> w = makeWindow(Window::Dec24);
        QTemporaryDir folder;
        whileShown(w.get(), [&] {
            play(w.get(), events("E 0"));
            const QString path = folder.filePath(file);
            QVERIFY(w->exportItems()->saveTo(path, PictureFormat(format)));
            // The picture is the sole entry, so a temporary file used while writing must be gone
            // by now.
            QCOMPARE(entries(folder.path()), QStringList{file});
            // A successful save makes its folder the one offered next time; saveDialog() builds on
            // this.
            QCOMPARE(pictureFolder(), folder.path());
            const QSize size = w->view()->sceneRect().size().toSize();
            const auto places = probes(w.get(), "shLedY1", "shLedY2");
            switch (PictureFormat(format)) {
            case PictureFormat::Svg: {
                QFile f(path);
                QVERIFY(f.open(QIODevice::ReadOnly));
                // Compared at 2×, where thin lines are drawn as thin as they are.
                compareAtProbes(renderSvg(f.readAll(), size * 2), windowRendering(w.get(), 2), 2, places);
                break;
            }
            case PictureFormat::Pdf: {
                QPdfDocument pdf;
                QCOMPARE(pdf.load(path), QPdfDocument::Error::None);
                QCOMPARE(pdf.pageCount(), 1);
                // A designed pixel is 0.75 point, as at 96 pixels and 72 points to the inch: a
                // drawing 400 pixels wide needs a page of 300 points.
                QCOMPARE(pdf.pagePointSize(0), QSizeF(size) * 0.75);
                QCOMPARE(pdf.metaData(QPdfDocument::MetaDataField::Title).toString(), w->windowTitle());
                QCOMPARE(pdf.metaData(QPdfDocument::MetaDataField::Creator).toString(), QStringLiteral("Kelvaro"));
                // The text is read back from the PDF itself, which shows that the captions were
                // written as text and not as mere shapes.
                const QString text = pdf.getAllText(0).text();
                for (const char *caption : {"stTitle", "stBoolean"})
                    QVERIFY2(withoutSpaces(text).contains(withoutSpaces(w->caption(caption))), qPrintable(text));
                compareAtProbes(pdf.render(0, size * 2).convertToFormat(QImage::Format_RGB32),
                                windowRendering(w.get(), 2), 2, places);
                break;
            }
            default: {
                // The two named formats give 1 and 2, and what is left, the 4× PNG, gives 4.
                const qreal scale = format == int(PictureFormat::Png1x)   ? 1
                                    : format == int(PictureFormat::Png2x) ? 2
                                                                          : 4;
                // Reads the file as PNG whatever its contents look like. A file that is no PNG
                // gives a null image, whose size fails the comparison below.
                const QImage png(path, "PNG");
                QCOMPARE(png.size(), size * scale);
                compareAtProbes(png.convertToFormat(QImage::Format_RGB32), windowRendering(w.get(), scale), scale,
                                places);
            }
            }
        });
    }

    // A text drawn condensed to fit its box keeps its width in SVG, which drops a font's stretch.
    void condensedTextInSvg()
    {
        // Counted over all the windows, since a single window may have no condensed text.
        int checked = 0;
        for (Window window : kWindows) {
            const std::unique_ptr<CircuitWindow> w = makeWindow(window);
            whileShown(w.get(), [&] {
                const QSize size = w->view()->sceneRect().size().toSize();
                // Taken once and given to both outputs, so that a difference between them comes
                // from the way each is written.
                const ExportPicture picture = scenePicture(*w);
                const QImage raster = pictureImage(picture, 1);
                const QImage vector = renderSvg(pictureSvg(picture), size);
                for (const StaticText *t : drawnParts<StaticText>(w.get())) {
                    const int stretch = t->drawnFont().stretch();
                    // Passes over texts at their normal width and empty ones, which leave nothing
                    // to compare.
                    if (stretch == QFont::AnyStretch || stretch == QFont::Unstretched || t->text().isEmpty())
                        continue;
                    // Its own box, widened: an uncondensed text would run past it.
                    const QRect box = t->geometry().adjusted(-40, 0, 40, 0).intersected(QRect(QPoint(0, 0), size));
                    const auto [rasterLeft, rasterRight] = inkColumns(raster, box);
                    const auto [vectorLeft, vectorRight] = inkColumns(vector, box);
                    // Two pixels are allowed at each end for the different smoothing of the two
                    // renderers. A text that lost its condensing would reach further out at one
                    // end or both.
                    QVERIFY2(qAbs(rasterLeft - vectorLeft) <= 2 && qAbs(rasterRight - vectorRight) <= 2,
                             qPrintable(QStringLiteral("%1: %2..%3 drawn, %4..%5 in SVG")
                                            .arg(t->objectName())
                                            .arg(rasterLeft)
                                            .arg(rasterRight)
                                            .arg(vectorLeft)
                                            .arg(vectorRight)));
                    ++checked;
                }
            });
        }
        QVERIFY(checked > 0);
    }

    // A file that cannot be written: a plain warning that names it and why, and nothing left.
    void saveFails_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("reason"); // the second line, where it is the program's own
        // The three rows without a reason fail with the system's own words, so for them the test
        // asks just that some real explanation is given.
        QTest::newRow("a folder") << "folder" << int(PictureFormat::Png1x) << QString();
        QTest::newRow("through a file") << "file" << int(PictureFormat::Png1x) << QString();
        QTest::newRow("read-only folder") << "read-only" << int(PictureFormat::Png1x) << QString();
        for (auto [name, format] :
             {std::pair{"a full disk, PNG", PictureFormat::Png1x}, std::pair{"a full disk, SVG", PictureFormat::Svg},
              std::pair{"a full disk, PDF", PictureFormat::Pdf}})
            QTest::newRow(name) << "full" << int(format) << "The disk is full.";
        // Room for all but the picture's last bytes, which Qt writes as the file is committed.
        QTest::newRow("room for all but the end") << "nearly full" << int(PictureFormat::Png1x) << "The disk is full.";
    }
    void saveFails()
    {
        QFETCH(QString, kind);
        QFETCH(int, format);
        QFETCH(QString, reason);
        if (kind == QLatin1String("read-only") && geteuid() == 0)
            QSKIP("root writes into a read-only folder");
        QTemporaryDir folder;
        QString path;
        // Declared after `folder` and so destroyed before it: the disk is unmounted first, and
        // then the temporary folder can be removed.
        std::unique_ptr<SmallDisk> disk;
        QByteArray old; // a picture saved before, which a failure must leave as it was
        const std::unique_ptr<CircuitWindow> w = makeWindow(Window::Mult41);
        // Matches both "full" and "nearly full", which differ in the room left.
        if (kind.endsWith(QLatin1String("full"))) {
            // The room the picture needs, all but its last page.
            QBuffer png;
            png.open(QIODevice::WriteOnly);
            QVERIFY(pictureImage(scenePicture(*w), 1).save(&png, "PNG"));
            // Rounds the picture up to whole pages and takes one page off. A PNG of 10000 bytes
            // fills three pages, 12288 bytes, so 8192 are left and its last 1808 bytes find no
            // room. A plain "full" leaves nothing.
            const qint64 left = kind == QLatin1String("full") ? 0 : (png.size() + 4095) / 4096 * 4096 - 4096;
            // 16 KiB more than the room wanted, for the old picture and the filler: 8192 bytes
            // left make a disk of 24 KiB.
            disk = std::make_unique<SmallDisk>(folder.path(), int(left / 1024) + 16);
            if (!disk->mounted())
                QSKIP("a small filesystem can be mounted only by root");
            path = folder.filePath(QStringLiteral("x.")
                                   + QLatin1String(format == int(PictureFormat::Svg)   ? "svg"
                                                   : format == int(PictureFormat::Pdf) ? "pdf"
                                                                                       : "png"));
            old = "the picture saved before";
            // Written and closed while there is still room; the filling has to come after it, as
            // it takes up the rest.
            QFile before(path);
            QVERIFY(before.open(QIODevice::WriteOnly) && before.write(old) == old.size());
            before.close();
            QVERIFY(disk->fill(left));
        } else if (kind == QLatin1String("folder")) {
            // A folder already has the picture's name, so no file can take its place.
            QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("x.png")));
            path = folder.filePath(QStringLiteral("x.png"));
        } else if (kind == QLatin1String("file")) {
            // An ordinary file stands where the path needs a folder, so nothing can be created
            // beneath it.
            QFile plain(folder.filePath(QStringLiteral("plain")));
            QVERIFY(plain.open(QIODevice::WriteOnly));
            path = folder.filePath(QStringLiteral("plain/x.png"));
        } else {
            // Without the right to write, no entry can be added. The right to read and to enter
            // remains, so that entries() can still list the folder.
            QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
            path = folder.filePath(QStringLiteral("x.png"));
        }
        // Taken after all the preparations, so the old picture, the filler or the obstacle are in
        // the list and anything more afterwards comes from the failed save.
        const QStringList before = entries(folder.path());
        whileShown(w.get(), [&] {
            // Starts as true, so that the check below passes only if saveTo() has really run and
            // returned false.
            bool saved = true;
            const std::vector<SeenDialog> seen =
                closingDialogs([&] { saved = w->exportItems()->saveTo(path, PictureFormat(format)); });
            QVERIFY(!saved);
            QCOMPARE(seen.size(), size_t(1));
            QCOMPARE(seen[0].title, QStringLiteral("Save picture"));
            QCOMPARE(seen[0].className, QStringLiteral("QMessageBox"));
            // The message is two lines joined by a carriage return and a line feed: first the
            // file's name, then the reason.
            const QStringList lines = seen[0].text.split(QStringLiteral("\r\n"));
            QCOMPARE(lines.size(), 2);
            QCOMPARE(lines[0], QStringLiteral("The picture could not be saved as \u201C%1\u201D.")
                                   .arg(QDir::toNativeSeparators(path)));
            QVERIFY(!lines[1].trimmed().isEmpty());
            // "Unknown error" is Qt's text for a file without a recorded error; seeing it would
            // mean that the reason was asked for in the wrong place or too late.
            QVERIFY2(lines[1] != QLatin1String("Unknown error"), qPrintable(lines[1]));
            if (!reason.isEmpty())
                QCOMPARE(lines[1], reason);
        });
        QCOMPARE(entries(folder.path()), before);
        // With an old picture there, the failed save must not have touched it: the same bytes are
        // read back, neither cut short nor replaced by a part of the new one.
        if (!old.isEmpty()) {
            QFile after(path);
            QVERIFY(after.open(QIODevice::ReadOnly));
            QCOMPARE(after.readAll(), old);
        }
        // Gives back the right to write, without which the read-only folder could not be emptied
        // and removed by QTemporaryDir.
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The dialog: the formats, the caption as the name, the folder last saved to; accepted, it writes.
    void saveDialog()
    {
        QTemporaryDir folder;
        const std::unique_ptr<CircuitWindow> w = makeWindow(Window::Mult41);
        whileShown(w.get(), [&] {
            // Sets the remembered folder, in which the dialog has to open.
            QVERIFY(w->exportItems()->saveTo(folder.filePath(QStringLiteral("first.svg")), PictureFormat::Svg));
            bool seen = false;
            QTimer poll;
            // The dialog keeps the key press below from returning until it closes, so it is
            // examined from a timer, which goes on firing in the dialog's own event loop.
            connect(&poll, &QTimer::timeout, w.get(), [&] {
                auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
                if (!dialog)
                    return;
                // Stopped before the dialog is touched, so that a further tick cannot handle it a
                // second time.
                poll.stop();
                seen = true;
                QCOMPARE(dialog->nameFilters(), (QStringList{"PNG (1×) (*.png)", "PNG (2×) (*.png)", "PNG (4×) (*.png)",
                                                             "SVG (*.svg)", "PDF (*.pdf)"}));
                QCOMPARE(dialog->directory().absolutePath(), QDir(folder.path()).absolutePath());
                QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(), QStringLiteral("4x1 Multiplexer.png"));
                // Another filter than the first one offered, so that the size of the written file,
                // twice the drawing's, proves that the choice was followed.
                dialog->selectNameFilter(QStringLiteral("PNG (2×) (*.png)"));
                // accept() is protected in QFileDialog but public in QDialog, hence the cast;
                // being virtual, it still runs the file dialog's own version.
                static_cast<QDialog *>(dialog)->accept(); // as the Save button does
            });
            poll.start(20);
            QTest::keyClick(w->windowHandle(), Qt::Key_S, Qt::ControlModifier);
            QVERIFY(seen);
            const QImage png(folder.filePath(QStringLiteral("4x1 Multiplexer.png")));
            QCOMPARE(png.size(), w->view()->sceneRect().size().toSize() * 2);

            // The dialog has gone: it wrote no settings, and its next showing in the run, in
            // another folder, still has the first in its history.
            QCOMPARE(allUnder(m_home.path()), QStringList());
            // Saving elsewhere moves the remembered folder, so the second dialog opens there and
            // can know the first folder from its history alone.
            QTemporaryDir other;
            QVERIFY(w->exportItems()->saveTo(other.filePath(QStringLiteral("second.svg")), PictureFormat::Svg));
            QStringList history;
            QTimer again;
            connect(&again, &QTimer::timeout, w.get(), [&] {
                if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                    again.stop();
                    history = dialog->history();
                    dialog->reject();
                }
            });
            again.start(20);
            // Returns once the timer has rejected the dialog; by then `history` is filled.
            w->exportItems()->savePictureAs();
            QVERIFY2(history.contains(QDir(folder.path()).absolutePath()), qPrintable(history.join(u' ')));
            QCOMPARE(allUnder(m_home.path()), QStringList());
        });
    }

    // A folder with a named pipe and a file whose reading waits is listed at once, and the
    // program goes on answering while the dialog is up: the dialog reads names and kinds,
    // never what a file holds. (The filter shows the PNG file alone.)
    void saveDialogReadsNoFile()
    {
        QTemporaryDir folder;
        // Opening a named pipe for reading waits for a writer, and there is none here: a dialog
        // that looked into it would hang.
        QVERIFY(mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("pipe"))).constData(), 0600) == 0);
        // Declared after `folder`, so the process holding the lease is ended before the folder is
        // removed.
        const WaitingFile waiting(folder.filePath(QStringLiteral("waits")));
        if (!waiting.held())
            QSKIP("this filesystem takes no lease, so no file's reading can be made to wait");
        const std::unique_ptr<CircuitWindow> w = makeWindow(Window::Mult41);
        whileShown(w.get(), [&] {
            QVERIFY(w->exportItems()->saveTo(folder.filePath(QStringLiteral("first.png")), PictureFormat::Png1x));
            QStringList listed;
            // Times in milliseconds since the clock's start; -1 in listedAt means that nothing has
            // been listed yet.
            qint64 listedAt = -1, lastTick = 0, longestGap = 0;
            QElapsedTimer clock;
            QTimer poll;
            connect(&poll, &QTimer::timeout, w.get(), [&] {
                // The timer is due every 10 ms, so a long gap between two ticks means the event
                // loop stood still. Ticks at 10, 20 and 900 make the longest gap 880, which still
                // passes. As lastTick begins at 0, the time taken to open the dialog counts too.
                longestGap = std::max(longestGap, clock.elapsed() - lastTick);
                lastTick = clock.elapsed();
                auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
                const auto *model = dialog ? dialog->findChild<QFileSystemModel *>() : nullptr;
                if (!model)
                    return;
                const QModelIndex root = model->index(folder.path());
                // The names are taken once, at the first tick that finds rows in the model; later
                // ticks just go on measuring gaps.
                if (listedAt < 0 && model->rowCount(root) > 0) {
                    listedAt = clock.elapsed();
                    for (int r = 0; r < model->rowCount(root); ++r)
                        listed << model->fileName(model->index(r, 0, root));
                }
                // A while more, for every entry to be looked at.
                if ((listedAt >= 0 && clock.elapsed() > listedAt + 500) || clock.elapsed() > 5000) {
                    // Reached half a second after the listing, so one seen at 120 ms closes the
                    // dialog soon after 620 ms. Without a listing it is reached after five
                    // seconds, and listedAt, still -1, then fails the test.
                    poll.stop();
                    dialog->reject();
                }
            });
            poll.start(10);
            clock.start();
            QTest::keyClick(w->windowHandle(), Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(listed, QStringList{QStringLiteral("first.png")});
            QVERIFY2(listedAt >= 0 && listedAt < 2000, qPrintable(QString::number(listedAt)));
            QVERIFY2(longestGap < 1000, qPrintable(QString::number(longestGap)));
        });
    }

    // The foot's date is written in the chosen language, not in the system's (C here).
    void pageFootFollowsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("foot");
        QTest::newRow("en") << "en"
                            << "Kelvaro · Friday, December 25, 2026";
        QTest::newRow("de") << "de"
                            << "Kelvaro · Freitag, 25. Dezember 2026";
        QTest::newRow("fr") << "fr"
                            << "Kelvaro · vendredi 25 décembre 2026";
        QTest::newRow("pt_BR") << "pt_BR"
                               << "Kelvaro · sexta-feira, 25 de dezembro de 2026";
    }

    void pageFootFollowsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, foot);
        setLanguage(language);
        const QString written = pageFoot(QDate(2026, 12, 25));
        // Put back before the comparison, since a failing QCOMPARE returns at once and would leave
        // the other language to the tests that follow.
        setLanguage(QStringLiteral("en"));
        QCOMPARE(written, foot);
    }

    // The page: the drawing fitted and centred on an A4 landscape page, the foot below it; the
    // preview has one page.
    void print()
    {
        const std::unique_ptr<CircuitWindow> w = makeWindow(Window::Mult41);
        whileShown(w.get(), [&] {
            play(w.get(), events("1 L2"));
            // A4 landscape is 297 by 210 mm, or 11.69 by 8.27 inches.
            QImage page(1169, 827, QImage::Format_RGB32); // A4 at 100 dpi
            page.fill(Qt::white);
            {
                // The painter lives in a block of its own, so that it has finished with the page
                // before the pixels are read.
                QPainter p(&page);
                paintPage(p, QRectF(page.rect()), scenePicture(*w), QDate(2026, 12, 25));
            }
            const QSizeF size = w->view()->sceneRect().size();
            // The drawing gets the upper 23/24 of the page and the foot the rest. Of 827 pixels
            // that is 792.5, so a drawing of 800 by 600 is scaled by the smaller of 1.46 and 1.32,
            // here by its height. The test works this out for itself to know where each probe
            // lands on the page.
            const qreal scale = std::min(page.width() / size.width(), page.height() * 23 / 24.0 / size.height());
            const QPointF origin((page.width() - size.width() * scale) / 2,
                                 (page.height() * 23 / 24.0 - size.height() * scale) / 2);
            const QImage reference = windowRendering(w.get(), 1);
            for (const auto &[name, r] : probes(w.get(), "shLedS1", "shLedS0")) {
                // The place is already in page pixels here, so the mean is taken at scale 1 on
                // both sides. The scale is seldom a whole number and blurs edges, hence the wider
                // tolerance of 20.
                const QRect onPage = QRectF(origin + QPointF(r.topLeft()) * scale, QSizeF(r.size()) * scale).toRect();
                const QColor got = meanColour(page, onPage, 1), expected = meanColour(reference, r, 1);
                QVERIFY2(near(got, expected, 20),
                         qPrintable(QStringLiteral("%1: %2, expected %3").arg(name, got.name(), expected.name())));
            }
            // Some ink in the foot, below the drawing.
            const int footTop = int(origin.y() + size.height() * scale) + 2;
            // The means are cut down to whole numbers, so even a little grey ink on the white
            // strip brings the lightness below 255.
            QVERIFY(meanColour(page, QRect(0, footTop, page.width(), page.height() - footTop), 1).lightness() < 255);

            int pages = -1;
            // Queued before the print action is triggered, and run by the event loop of the modal
            // preview that the action opens. If a check in it fails early, `pages` keeps its -1.
            QTimer::singleShot(0, w.get(), [&] {
                QWidget *dialog = QApplication::activeModalWidget();
                QVERIFY(qobject_cast<QPrintPreviewDialog *>(dialog));
                auto *preview = dialog->findChild<QPrintPreviewWidget *>();
                QVERIFY(preview);
                // The preview lays out its pages after it is shown, so the count is asked for
                // again and again while events are handled.
                QTRY_VERIFY(preview->pageCount() > 0);
                pages = preview->pageCount();
                dialog->close();
            });
            item(w->exportItems()->actions(), "mExportPrint")->trigger();
            QCOMPARE(pages, 1);
        });
    }

    // The drawing's menu offers the items below a separator after its own; the selector's
    // diagram has them too, without the truth table.
    void menus()
    {
        const std::unique_ptr<CircuitWindow> w = makeWindow(Window::Mult41);
        const std::vector<QAction *> items = w->exportItems()->actions();
        QStringList texts, keys;
        for (const QAction *a : items) {
            texts << a->text();
            keys << a->shortcut().toString();
        }
        QCOMPARE(texts, (QStringList{"Copy picture", "Copy truth table", "Save picture…", "Print…"}));
        QCOMPARE(keys, (QStringList{"Ctrl+C", "Ctrl+Shift+C", "Ctrl+S", "Ctrl+P"}));
        whileShown(w.get(), [&] {
            w->openContextMenu(w->mapToGlobal(QPoint(300, 60)));
            const QList<QAction *> menu = w->contextMenu()->actions();
            // The shared items are the menu's last entries: in a menu of 9 with 4 of them, they
            // start at index 5 and the separator is at 4. At least 3 before them means the
            // separator and two entries of the drawing's own.
            const qsizetype first = menu.size() - qsizetype(items.size());
            QVERIFY(first >= 3);
            QVERIFY(menu[first - 1]->isSeparator());
            for (size_t i = 0; i < items.size(); ++i)
                QCOMPARE(menu[first + qsizetype(i)], items[i]);
            w->contextMenu()->close();
        });

        TfKelvo selector;
        selector.show();
        QVERIFY(QTest::qWaitForWindowExposed(&selector));
        const QPoint diagram = partGeometry(&selector, "imBlockDiagram").center();
        // Built by hand and sent to the viewport with both the local and the global position, as a
        // right click on the diagram would be.
        QContextMenuEvent click(QContextMenuEvent::Mouse, diagram, selector.view()->viewport()->mapToGlobal(diagram));
        QApplication::sendEvent(selector.view()->viewport(), &click);
        QVERIFY(selector.diagramMenu() && selector.diagramMenu()->isVisible());
        QStringList names;
        for (const QAction *a : selector.diagramMenu()->actions())
            names << a->objectName();
        QCOMPARE(names, (QStringList{"mExportCopyPicture", "mExportSavePicture", "mExportPrint"}));
        selector.diagramMenu()->close();
        // With the popup closed, the window has to be active again before it can receive the next
        // key.
        selector.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&selector));
        // Shift+F10 is the usual key for a context menu; it must open the same menu as the mouse
        // does.
        QTest::keyClick(selector.windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(QApplication::activePopupWidget(), selector.diagramMenu());
        selector.diagramMenu()->close();
    }

    // The selector gives out its diagram, unchanged, with the description below it; the
    // priority encoder, which has none, its description alone.
    void selectorPicture_data()
    {
        QTest::addColumn<int>("circuit");
        QTest::addColumn<QString>("title");
        // The number is the one given to rbCircuitChange(), and the title is what the picture must
        // then carry.
        QTest::newRow("4-to-2 encoder") << 0 << "4-to-2 encoder";
        QTest::newRow("priority encoder") << 2 << "4-to-2 priority encoder";
    }
    void selectorPicture()
    {
        QFETCH(int, circuit);
        QFETCH(QString, title);
        TfKelvo selector;
        selector.show();
        QVERIFY(QTest::qWaitForWindowExposed(&selector));
        selector.rbCircuitChange(circuit);
        const ExportPicture picture = selector.diagramPicture();
        QCOMPARE(picture.title, title);
        const QImage diagram = selector.component<Picture>("imBlockDiagram")->image();
        const QImage image = pictureImage(picture, 1);
        const QByteArray svg = pictureSvg(picture);
        // An embedded image is expected exactly when there is a diagram: with one the SVG must
        // contain it, without one it must not.
        QVERIFY(svg.contains("<image") != diagram.isNull());
        const StaticText *details = selector.component<StaticText>("stDetails");
        // The first four words are enough to know the description by. The SVG's texts are joined
        // with nothing between them, so a longer piece could miss a space where a line is broken.
        QVERIFY(svgTexts(svg).first.contains(details->text().section(QLatin1Char(' '), 0, 3)));
        if (diagram.isNull()) {
            // With no diagram the picture is just the description and so stays low; the checks
            // below need a diagram's pixels and do not apply.
            QVERIFY(image.height() < 255);
            return;
        }
        // The diagram's pixels, where it stands: centred at the top.
        const QPoint at((image.width() - diagram.width()) / 2, 8);
        // Three places, near two opposite corners and in the middle, would show a diagram that was
        // scaled or shifted. In an image 500 wide a diagram of 300 starts at x = 100. The colours'
        // names leave out any transparency.
        for (const QPoint p : {QPoint(10, 10), QPoint(diagram.width() / 2, diagram.height() / 2),
                               QPoint(diagram.width() - 12, diagram.height() - 12)})
            QCOMPARE(QColor(image.pixel(at + p)).name(), QColor(diagram.pixel(p)).name());
        // The description starts below it: ink in the band under the diagram.
        QVERIFY(image.height() > diagram.height() + 100);
        // The diagram ends 8 pixels lower than its height, so the band begins 12 pixels below it.
        // It is held against the top left corner, taken as bare ground, and text in it must make
        // it darker.
        QVERIFY(meanColour(image, QRect(8, diagram.height() + 20, image.width() - 16, 30), 1).lightness()
                < meanColour(image, QRect(0, 0, 4, 4), 1).lightness());
    }
};

QTEST_MAIN(TestExport)
#include "test_export.moc"
