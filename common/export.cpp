// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/export.h"
#include "common/savedialog.h"
#include "platform/errorreport.h"
#include "platform/form.h"
#include "platform/language.h"
#include "platform/message.h"
#include "platform/sceneview.h"
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QLocale>
#include <QMimeData>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QSvgGenerator>
#include <algorithm>

namespace {

// Turns a picture, given as a title, a size and a paint function, into PNG, SVG or PDF bytes, a
// clipboard entry or a printed page, and a truth table into text and HTML. The outputs run the
// same paint function on painters for different devices, so a picture is described once.
// ExportItems ties this to a window: its actions fetch the picture when triggered, and saving goes
// from the dialog through saveTo to savePicture, which builds the bytes in memory before it opens
// the file. The folder of the last successful save is shared by all windows and offered in the
// next dialog.
constexpr const char *kProgram = "Kelvaro";

// The folder of the last picture saved in this run.
QString &lastFolder()
{
    // Empty until saveTo has succeeded once; pictureFolder takes the empty string as "no folder
    // yet".
    static QString folder;
    return folder;
}

struct FormatInfo
{
    // Shown in the dialog and matched back by its exact text in formatOfFilter, so no two entries
    // may have the same filter. It holds non-ASCII characters and is read as UTF-8.
    const char *filter;
    const char *suffix;
    qreal scale; // pixels a designed pixel, for PNG
};
// clang-format off
constexpr FormatInfo kFormats[] = {
    {"PNG (1\u00D7) (*.png)", "png", 1},
    {"PNG (2\u00D7) (*.png)", "png", 2},
    {"PNG (4\u00D7) (*.png)", "png", 4},
    {"SVG (*.svg)",           "svg", 1},
    {"PDF (*.pdf)",           "pdf", 1},
};
// clang-format on

const FormatInfo &info(PictureFormat format) { return kFormats[size_t(format)]; }

// The format of one of pictureFilters(); the first for any other text.
PictureFormat formatOfFilter(const QString &filter)
{
    // indexOf gives -1 for an unknown text, which max raises to 0, the first format. The cast
    // relies on PictureFormat and kFormats having the same order, as info() does.
    return PictureFormat(std::max<qsizetype>(0, pictureFilters().indexOf(filter)));
}

// The format a file is written in: the one its name's suffix says, at the scale the filter gives
// a PNG; a name without one of the suffixes takes the filter's format.
PictureFormat formatFor(const QString &path, PictureFormat chosen)
{
    // With the 4× PNG filter, "a.png" keeps 4×, "a.svg" becomes SVG, and "a.txt" stays a 4× PNG.
    // With the PDF filter, "a.png" becomes a 1× PNG, as that filter names no PNG scale.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String(info(chosen).suffix))
        return chosen;
    if (suffix == QLatin1String("png"))
        return PictureFormat::Png1x;
    if (suffix == QLatin1String("svg"))
        return PictureFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return PictureFormat::Pdf;
    return chosen;
}

// simplified() turns tabs and line breaks inside a text into single spaces, so a cell cannot split
// a column or row of the tab-separated copy. A missing part gives an empty text and keeps its
// column.
QString cellText(const Part *part) { return part ? part->accessibleText().simplified() : QString(); }

// The table's rows of texts, the headings first.
std::vector<QStringList> tableRows(const SceneView &view)
{
    std::vector<QStringList> rows;
    // A view without a table gives no rows at all, not even headings; truthTableHtml tests for
    // that.
    const TableParts *table = view.table();
    if (!table)
        return rows;
    QStringList headings;
    for (const Part *h : table->headings())
        headings << cellText(h);
    rows.push_back(headings);
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < table->columnCount(); ++c)
            row << cellText(table->cellAt(r, c));
        rows.push_back(row);
    }
    return rows;
}

void writePdf(const ExportPicture &picture, QIODevice *device)
{
    QPdfWriter writer(device);
    writer.setTitle(picture.title);
    writer.setCreator(QString::fromLatin1(kProgram));
    // One page the size of the picture, one point three quarters of a designed pixel (96 dpi).
    writer.setResolution(96);
    // A picture of 400 by 200 pixels gets a page of 300 by 150 points. At 96 dots an inch that is
    // 400 by 200 units again, so the paint function needs no scaling.
    const QSizeF points = QSizeF(picture.size) * 0.75;
    writer.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                     QPageLayout::Portrait, QMarginsF()));
    // Declared after the writer, so it is destroyed first and the page is finished before the
    // writer closes the document.
    QPainter painter(&writer);
    picture.paint(painter);
}

} // namespace

void paintScene(const Form &window, QPainter &painter)
{
    const QGraphicsScene *scene = window.view()->scene();
    // The scene's rectangle need not start at (0, 0); the render below moves its corner there, so
    // the fill and the drawing cover the same area.
    const QRectF designed = scene->sceneRect();
    painter.fillRect(QRectF(QPointF(0, 0), designed.size()), window.view()->palette().color(QPalette::Window));
    // The scene alone: the view's focus mark and the window's controls are not in it.
    const_cast<QGraphicsScene *>(scene)->render(&painter, QRectF(QPointF(0, 0), designed.size()), designed);
}

// Title and size are taken now, but the scene is drawn anew at each paint and through a reference:
// the window must outlive the picture, and a later paint shows its state at that time.
ExportPicture scenePicture(const Form &window)
{
    return {window.windowTitle(), window.view()->scene()->sceneRect().size().toSize(),
            [&window](QPainter &painter) { paintScene(window, painter); }};
}

QImage pictureImage(const ExportPicture &picture, qreal scale)
{
    // Painted as on a screen of that many device pixels a pixel, so that it looks as the window
    // does there (gates rendered for the pixels they cover, the hatch as wide).
    QImage image(QSizeF(picture.size * scale).toSize(), QImage::Format_RGB32);
    // A picture of 300 by 200 at scale 2 has 600 by 400 pixels, while the painter still works in
    // 300 by 200 units.
    image.setDevicePixelRatio(scale);
    // A new QImage has undefined contents, so whatever the paint function leaves untouched must be
    // filled first.
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        picture.paint(painter);
    }
    // From here on the image counts in its own pixels; the ratio was needed only for painting.
    image.setDevicePixelRatio(1);
    return image;
}

QByteArray pictureSvg(const ExportPicture &picture)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(picture.size);
    svg.setViewBox(QRect(QPoint(0, 0), picture.size));
    svg.setResolution(96);
    svg.setTitle(picture.title);
    svg.setDescription(QCoreApplication::translate("ExportItems", "Drawn by %1").arg(QLatin1String(kProgram)));
    {
        // The block ends the painter before the buffer is read: the generator completes the
        // document only when painting ends.
        QPainter painter(&svg);
        picture.paint(painter);
    }
    return buffer.data();
}

void paintPage(QPainter &painter, const QRectF &page, const ExportPicture &picture, const QDate &date)
{
    // The lowest 24th of the page is kept for the foot line. On a page 3000 wide and 2400 high the
    // foot takes 100 and the picture gets 3000 by 2300.
    const qreal foot = page.height() / 24;
    const QRectF area = page.adjusted(0, 0, 0, -foot);
    // The smaller ratio fits both ways without distortion. In that 3000 by 2300 area, a picture of
    // 400 by 200 is scaled by 7.5, not 11.5, to 3000 by 1500, and centring leaves 400 above and
    // below.
    const qreal scale = std::min(area.width() / picture.size.width(), area.height() / picture.size.height());
    const QSizeF drawn = QSizeF(picture.size) * scale;
    painter.save();
    painter.translate(area.center() - QPointF(drawn.width() / 2, drawn.height() / 2));
    painter.scale(scale, scale);
    picture.paint(painter);
    painter.restore();

    painter.save();
    QFont font = QApplication::font();
    // A foot of 100 gives a 40 pixel font. At least 1, because setPixelSize accepts only sizes
    // above zero, and a tiny page would round down to 0.
    font.setPixelSize(std::max(1, int(foot / 2.5)));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(page.left(), page.bottom() - foot, page.width(), foot), Qt::AlignCenter, pageFoot(date));
    painter.restore();
}

QString pageFoot(const QDate &date)
{
    // The date as the chosen language writes it, whatever the system's locale.
    return QStringLiteral("%1 \u00B7 %2")
        .arg(QLatin1String(kProgram), QLocale(currentLanguage()).toString(date, QLocale::LongFormat));
}

QStringList pictureFilters()
{
    QStringList filters;
    for (const FormatInfo &f : kFormats)
        filters << QString::fromUtf8(f.filter);
    return filters;
}

namespace {

// The file of a picture in a format, whole, or nothing where it cannot be made.
QByteArray pictureFile(const ExportPicture &picture, PictureFormat format)
{
    if (format == PictureFormat::Svg)
        return pictureSvg(picture);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (format == PictureFormat::Pdf)
        writePdf(picture, &buffer);
    else if (!pictureImage(picture, info(format).scale).save(&buffer, "PNG"))
        return {};
    return buffer.data();
}

// Why a file could not be written: a disk without room for it says so, in the user's language;
// otherwise the system's reason.
QString writeFailure(const QFileDevice &file, qint64 needed)
{
    // Free space is asked of the folder, since the file may not exist yet under its final name.
    // This test comes first, so a full disk is named even where the file has an error text of its
    // own.
    const QStorageInfo disk(QFileInfo(file.fileName()).absolutePath());
    if (disk.isValid() && disk.bytesAvailable() < needed)
        return ExportItems::tr("The disk is full.");
    if (file.error() == QFileDevice::NoError || file.errorString().isEmpty())
        return ExportItems::tr("The picture could not be written.");
    return file.errorString();
}

} // namespace

QString savePicture(const ExportPicture &picture, const QString &path, PictureFormat format)
{
    // Made whole first, so that only the writing itself can fail below.
    const QByteArray bytes = pictureFile(picture, format);
    if (bytes.isEmpty())
        return ExportItems::tr("The picture could not be written.");
    // QSaveFile writes to a temporary file and puts it in place of the target at commit, so a
    // return before that leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // Flushed before the commit: a failure of the last buffered bytes at the commit would go
    // unreported there, and a truncated file would take the old one's place.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // Read before cancelWriting, which sets an error of its own and would hide the real
        // reason.
        QString reason = writeFailure(file, bytes.size());
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return writeFailure(file, bytes.size());
    return {};
}

std::unique_ptr<QMimeData> pictureMimeData(const ExportPicture &picture, int dotsPerMetre)
{
    auto data = std::make_unique<QMimeData>();
    // Twice the pixels at twice the density keep the natural size: at 96 dpi the caller passes
    // 3780 dots a metre and the image carries 7560.
    QImage image = pictureImage(picture, 2);
    image.setDotsPerMeterX(2 * dotsPerMetre);
    image.setDotsPerMeterY(2 * dotsPerMetre);
    data->setImageData(image);
    data->setData(QStringLiteral("image/svg+xml"), pictureSvg(picture));
    return data;
}

QString truthTableText(const SceneView &view)
{
    QString text;
    for (const QStringList &row : tableRows(view))
        text += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
    return text;
}

QString truthTableHtml(const SceneView &view)
{
    const std::vector<QStringList> rows = tableRows(view);
    if (rows.empty())
        return {};
    QString html = QStringLiteral("<table>\n");
    for (size_t r = 0; r < rows.size(); ++r) {
        // Row 0 holds the headings. Both values go into one arg() call, so a "%1" within a cell's
        // text is not taken for a placeholder.
        const QLatin1String cell(r == 0 ? "th" : "td");
        html += QLatin1String("<tr>");
        for (const QString &text : rows[r])
            html += QStringLiteral("<%1>%2</%1>").arg(cell, text.toHtmlEscaped());
        html += QLatin1String("</tr>\n");
    }
    return html + QLatin1String("</table>\n");
}

QString pictureFolder()
{
    if (!lastFolder().isEmpty())
        return lastFolder();
    QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return pictures;
    return QDir::homePath();
}

ExportItems::ExportItems(QWidget *window, std::function<ExportPicture()> picture, const SceneView *truthTable,
                         bool ownLanguage)
    : QObject(window), m_window(window), m_picture(std::move(picture)), m_table(truthTable)
{
    struct Item
    {
        const char *name = nullptr, *text = nullptr;
        QKeyCombination key;
        void (ExportItems::*handler)() = nullptr;
    };
    // clang-format off
    const Item items[] = {
        {"mExportCopyPicture",    QT_TR_NOOP("Copy picture"),       Qt::CTRL | Qt::Key_C,             &ExportItems::copyPicture},
        {"mExportCopyTruthTable", QT_TR_NOOP("Copy truth table"),   Qt::CTRL | Qt::SHIFT | Qt::Key_C, &ExportItems::copyTruthTable},
        {"mExportSavePicture",    QT_TR_NOOP("Save picture\u2026"), Qt::CTRL | Qt::Key_S,             &ExportItems::savePictureAs},
        {"mExportPrint",          QT_TR_NOOP("Print\u2026"),        Qt::CTRL | Qt::Key_P,             &ExportItems::print},
    };
    // clang-format on
    for (const Item &item : items) {
        // Without a table the action is not made at all, so neither its menu item nor its shortcut
        // exists.
        if (item.handler == &ExportItems::copyTruthTable && !m_table)
            continue;
        auto action = std::make_unique<QAction>();
        action->setObjectName(QString::fromLatin1(item.name));
        action->setShortcut(QKeySequence(item.key));
        connect(action.get(), &QAction::triggered, this,
                reported([this, handler = item.handler] { (this->*handler)(); }));
        // Adding the action to the window makes its shortcut work there but passes no ownership;
        // m_actions keeps it.
        window->addAction(action.get());
        m_actions.push_back(std::move(action));
        // Pushed together with the action, so both lists share an index; nameItems translates the
        // untranslated text again at each language change.
        m_texts.push_back(item.text);
    }
    nameItems();
    if (ownLanguage)
        window->installEventFilter(this);
}

void ExportItems::nameItems()
{
    for (size_t i = 0; i < m_actions.size(); ++i)
        m_actions[i]->setText(tr(m_texts[i]));
}

bool ExportItems::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::LanguageChange)
        nameItems();
    // The event is only watched, not consumed, so the window still handles the language change
    // itself.
    return QObject::eventFilter(watched, event);
}

ExportItems::~ExportItems() = default;

std::vector<ToolItem> ExportItems::menuItems(QMenu *)
{
    std::vector<ToolItem> items;
    // Numbers run 110, 120, 130 and so on without a gap: where the truth table item is absent, the
    // next action takes 120.
    for (QAction *a : actions())
        items.push_back({110 + 10 * int(items.size()), a});
    return items;
}

std::vector<QAction *> ExportItems::actions() const
{
    std::vector<QAction *> list;
    for (const auto &a : m_actions)
        list.push_back(a.get());
    return list;
}

void ExportItems::copyPicture()
{
    const QScreen *screen = m_window->screen();
    // Dots an inch become dots a metre below, an inch being 0.0254 m. The clipboard takes
    // ownership of the data, hence release().
    const qreal dpi = screen ? screen->logicalDotsPerInch() : 96;
    QApplication::clipboard()->setMimeData(pictureMimeData(m_picture(), qRound(dpi / 0.0254)).release());
}

void ExportItems::copyTruthTable()
{
    if (!m_table)
        return;
    auto data = std::make_unique<QMimeData>();
    data->setText(truthTableText(*m_table));
    data->setHtml(truthTableHtml(*m_table));
    QApplication::clipboard()->setMimeData(data.release());
}

void ExportItems::savePictureAs()
{
    // Serves the title for the suggested names, and the handler below refers to it, so it must
    // live until exec() returns. saveTo fetches the picture afresh for writing.
    const ExportPicture picture = m_picture();
    const std::unique_ptr<QFileDialog> owned = makeSaveDialog(m_window, tr("Save picture"), pictureFolder());
    QFileDialog &dialog = *owned;
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(pictureFilters());
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.selectFile(picture.title + QStringLiteral(".png"));
    // The name follows the format chosen.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &picture](const QString &filter) {
        const QString suffix = QString::fromLatin1(info(formatOfFilter(filter)).suffix);
        dialog.setDefaultSuffix(suffix);
        dialog.selectFile(picture.title + QLatin1Char('.') + suffix);
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    const PictureFormat chosen = formatOfFilter(dialog.selectedNameFilter());
    saveTo(path, formatFor(path, chosen));
}

bool ExportItems::saveTo(const QString &path, PictureFormat format)
{
    const QString reason = savePicture(m_picture(), path, format);
    if (!reason.isEmpty()) {
        // One message a line: the file, then the reason.
        messageDlg(tr("Save picture"),
                   tr("The picture could not be saved as \u201C%1\u201D.").arg(QDir::toNativeSeparators(path))
                       + QStringLiteral("\r\n") + reason,
                   MessageKind::Warning, m_window);
        return false;
    }
    // Set only after success, so a folder that could not be written to is not offered next time.
    lastFolder() = QFileInfo(path).absolutePath();
    return true;
}

void ExportItems::print()
{
    const ExportPicture picture = m_picture();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(picture.title);
    printer.setCreator(QString::fromLatin1(kProgram));
    QPrintPreviewDialog preview(&printer, m_window);
    preview.setWindowTitle(tr("Print %1").arg(picture.title));
    // Emitted whenever the preview needs its pages, and again for the actual print, so the handler
    // may run several times; it paints the one picture fetched above, which stays alive through
    // exec().
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&picture](QPrinter *target) {
        QPainter painter(target);
        // Only the size of the page rectangle is used: the painter's origin already lies at the
        // corner of the printable area, and adding the margins' offset would shift the drawing.
        paintPage(painter, QRectF(QPointF(0, 0), target->pageRect(QPrinter::DevicePixel).size()), picture,
                  QDate::currentDate());
    });
    preview.exec();
}
