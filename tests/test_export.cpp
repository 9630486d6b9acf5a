// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing taken out of the program: copied as a picture and its truth table as a table, saved
// as PNG, SVG and PDF, printed; each read back and held against the window's own rendering, and
// a file that cannot be written warned about, leaving nothing behind.
#include "app/kelvo.h"
#include "circuits/decoder_2to4.h"
#include "circuits/multiplexer_4x1.h"
#include "common/export.h"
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
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>
#include <memory>
#include <unistd.h>

namespace {

// The window as it paints itself on the screen, at `scale` pixels a designed pixel.
QImage windowRendering(Form *w, qreal scale)
{
    QImage image(QSizeF(w->client()->size() * scale).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    w->client()->render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

// The mean colour of a rectangle given in designed pixels, of an image at `scale`.
QColor meanColour(const QImage &image, const QRect &designed, qreal scale)
{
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
    return n ? QColor(int(red / n), int(green / n), int(blue / n)) : QColor();
}

bool near(const QColor &a, const QColor &b, int tolerance = 14)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

// The places compared: a lit and a dark LED, a wire and a text, in designed pixels.
std::vector<std::pair<QString, QRect>> probes(const Form *w, const char *lit, const char *dark)
{
    auto middle = [&](const char *name, int half) {
        return QRect(partGeometry(w, name).center() - QPoint(half, half), QSize(2 * half, 2 * half));
    };
    const Part *wire = drawnParts(w).front();
    for (const Part *p : drawnParts(w))
        if (p->role() == QLatin1String("wire") && p->width() > 30) {
            wire = p;
            break;
        }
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
    QCOMPARE(got.size(), expected.size());
    for (const auto &[name, r] : places) {
        const QColor g = meanColour(got, r, scale), e = meanColour(expected, r, scale);
        QVERIFY2(near(g, e), qPrintable(QStringLiteral("%1: %2, expected %3").arg(name, g.name(), e.name())));
    }
}

QImage renderSvg(const QByteArray &svg, QSize size)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    QImage image(size, QImage::Format_RGB32);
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
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("text"))
            texts += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.name() == QLatin1String("title"))
            title = xml.readElementText();
    }
    return {texts, title};
}

QString withoutSpaces(QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); }

// Every text the window draws is found, whole, among the joined texts.
void holdsTexts(const Form *w, const QString &joined)
{
    const QString all = withoutSpaces(joined);
    int texts = 0;
    for (const Part *p : drawnParts(w)) {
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
    QVERIFY(texts > 10);
}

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

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class TestExport : public QObject
{
    Q_OBJECT

private slots:
    // The clipboard gets the picture at twice the window's size, marked to paste at its size,
    // and as SVG with the same colours and every text; the window is drawn as before.
    void copyPicture()
    {
        const std::unique_ptr<CircuitWindow> w = makeWindow(Window::Mult41);
        whileShown(w.get(), [&] {
            play(w.get(), events("1 L2"));
            const QImage before = w->grab().toImage();
            const QImage reference = windowRendering(w.get(), 2);
            item(w->exportItems()->actions(), "mExportCopyPicture")->trigger();
            QCOMPARE(w->grab().toImage(), before);

            const QMimeData *data = QApplication::clipboard()->mimeData();
            QVERIFY(data && data->hasImage() && data->hasFormat(QStringLiteral("image/svg+xml")));
            const QImage image = qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32);
            const int screenDpm = qRound(w->screen()->logicalDotsPerInch() / 0.0254);
            QCOMPARE(image.dotsPerMeterX(), 2 * screenDpm);
            QCOMPARE(image.dotsPerMeterY(), 2 * screenDpm);
            const auto places = probes(w.get(), "shLedS1", "shLedS0");
            compareAtProbes(image, reference, 2, places);

            const QByteArray svg = data->data(QStringLiteral("image/svg+xml"));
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
            QTest::keyClick(w->windowHandle(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
            const QMimeData *data = QApplication::clipboard()->mimeData();
            QVERIFY(data && data->hasText() && data->hasHtml());
            QCOMPARE(data->text(), rows.join(QLatin1Char('\n')) + QLatin1Char('\n'));

            QTextDocument html;
            html.setHtml(data->html());
            QTextCursor at(&html);
            at.movePosition(QTextCursor::NextBlock);
            const QTextTable *table = at.currentTable();
            QVERIFY(table);
            QCOMPARE(table->rows(), rows.size());
            for (int r = 0; r < table->rows(); ++r) {
                const QStringList cells = rows[r].split(QLatin1Char('\t'));
                QCOMPARE(table->columns(), cells.size());
                for (int c = 0; c < table->columns(); ++c) {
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
            QCOMPARE(entries(folder.path()), QStringList{file});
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
                QCOMPARE(pdf.pagePointSize(0), QSizeF(size) * 0.75);
                QCOMPARE(pdf.metaData(QPdfDocument::MetaDataField::Title).toString(), w->windowTitle());
                QCOMPARE(pdf.metaData(QPdfDocument::MetaDataField::Creator).toString(), QStringLiteral("Kelvaro"));
                const QString text = pdf.getAllText(0).text();
                for (const char *caption : {"stTitle", "stBoolean"})
                    QVERIFY2(withoutSpaces(text).contains(withoutSpaces(w->caption(caption))), qPrintable(text));
                compareAtProbes(pdf.render(0, size * 2).convertToFormat(QImage::Format_RGB32),
                                windowRendering(w.get(), 2), 2, places);
                break;
            }
            default: {
                const qreal scale = format == int(PictureFormat::Png1x)   ? 1
                                    : format == int(PictureFormat::Png2x) ? 2
                                                                          : 4;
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
        int checked = 0;
        for (Window window : kWindows) {
            const std::unique_ptr<CircuitWindow> w = makeWindow(window);
            whileShown(w.get(), [&] {
                const QSize size = w->view()->sceneRect().size().toSize();
                const ExportPicture picture = scenePicture(*w);
                const QImage raster = pictureImage(picture, 1);
                const QImage vector = renderSvg(pictureSvg(picture), size);
                for (const StaticText *t : drawnParts<StaticText>(w.get())) {
                    const int stretch = t->drawnFont().stretch();
                    if (stretch == QFont::AnyStretch || stretch == QFont::Unstretched || t->text().isEmpty())
                        continue;
                    // Its own box, widened: an uncondensed text would run past it.
                    const QRect box = t->geometry().adjusted(-40, 0, 40, 0).intersected(QRect(QPoint(0, 0), size));
                    const auto [rasterLeft, rasterRight] = inkColumns(raster, box);
                    const auto [vectorLeft, vectorRight] = inkColumns(vector, box);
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
        QTest::newRow("a folder") << "folder";
        QTest::newRow("through a file") << "file";
        QTest::newRow("read-only folder") << "read-only";
    }
    void saveFails()
    {
        QFETCH(QString, kind);
        if (kind == QLatin1String("read-only") && geteuid() == 0)
            QSKIP("root writes into a read-only folder");
        QTemporaryDir folder;
        QString path;
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("x.png")));
            path = folder.filePath(QStringLiteral("x.png"));
        } else if (kind == QLatin1String("file")) {
            QFile plain(folder.filePath(QStringLiteral("plain")));
            QVERIFY(plain.open(QIODevice::WriteOnly));
            path = folder.filePath(QStringLiteral("plain/x.png"));
        } else {
            QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
            path = folder.filePath(QStringLiteral("x.png"));
        }
        const QStringList before = entries(folder.path());
        const std::unique_ptr<CircuitWindow> w = makeWindow(Window::Mult41);
        whileShown(w.get(), [&] {
            bool saved = true;
            const std::vector<SeenDialog> seen =
                closingDialogs([&] { saved = w->exportItems()->saveTo(path, PictureFormat::Png1x); });
            QVERIFY(!saved);
            QCOMPARE(seen.size(), size_t(1));
            QCOMPARE(seen[0].title, QStringLiteral("Save picture"));
            QCOMPARE(seen[0].className, QStringLiteral("QMessageBox"));
            const QStringList lines = seen[0].text.split(QStringLiteral("\r\n"));
            QCOMPARE(lines.size(), 2);
            QCOMPARE(lines[0], QStringLiteral("The picture could not be saved as \u201C%1\u201D.")
                                   .arg(QDir::toNativeSeparators(path)));
            QVERIFY(!lines[1].trimmed().isEmpty());
        });
        QCOMPARE(entries(folder.path()), before);
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The dialog: the formats, the caption as the name, the folder last saved to; accepted, it writes.
    void saveDialog()
    {
        QTemporaryDir folder;
        const std::unique_ptr<CircuitWindow> w = makeWindow(Window::Mult41);
        whileShown(w.get(), [&] {
            QVERIFY(w->exportItems()->saveTo(folder.filePath(QStringLiteral("first.svg")), PictureFormat::Svg));
            bool seen = false;
            QTimer poll;
            connect(&poll, &QTimer::timeout, w.get(), [&] {
                auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
                if (!dialog)
                    return;
                poll.stop();
                seen = true;
                QCOMPARE(dialog->nameFilters(), (QStringList{"PNG (1×) (*.png)", "PNG (2×) (*.png)", "PNG (4×) (*.png)",
                                                             "SVG (*.svg)", "PDF (*.pdf)"}));
                QCOMPARE(dialog->directory().absolutePath(), QDir(folder.path()).absolutePath());
                QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(), QStringLiteral("4x1 Multiplexer.png"));
                dialog->selectNameFilter(QStringLiteral("PNG (2×) (*.png)"));
                static_cast<QDialog *>(dialog)->accept(); // as the Save button does
            });
            poll.start(20);
            QTest::keyClick(w->windowHandle(), Qt::Key_S, Qt::ControlModifier);
            QVERIFY(seen);
            const QImage png(folder.filePath(QStringLiteral("4x1 Multiplexer.png")));
            QCOMPARE(png.size(), w->view()->sceneRect().size().toSize() * 2);
        });
    }

    // The page: the drawing fitted and centred on an A4 landscape page, the foot below it; the
    // preview has one page.
    void print()
    {
        const std::unique_ptr<CircuitWindow> w = makeWindow(Window::Mult41);
        whileShown(w.get(), [&] {
            play(w.get(), events("1 L2"));
            QImage page(1169, 827, QImage::Format_RGB32); // A4 at 100 dpi
            page.fill(Qt::white);
            {
                QPainter p(&page);
                paintPage(p, QRectF(page.rect()), scenePicture(*w), QDate(2026, 12, 25));
            }
            const QSizeF size = w->view()->sceneRect().size();
            const qreal scale = std::min(page.width() / size.width(), page.height() * 23 / 24.0 / size.height());
            const QPointF origin((page.width() - size.width() * scale) / 2,
                                 (page.height() * 23 / 24.0 - size.height() * scale) / 2);
            const QImage reference = windowRendering(w.get(), 1);
            for (const auto &[name, r] : probes(w.get(), "shLedS1", "shLedS0")) {
                const QRect onPage = QRectF(origin + QPointF(r.topLeft()) * scale, QSizeF(r.size()) * scale).toRect();
                const QColor got = meanColour(page, onPage, 1), expected = meanColour(reference, r, 1);
                QVERIFY2(near(got, expected, 20),
                         qPrintable(QStringLiteral("%1: %2, expected %3").arg(name, got.name(), expected.name())));
            }
            // Some ink in the foot, below the drawing.
            const int footTop = int(origin.y() + size.height() * scale) + 2;
            QVERIFY(meanColour(page, QRect(0, footTop, page.width(), page.height() - footTop), 1).lightness() < 255);

            int pages = -1;
            QTimer::singleShot(0, w.get(), [&] {
                QWidget *dialog = QApplication::activeModalWidget();
                QVERIFY(qobject_cast<QPrintPreviewDialog *>(dialog));
                auto *preview = dialog->findChild<QPrintPreviewWidget *>();
                QVERIFY(preview);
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
        QContextMenuEvent click(QContextMenuEvent::Mouse, diagram, selector.view()->viewport()->mapToGlobal(diagram));
        QApplication::sendEvent(selector.view()->viewport(), &click);
        QVERIFY(selector.diagramMenu() && selector.diagramMenu()->isVisible());
        QStringList names;
        for (const QAction *a : selector.diagramMenu()->actions())
            names << a->objectName();
        QCOMPARE(names, (QStringList{"mExportCopyPicture", "mExportSavePicture", "mExportPrint"}));
        selector.diagramMenu()->close();
        selector.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&selector));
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
        QVERIFY(svg.contains("<image") != diagram.isNull());
        const StaticText *details = selector.component<StaticText>("stDetails");
        QVERIFY(svgTexts(svg).first.contains(details->text().section(QLatin1Char(' '), 0, 3)));
        if (diagram.isNull()) {
            QVERIFY(image.height() < 255);
            return;
        }
        // The diagram's pixels, where it stands: centred at the top.
        const QPoint at((image.width() - diagram.width()) / 2, 8);
        for (const QPoint p : {QPoint(10, 10), QPoint(diagram.width() / 2, diagram.height() / 2),
                               QPoint(diagram.width() - 12, diagram.height() - 12)})
            QCOMPARE(QColor(image.pixel(at + p)).name(), QColor(diagram.pixel(p)).name());
        // The description starts below it: ink in the band under the diagram.
        QVERIFY(image.height() > diagram.height() + 100);
        QVERIFY(meanColour(image, QRect(8, diagram.height() + 20, image.width() - 16, 30), 1).lightness()
                < meanColour(image, QRect(0, 0, 4, 4), 1).lightness());
    }
};

QTEST_MAIN(TestExport)
#include "test_export.moc"
