// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/kelvo.h"
#include "app/circuittable.h"
#include "common/relabel.h"
#include "platform/errorreport.h"
#include "platform/language.h"
#include "platform/message.h"
#include "platform/picture.h"
#include "platform/sceneview.h"
#include "platform/statictext.h"
#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QtMath>
#include <exception>

// Runs the selector window, where one circuit is chosen, described and opened. A radio button that
// becomes checked, by mouse or through eventFilter(), leads to rbCircuitChange(), which stores the
// number and has ShowCircuitInfo() fill the description and the diagram. Show passes the stored
// number to the lookup that WindowSet installs after creating the windows. ShowCircuitInfo() is a
// free function that finds the window through fKelvo, so this pointer must be set before the first
// call. A picture is looked for by DiagramPath(), and a failed load is raised only once the texts
// are finished.
TfKelvo *fKelvo = nullptr;

// The circuit table's columns, under the names the selector's code knows them by.
const std::array<std::array<const char *, 3>, kCircuitCount> Descriptions = [] {
    std::array<std::array<const char *, 3>, kCircuitCount> paragraphs{};
    for (size_t i = 0; i < paragraphs.size(); ++i)
        paragraphs[i] = circuitTable()[i].description;
    return paragraphs;
}();

const std::array<const char *, kCircuitCount> DiagramNames = [] {
    std::array<const char *, kCircuitCount> names{};
    for (size_t i = 0; i < names.size(); ++i)
        names[i] = circuitTable()[i].diagram;
    return names;
}();

namespace {

using namespace design;

Item named(Item item, const char *name)
{
    item.name = name;
    return item;
}

const FormProperties kProperties{QT_TRANSLATE_NOOP("Design", "Combinational circuits"), 73, 30, 1024, 505, true, 17};

// clang-format off
const Table kHead = {
    menu("mFile", QT_TRANSLATE_NOOP("Design", "File")),
    menuItem("mFileExit", QT_TRANSLATE_NOOP("Design", "Exit")),
    menu("mHelp", QT_TRANSLATE_NOOP("Design", "Help")),
    menuItem("mHelpAbout", QT_TRANSLATE_NOOP("Design", "About")),
    text("StaticText1", 113, 10, 798, 37, QT_TRANSLATE_NOOP("Design", "Common logic gates based electronics: Combinational circuits."), 20, Bold | Centered),
    label("Label1", 10, 64, 169, 23, QT_TRANSLATE_NOOP("Design", "Please, select a circuit:")),
};
// Below the grid, as placed for its two rows; each further row moves them down by a row's pitch.
const Table kBelow = {
    named(panel(8, 200, 560, 255), "Shape1"),
    text("stDetails", 15, 205, 550, 255, "stDetails", 15, TabStop, clBlue),
    picture("imBlockDiagram", 584, 200, 435, 255, kDesignDiagram),
    button("btShow", 925, 472, 94, 31, QT_TRANSLATE_NOOP("Design", "Show")),
};
// clang-format on

// The radio buttons lie in rows of three at these left edges, a row's pitch apart.
constexpr int kGridLeft[kGridColumns] = {10, 415, 820};
constexpr int kGridTop = 104, kGridPitch = 42, kGridRows = 2;

int extraRows() { return std::max(0, (kCircuitCount + kGridColumns - 1) / kGridColumns - kGridRows); }

const Table &table()
{
    static const Table t = [] {
        Table all = kHead;
        for (size_t i = 0; i < circuitTable().size(); ++i) {
            const CircuitEntry &c = circuitTable()[i];
            const int column = int(i) % kGridColumns, row = int(i) / kGridColumns;
            all.push_back(radio(c.radio, kGridLeft[column], kGridTop + kGridPitch * row, c.radioWidth, 27, c.caption,
                                i == 0 ? unsigned(Checked) : unsigned(Plain)));
        }
        for (Item item : kBelow) {
            item.y += kGridPitch * extraRows();
            all.push_back(item);
        }
        return all;
    }();
    return t;
}

const FormProperties &properties()
{
    static const FormProperties p = [] {
        FormProperties grown = kProperties;
        grown.clientHeight += kGridPitch * extraRows();
        return grown;
    }();
    return p;
}

// clang-format on

} // namespace

// Q_INIT_RESOURCE declares a function and so cannot be used inside a namespace, which is why this
// stands after the unnamed one has closed. It has to run before a ":/" path is read from the
// artwork.
void initArtwork()
{
    // The artwork lives in a static library, whose resources are linked in only when asked for.
    Q_INIT_RESOURCE(artwork);
}

// Hands back the same reference; the call only serves to run initArtwork() while the base's
// arguments are evaluated, the one point in the constructor that comes before the base builds its
// items.
static const FormProperties &withArtwork(const FormProperties &properties)
{
    initArtwork();
    return properties;
}

// The base builds the design data, whose picture comes from the artwork, before this body runs.
TfKelvo::TfKelvo(QWidget *parent) : Form(withArtwork(properties()), table(), parent)
{
    // Code that runs while the window is being made reaches it through the global.
    fKelvo = this;
    menuBar()->setObjectName(QStringLiteral("mMenu"));

    for (int i = 0; i < kCircuitCount; ++i) {
        QRadioButton *rb = component<QRadioButton>(circuitTable()[size_t(i)].radio);
        // Only the button that has become checked acts; the one just unchecked does nothing.
        connect(rb, &QRadioButton::toggled, this, reported([this, rb, i] {
                    if (rb->isChecked())
                        rbCircuitChange(i);
                }));
    }
    connect(component<QPushButton>("btShow"), &QPushButton::clicked, this, reported([this] { btShowClick(); }));
    connect(component<QAction>("mFileExit"), &QAction::triggered, this, reported([this] { mFileExitClick(); }));
    connect(component<QAction>("mHelpAbout"), &QAction::triggered, this, reported([this] { mHelpAboutClick(); }));
    addLanguageMenu();

    // Keyboard order: the buttons in the table's order, those marked to come last after them
    // (the priority encoder follows the bottom row), the description (a stop of the drawing's
    // own chain, to be read) and Show.
    std::vector<const char *> order;
    for (bool last : {false, true})
        for (const CircuitEntry &c : circuitTable())
            if (c.keyboardLast == last)
                order.push_back(c.radio);
    order.insert(order.end(), {"view", "btShow"});
    for (size_t i = 1; i < order.size(); ++i)
        setTabOrder(component<QWidget>(order[i - 1]), component<QWidget>(order[i]));
    for (const auto &c : circuitTable())
        component<QRadioButton>(c.radio)->installEventFilter(this);
    component<QPushButton>("btShow")->installEventFilter(this);

    m_export = new ExportItems(this, [this] { return diagramPicture(); });
    view()->viewport()->installEventFilter(this);
    for (const QKeySequence &key : {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, reported([this] {
                    openDiagramMenu(view()->screenRect(component<Picture>("imBlockDiagram")).center());
                }));

    runReported([this] { FormCreate(); });
}

void TfKelvo::addLanguageMenu()
{
    // Made when Help first opens: a window that is only looked at needs no menu more.
    QMenu *help = component<QMenu>("mHelp");
    connect(help, &QMenu::aboutToShow, this, [this, help] {
        if (m_languageMenu)
            return;
        // Each language in its own name, so that whoever reads none of the others finds theirs.
        m_languageMenu = help->addMenu(QString());
        m_languageMenu->setObjectName(QStringLiteral("mHelpLanguage"));
        m_languageMenu->menuAction()->setObjectName(QStringLiteral("mHelpLanguageAction"));
        auto *group = new QActionGroup(m_languageMenu);
        for (const Language &language : languages()) {
            const QString code = QString::fromLatin1(language.code);
            QAction *item = m_languageMenu->addAction(QString::fromUtf8(language.name));
            // mHelpLanguageDe, mHelpLanguagePtBR
            item->setObjectName(QStringLiteral("mHelpLanguage") + code.left(1).toUpper() + code.mid(1).remove(u'_'));
            item->setCheckable(true);
            item->setData(code);
            group->addAction(item);
            connect(item, &QAction::triggered, this, reported([code] { setLanguage(code); }));
        }
        markLanguage();
    });
}

void TfKelvo::markLanguage()
{
    if (!m_languageMenu)
        return;
    m_languageMenu->setTitle(tr("Language"));
    for (QAction *item : m_languageMenu->actions())
        item->setChecked(item->data().toString() == currentLanguage());
}

void TfKelvo::relabel()
{
    // The texts only: the block diagram on show stays, and is not read again.
    markLanguage();
    ShowDescription(Circuit);
}

void TfKelvo::openDiagramMenu(QPoint globalPos)
{
    // Built once and then reused. The window owns the menu as its parent, while the actions stay
    // those of m_export, as addAction() takes no ownership.
    if (!m_diagramMenu) {
        m_diagramMenu = new QMenu(this);
        m_diagramMenu->setObjectName(QStringLiteral("diagramMenu"));
        for (QAction *item : m_export->actions())
            m_diagramMenu->addAction(item);
    }
    m_diagramMenu->popup(globalPos);
}

ExportPicture TfKelvo::diagramPicture() const
{
    constexpr int kMargin = 8, kGap = 12;
    const QImage diagram = component<Picture>("imBlockDiagram")->image();
    const StaticText *details = component<StaticText>("stDetails");
    // The description at its designed width, as long as its text needs (its closing blank lines left out).
    const int textHeight =
        qCeil(QFontMetricsF(details->drawnFont())
                  .boundingRect(QRectF(0, 0, details->width(), 1e6), details->textFlags(), details->text().trimmed())
                  .height());
    const QSize diagramSize = diagram.deviceIndependentSize().toSize();
    // A margin on both sides of the wider part: a 550-wide description with a narrower diagram
    // gives 550 + 16 = 566.
    const int width = std::max(details->width(), diagramSize.width()) + 2 * kMargin;
    // With a diagram 200 high the text starts at 8 + 200 + 12 = 220; without one it starts at 8,
    // with no gap.
    const int textTop = kMargin + (diagram.isNull() ? 0 : diagramSize.height() + kGap);
    const QColor background = view()->palette().color(QPalette::Window);
    const QString title = component<QRadioButton>(circuitTable()[size_t(Circuit)].radio)->text().trimmed();
    const QSize size(width, textTop + textHeight + kMargin);
    // The image and the measurements are copied, but details is kept as a pointer: the window must
    // still exist when the function runs, and the size fits the caption measured above.
    return {title, size, [diagram, diagramSize, details, width, size, textTop, background](QPainter &painter) {
                painter.fillRect(QRect(QPoint(0, 0), size), background);
                // The diagram stays the picture it is.
                if (!diagram.isNull())
                    painter.drawImage(QPoint((width - diagramSize.width()) / 2, kMargin), diagram);
                painter.save();
                // The item paints from its own origin, so the painter is moved there; save() and
                // restore() hand the caller's transform back unchanged.
                painter.translate(QPoint((width - details->width()) / 2, textTop));
                const_cast<StaticText *>(details)->paint(&painter, nullptr, nullptr);
                painter.restore();
            }};
}

void TfKelvo::FormCreate()
{
    // rbCircuit0 is checked in the design data before the handlers are connected, so no toggled
    // signal announces circuit 0 and it is shown from here.
    Circuit = 0;
    ShowCircuitInfo(Circuit);
}

void TfKelvo::rbCircuitChange(int Number)
{
    // Stored first, so that Show opens the newly checked circuit even when ShowCircuitInfo()
    // throws over its picture.
    Circuit = Number;
    ShowCircuitInfo(Number);
}

void TfKelvo::btShowClick()
{
    // Nothing happens while no lookup is set, or when the lookup returns nullptr, as it does for a
    // window that could not be created.
    if (Form *window = m_circuitWindows ? m_circuitWindows(Circuit) : nullptr) {
        QPointer<QWidget> last = focusWidget();
        window->showModal();
        // The keyboard carries on where it was.
        activateWindow();
        if (last)
            last->setFocus(Qt::OtherFocusReason);
    }
}

bool TfKelvo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view()->viewport() && event->type() == QEvent::ContextMenu) {
        const auto *menu = static_cast<QContextMenuEvent *>(event);
        const Picture *diagram = component<Picture>("imBlockDiagram");
        // The click is mapped from viewport to scene coordinates to compare it with the picture's
        // rectangle. A click elsewhere goes on to the base.
        if (diagram->sceneBoundingRect().contains(view()->mapToScene(menu->pos()))) {
            runReported([this, at = menu->globalPos()] { openDiagramMenu(at); });
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The arrows go through the circuits in reading order, round from the last to the first.
        const int step = key->key() == Qt::Key_Down || key->key() == Qt::Key_Right ? 1
                         : key->key() == Qt::Key_Up || key->key() == Qt::Key_Left  ? -1
                                                                                   : 0;
        if (auto *rb = qobject_cast<QRadioButton *>(watched); rb && step != 0 && key->modifiers() == Qt::NoModifier) {
            int at = 0;
            while (at < kCircuitCount && component<QRadioButton>(circuitTable()[size_t(at)].radio) != rb)
                ++at;
            // Adding kCircuitCount keeps the dividend from going negative: Up on circuit 0 gives
            // (0 - 1 + 6) % 6 = 5, Down on circuit 5 gives (5 + 1 + 6) % 6 = 0.
            auto *next =
                component<QRadioButton>(circuitTable()[size_t((at + step + kCircuitCount) % kCircuitCount)].radio);
            runReported([next] {
                // Checked before it takes the focus, so the focus says it is the chosen one.
                next->setChecked(true);
                next->setFocus(Qt::TabFocusReason);
            });
            return true;
        }
        // On a button that is already checked setChecked() emits nothing, and Enter goes straight
        // on to the circuit's window.
        if (auto *rb = qobject_cast<QRadioButton *>(watched); rb && enter) {
            runReported([this, rb] {
                // Choosing the button runs its change handler first.
                rb->setChecked(true);
                btShowClick();
            });
            return true;
        }
        // A push button of a main window takes only Space; Enter on Show shows as well.
        if (auto *show = qobject_cast<QPushButton *>(watched); show && enter && !key->isAutoRepeat()) {
            show->click();
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

void TfKelvo::mFileExitClick() { close(); }

void TfKelvo::mHelpAboutClick()
{
    // One message a line, the heading's the same as the window's.
    const QString text = tr("Electronics simulation.") + QStringLiteral("\r\n")
                         + design::translated("Common logic gates based electronics: Combinational circuits.")
                         + QStringLiteral("\r\n\r\n") + tr("Version 1.0, September 2020.");
    messageDlg(tr("About \"Kelvaro\""), text, MessageKind::Information, this);
}

QString SubscriptDescription(QString text)
{
    // One pass per digit: in "A1, A0" the first pass changes A0 and the second A1.
    for (int d = 0; d <= 9; ++d) {
        for (QChar letter : {u'A', u'I', u'S', u'Y'})
            text = subscriptAfter(text, letter, d);
        text.replace(QStringLiteral("2n"), QStringLiteral("2\u207F"));
    }
    return text;
}

// The list is built at the first call, which needs the application object for its path. Callers
// get the list itself, so a change to it holds for later DiagramPath() calls.
QStringList &DiagramFolders()
{
    // Relative to the program, so an installed tree works wherever it is unpacked or moved.
    static QStringList folders = [] {
        const QString bin = QCoreApplication::applicationDirPath();
        return QStringList{bin + QStringLiteral("/img"),
                           QDir::cleanPath(bin + QStringLiteral("/" KELVARO_DATADIR_FROM_BIN "/img"))};
    }();
    return folders;
}

// Whether the folder has an entry of that name: a link counts whether or not it leads anywhere.
static bool hasEntry(const QString &path)
{
    // exists() follows a link and is false for a broken one, so the link itself is asked about
    // too.
    const QFileInfo info(path);
    return info.isSymLink() || info.exists();
}

QString DiagramPath(const QString &name)
{
    const QString file = name + QStringLiteral(".jpg");
    // The current directory comes first, so a picture replaced there shows at the next selection.
    QString local = QDir::toNativeSeparators(QStringLiteral("./img/") + file);
    if (hasEntry(local))
        return local;
    // The first folder with an entry decides, so that a broken one is reported, not passed over.
    for (const QString &folder : DiagramFolders()) {
        const QString candidate = QDir(folder).filePath(file);
        if (hasEntry(candidate))
            return QDir::toNativeSeparators(candidate);
    }
    return local;
}

static void checkCircuit(int Index)
{
    if (Index < 0 || Index >= int(Descriptions.size()))
        throw std::out_of_range("There is no circuit number " + std::to_string(Index) + ".");
}

void ShowDescription(int Index)
{
    checkCircuit(Index);
    QString text;
    for (const char *paragraph : Descriptions[size_t(Index)])
        if (*paragraph)
            text += design::translated(paragraph) + QStringLiteral("\r\n\r\n");
    fKelvo->component<StaticText>("stDetails")->setCaption(SubscriptDescription(text));

    // A diagram that could not be read is not described as if it were there.
    Picture *diagram = fKelvo->component<Picture>("imBlockDiagram");
    const bool none = !*DiagramNames[size_t(Index)];
    diagram->setAlternativeText(
        none || !diagram->isEmpty() ? design::translated(circuitTable()[size_t(Index)].diagramText) : QString());
}

void ShowCircuitInfo(int Index)
{
    checkCircuit(Index);
    Picture *diagram = fKelvo->component<Picture>("imBlockDiagram");
    std::exception_ptr failure;
    const QString name = QString::fromUtf8(DiagramNames[size_t(Index)]);
    if (name.isEmpty()) {
        diagram->clear();
    } else {
        try {
            diagram->loadFromFile(DiagramPath(name));
        } catch (...) {
            failure = std::current_exception();
            // Never leave another circuit's diagram beside this description.
            if (Index == 0)
                diagram->setImage(QImage(QString::fromLatin1(kDesignDiagram)));
            else
                diagram->clear();
        }
    }
    ShowDescription(Index);

    if (failure)
        std::rethrow_exception(failure);
}
