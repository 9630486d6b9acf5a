// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/kelvo.h"
#include "app/circuittable.h"
#include "common/relabel.h"
#include "platform/errorreport.h"
#include "platform/message.h"
#include "platform/picture.h"
#include "platform/sceneview.h"
#include "platform/statictext.h"
#include <QAction>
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

// Plain text that ShowCircuitInfo() joins and SubscriptDescription() then rewrites, so signals
// have to be written as a letter and a digit ("Y3") and the power as "2n", with no space between.
// The middle paragraph is empty where two are enough; an empty string is skipped, whereas a null
// pointer would be dereferenced.
constexpr std::array<std::array<const char *, 3>, kCircuitCount> Descriptions = {{
    {{
        "An encoder is a combinational circuit that has a maximum of 2n input lines and n output "
        "lines. It will produce a  binary code equivalent to the input, which is active High. "
        "Therefore, the encoder encodes 2n input lines with n bits.",
        "",
        "A 4-to-2 encoder has four inputs Y3, Y2, Y1, Y0 and two outputs A1, A0.",
    }},
    {{
        "An encoder is a combinational circuit that has maximum of  2n input lines and  n output "
        "lines. It will produce a binary code equivalent to the input, which is active High. "
        "Therefore, the encoder encodes 2n input lines with n bits.",
        "",
        "A 8-to-3 encoder has eight inputs Y7, Y6, Y5, Y4, Y3, Y2, Y1, Y0 and three outputs A2, "
        "A1, A0. In fact, this circuit is an octal to binary encoder.",
    }},
    {{
        "Normal encoders have two drawbacks: 1. ambiguity when all outputs are equal to zero  (Y0 "
        "being  active High  OR all inputs being  Low);  2. possible  incorrect code when more "
        "than one input is active High.",
        "These  drawbacks may be overcome by using a  priority encoder. The first  issue is solved "
        "by a  supplementary  output  V, set to  1 if the  input is valid (not all inputs Low).  "
        "To resolve the second one, a priority is assigned to each input in a way that the  output "
        "will be the  binary code corresponding to the active High input, which has higher "
        "priority.",
        "A 4-to-2 priority encoder has four inputs Y3, Y2, Y1, Y0 and three outputs A1, A0, V.",
    }},
    {{
        "A decoder is a  combinational circuit  that has  n input lines and a  maximum of  2n "
        "output lines. One of these outputs will be active High based on the combination of inputs "
        "present,  but this only if the decoder is  enabled (input E is  active High). The outputs "
        "of a decoder are nothing but the min terms of n input variables",
        "",
        "A 2-to-4 decoder has three inputs A1, A0, E and four outputs Y3, Y2, Y1, Y0.",
    }},
    {{
        "A  multiplexer is a  combinational circuit that has a  maximum of  2n data inputs,  n "
        "selection lines and one single output line. One of the data inputs will be connected to "
        "the output, based on the values of the selection lines.",
        "As there are  n selection lines, there will be  2n possible combinations of  zeros and "
        "ones. So, each combination will select exactly one data input.",
        "A 4x1 multiplexer has four data inputs I3, I2, I1, I0,  two selection lines S1, S0 and "
        "one output Y.",
    }},
    {{
        "A  demultiplexer is a  combinational circuit, that has one single input,  n selection "
        "lines and a  maximum of  2n outputs.  The input will be connected to one of these "
        "outputs, based on the values of the selection lines.",
        "As there are n selection lines,  there will be 2n possible combinations of zeros and "
        "ones. So, each combination will select exactly one output.",
        "A 1x4 demultiplexer has one input I, two selection lines, S1, S0 and four outputs Y3, Y2, "
        "Y1, Y0.",
    }},
}};

// Indexed like the circuit table. The empty name at index 2 makes ShowCircuitInfo() clear the
// picture without looking for a file; "decoder_2to4" at index 3 becomes ./img/decoder_2to4.jpg or
// the same file name in another folder.
constexpr std::array<const char *, kCircuitCount> DiagramNames = {
    "encoder_4to2", "encoder_8to3", "", "decoder_2to4", "multiplexer_4x1", "demultiplexer_1x4",
};

// Every circuit of the table has its description and its diagram's name (empty for none): a
// row left out here would be null.
static_assert(Descriptions.back()[0] != nullptr && DiagramNames.back() != nullptr,
              "a circuit of the table has no description or diagram name in app/kelvo.cpp");

namespace {

using namespace design;

Item named(Item item, const char *name)
{
    item.name = name;
    return item;
}

const FormProperties kProperties{"Combinational circuits", 73, 30, 1024, 505, true, 17};

// clang-format off
const Table kTable = {
    menu("mFile", "File"),
    menuItem("mFileExit", "Exit"),
    menu("mHelp", "Help"),
    menuItem("mHelpAbout", "About"),
    text("StaticText1", 113, 10, 798, 37, "Common logic gates based electronics: Combinational circuits.", 20, Bold | Centered),
    label("Label1", 10, 64, 169, 23, "Please, select a circuit:"),
    radio("rbCircuit0", 10, 104, 144, 27, " 4-to-2 encoder", Checked),
    radio("rbCircuit1", 415, 104, 144, 27, " 8-to-3 encoder"),
    radio("rbCircuit2", 820, 104, 203, 27, " 4-to-2 priority encoder"),
    radio("rbCircuit3", 10, 146, 144, 27, " 2-to-4 decoder"),
    radio("rbCircuit4", 415, 146, 145, 27, " 4x1 multiplexer"),
    radio("rbCircuit5", 820, 146, 164, 27, " 1x4 demultiplexer"),
    named(panel(8, 200, 560, 255), "Shape1"),
    text("stDetails", 15, 205, 550, 255, "stDetails", 15, TabStop, clBlue),
    picture("imBlockDiagram", 584, 200, 435, 255, kDesignDiagram),
    button("btShow", 925, 472, 94, 31, "Show"),
};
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
TfKelvo::TfKelvo(QWidget *parent) : Form(withArtwork(kProperties), kTable, parent)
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

    // Keyboard order: the top row's first two, the bottom row, then the priority encoder, the
    // description (a stop of the drawing's own chain, to be read) and Show.
    const char *const order[] = {"rbCircuit0", "rbCircuit1", "rbCircuit3", "rbCircuit4",
                                 "rbCircuit5", "rbCircuit2", "view",       "btShow"};
    // Each call places the second widget after the first, so the pairs must run from front to
    // back: eight names give seven calls.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(component<QWidget>(order[i - 1]), component<QWidget>(order[i]));
    // The filter sees a key before the button does, which lets eventFilter() replace the button's
    // own handling of arrows and Enter.
    for (const auto &c : circuitTable())
        component<QRadioButton>(c.radio)->installEventFilter(this);
    component<QPushButton>("btShow")->installEventFilter(this);

    // A function rather than a finished picture, so a picture asked for later shows the circuit
    // selected by then.
    m_export = new ExportItems(this, [this] { return diagramPicture(); });
    // Context-menu events arrive at the viewport, not at the view itself.
    view()->viewport()->installEventFilter(this);
    // The keyboard has no pointer position to offer, so the menu opens at the middle of the
    // diagram.
    for (const QKeySequence &key : {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, reported([this] {
                    openDiagramMenu(view()->screenRect(component<Picture>("imBlockDiagram")).center());
                }));

    // Comes last because it fills components by way of fKelvo. An unreadable picture makes
    // ShowCircuitInfo() throw; runReported() keeps that from leaving the constructor, which would
    // undo the window.
    runReported([this] { FormCreate(); });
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
    const QString text = QStringLiteral("Electronics simulation.\r\n")
                         + QStringLiteral("Common logic gates based electronics: Combinational circuits.\r\n\r\n")
                         + QStringLiteral("Version 1.0, September 2020.");
    messageDlg(QStringLiteral("About \"Kelvaro\""), text, MessageKind::Information, this);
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

void ShowCircuitInfo(int Index)
{
    // Checked before the window is touched, so a wrong number leaves the old text and diagram in
    // place. The signed comparison catches -1, which as size_t would be a huge index.
    if (Index < 0 || Index >= int(Descriptions.size()))
        throw std::out_of_range("There is no circuit number " + std::to_string(Index) + ".");
    StaticText *details = fKelvo->component<StaticText>("stDetails");
    Picture *diagram = fKelvo->component<Picture>("imBlockDiagram");

    // Emptied first, because the loop appends to the caption. Each paragraph brings its own blank
    // line, so the text also ends with one, which diagramPicture() trims.
    details->setCaption(QString());
    for (const char *paragraph : Descriptions[size_t(Index)])
        if (*paragraph)
            details->setCaption(details->caption() + QString::fromUtf8(paragraph) + QStringLiteral("\r\n\r\n"));

    // Holds a loading error until the alternative text and the subscripts are done; throwing at
    // once would leave "Y3" and "2n" in the description.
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

    // The words must match what is drawn. Circuit 2 has no picture and its text says so; a loaded
    // picture or circuit 0's fallback gets its description; a picture that failed and was cleared
    // gets none.
    diagram->setAlternativeText(name.isEmpty() || !diagram->isEmpty()
                                    ? QString::fromUtf8(circuitTable()[size_t(Index)].diagramText)
                                    : QString());
    details->setCaption(SubscriptDescription(details->caption()));

    if (failure)
        std::rethrow_exception(failure);
}
