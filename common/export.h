// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Taking a drawing out of the program, for worksheets and slides: copied as a picture (and a
// truth table as a table), saved as PNG, SVG or PDF, and printed. Every format is painted by the
// same function of the picture, so each shows what the window shows.
#include "common/layer.h"
#include "common/tool.h"
#include <QDate>
#include <QObject>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class Form;
class QAction;
class QImage;
class QMimeData;
class QPainter;
class QWidget;
class SceneView;

// A picture to give out: its name (the default file name and the document's title), its size in
// designed pixels, and how it is painted at that size onto any painter.
struct ExportPicture
{
    QString title;
    QSize size;
    std::function<void(QPainter &)> paint;
};

// A window's drawing as the window shows it now, at its designed size (also when the window is
// scaled down to fit its screen), on the window's colour: its parts, without the controls, the
// keyboard's focus mark or a frame.
void paintScene(const Form &window, QPainter &painter);
ExportPicture scenePicture(const Form &window);

// The picture in pixels: `scale` pixels a designed pixel.
QImage pictureImage(const ExportPicture &picture, qreal scale);
// The picture as an SVG document: texts as text, gates as vectors.
QByteArray pictureSvg(const ExportPicture &picture);
// A printed page, `page` in the painter's coordinates: the picture fitted to it and centred,
// with the program's name and `date` small in its foot.
void paintPage(QPainter &painter, const QRectF &page, const ExportPicture &picture, const QDate &date);
// The foot's text: the program's name and `date` in the chosen language.
QString pageFoot(const QDate &date);

// The formats a picture is saved in, in the order of pictureFilters().
enum class PictureFormat { Png1x, Png2x, Png4x, Svg, Pdf };
QStringList pictureFilters();
// Writes the picture to the file whole, or leaves no file: returns the reason it could not, or
// an empty string.
QString savePicture(const ExportPicture &picture, const QString &path, PictureFormat format);

// What Copy picture puts on the clipboard: the picture at twice its designed size, marked with
// twice `dotsPerMetre` so that it pastes at the window's size, and as SVG.
std::unique_ptr<QMimeData> pictureMimeData(const ExportPicture &picture, int dotsPerMetre);

// A drawing's truth table, its headings first, the texts as the window shows them: as
// tab-separated lines, and as an HTML table. Empty where the drawing has no table.
QString truthTableText(const SceneView &view);
QString truthTableHtml(const SceneView &view);

// The folder the save dialog opens in: the one last saved to in this run, else the user's
// Pictures folder when there is one, else home.
QString pictureFolder();

// The items that give a picture out, with their shortcuts: Copy picture, Copy truth table (where
// a truth table is given), Save picture… and Print…. They are added to the window, so that their
// shortcuts work anywhere in it, but are not its children (they belong to no menu of its own).
// In a circuit window they are a tool, below the view's items; elsewhere they follow the
// window's language themselves (`ownLanguage`).
class ExportItems : public QObject, public Tool
{
    Q_OBJECT
public:
    ExportItems(QWidget *window, std::function<ExportPicture()> picture, const SceneView *truthTable = nullptr,
                bool ownLanguage = true);
    ~ExportItems() override;

    // In the order a menu offers them.
    std::vector<QAction *> actions() const;

    ToolKind toolKind() const override { return ToolKind::Export; }
    std::vector<ToolItem> menuItems(QMenu *menu) override;
    void retranslate() override { nameItems(); }

    void copyPicture();
    void copyTruthTable();
    // The file dialog, then the file; a file that cannot be written gives a warning.
    void savePictureAs();
    // Writes the file; one that cannot be written gives a warning naming it and the reason.
    bool saveTo(const QString &path, PictureFormat format);
    // The print preview, from which the print dialog opens.
    void print();

protected:
    // The items' texts follow the window's language.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void nameItems();

    QWidget *m_window;
    std::function<ExportPicture()> m_picture;
    const SceneView *m_table;
    std::vector<std::unique_ptr<QAction>> m_actions;
    std::vector<const char *> m_texts; // each item's text as written
};
