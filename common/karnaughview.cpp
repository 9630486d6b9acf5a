// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/karnaughview.h"
#include "common/export.h"
#include "platform/announcer.h"
#include "platform/errorreport.h"
#include "platform/form.h"
#include "platform/part.h"
#include "platform/sceneview.h"
#include "platform/shape.h"
#include "platform/statictext.h"
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

using namespace karnaugh;

namespace {

// The grid's header sections, its fixed outer size in fillGrid and the half-cell overhang of
// wrapping loops in paintEvent are all computed from this one number, so a cell's size changes
// here and nowhere else.
constexpr int kCellSize = 60;
constexpr int kMinutePixels = 11; // the minterm number in a cell's corner
constexpr int kValuePixels = 20;
// The loops' colours, told apart also by their inset; the student's are drawn dashed.
const std::array<QColor, 6> kLoopColors{QColor(0xC0, 0x30, 0x30), QColor(0x20, 0x70, 0xC0), QColor(0x20, 0x90, 0x40),
                                        QColor(0xB0, 0x60, 0x00), QColor(0x80, 0x30, 0xA0), QColor(0x00, 0x80, 0x80)};
// The present cell's band, the band of the truth table's present row.
const QColor kPresentBand(0xEB, 0xDD, 0xFF);
const QColor kPendingBand(0xFF, 0xE8, 0xB0);
// The drawing's highlight of the hovered term's gate and wires.
const QColor kMarkColor(0xFF, 0x80, 0x00);

// The list is joined in the order given, so {1, 3, 7} becomes "1, 3, 7"; an empty list gives an
// empty string.
QString joined(const std::vector<unsigned> &minterms)
{
    QStringList s;
    for (unsigned m : minterms)
        s << QString::number(m);
    return s.join(QStringLiteral(", "));
}

// The runs of consecutive indices of a sorted set along an axis of `size`; a set that runs off
// one edge and on at the other is one run that wraps.
std::vector<std::pair<int, int>> runs(const std::set<int> &indices)
{
    // The result is not joined across the edges: rows {0, 3} give the two runs (0,0) and (3,3),
    // while {0, 1, 2, 3} give the single run (0,3). KarnaughGrid::paintEvent takes more than one
    // run along an axis as the sign that a loop wraps, and then opens the pieces at the edges.
    std::vector<std::pair<int, int>> out;
    for (int i : indices) {
        // A std::set iterates in ascending order without duplicates, so comparing with the last
        // run's end is enough to decide between extending it and starting another.
        if (!out.empty() && out.back().second == i - 1)
            out.back().second = i;
        else
            out.emplace_back(i, i);
    }
    return out;
}

} // namespace

// Draws a cell: its value large, its minterm small in the top left corner, the present
// inputs' cell on a band with a frame, cells marked for a loop on a band of their own.
class KarnaughCellDelegate : public QStyledItemDelegate
{
public:
    // The grid is also the delegate's QObject parent and so deletes it; a view does not take
    // ownership in setItemDelegate. The back pointer therefore stays valid for as long as the
    // delegate lives.
    explicit KarnaughCellDelegate(KarnaughGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The painter is shared by the cells of one repaint, so the pens and fonts set below must
        // be undone by restore() at the end, or they would leak into the next cell.
        painter->save();
        const QRect r = option.rect;
        const std::pair<int, int> cell{index.row(), index.column()};
        const bool present = m_grid->present() == cell;
        // A cell marked for a loop keeps the pending band even when it is also the present cell;
        // the thick frame drawn further down still shows that it is the present one.
        painter->fillRect(r, m_grid->pending().contains(cell) ? kPendingBand : present ? kPresentBand : Qt::white);
        if (option.state & QStyle::State_HasFocus) {
            painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
            // drawRect strokes one pixel beyond a QRect's width and height, hence the larger inset
            // on the right and bottom, which keeps the line evenly inside the cell.
            painter->drawRect(r.adjusted(2, 2, -3, -3));
        }
        if (present) {
            painter->setPen(QPen(QColor(0x30, 0x10, 0x80), 3));
            painter->drawRect(r.adjusted(1, 1, -2, -2));
        }
        QFont font = option.font;
        font.setPixelSize(kMinutePixels);
        painter->setFont(font);
        painter->setPen(QColor(0x55, 0x55, 0x55));
        // The minterm travels in Qt::UserRole and the value in Qt::DisplayRole, both set by
        // KarnaughMap::fillGrid. The delegate computes neither.
        painter->drawText(r.adjusted(7, 5, 0, 0), Qt::AlignLeft | Qt::AlignTop, index.data(Qt::UserRole).toString());
        font.setPixelSize(kValuePixels);
        painter->setFont(font);
        painter->setPen(Qt::black);
        painter->drawText(r, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
        painter->restore();
    }

private:
    KarnaughGrid *m_grid;
};

// The drawing's highlight of the gate that computes a hovered term, and of its wires.
class KarnaughMark : public Part
{
public:
    KarnaughMark(QRectF gate, std::vector<QRectF> wires) : m_gate(gate), m_wires(std::move(wires))
    {
        // The mark lies above the drawing, so it must not take clicks; the scene then offers them
        // to the items beneath it.
        setAcceptedMouseButtons(Qt::NoButton);
        QRectF all = gate;
        for (const QRectF &w : m_wires)
            all |= w;
        // The margin of 4 has to hold the frame drawn in paint(): 2 pixels of offset plus half of
        // the 3 pixel pen make 3.5. A wider pen or offset needs a wider margin here, or the frame
        // leaves the item's bounds and leaves traces when the mark goes.
        setGeometry(all.adjusted(-4, -4, 4, 4).toAlignedRect());
    }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        // The gate and wires are kept in scene coordinates, while painting happens in the item's
        // own. Subtracting this origin moves them over.
        const QPointF origin = boundingRect().topLeft() + pos();
        QColor fill = kMarkColor;
        fill.setAlphaF(0.55F);
        for (const QRectF &w : m_wires)
            painter->fillRect(w.translated(-origin).adjusted(-1, -1, 1, 1), fill);
        painter->setPen(QPen(kMarkColor, 3));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(m_gate.translated(-origin).adjusted(-2, -2, 2, 2));
    }
    QRectF gate() const { return m_gate; }

private:
    QRectF m_gate;
    std::vector<QRectF> m_wires;
};

KarnaughGrid::KarnaughGrid(QWidget *parent) : QTableWidget(parent)
{
    setObjectName(QStringLiteral("karnaughGrid"));
    // The default delegate knows nothing of the pending and present cells, which live in the grid
    // and not in the items, so this one reads them back from the grid as it paints.
    setItemDelegate(new KarnaughCellDelegate(this));
    setEditTriggers(NoEditTriggers);
    setSelectionMode(NoSelection);
    // Without tracking, move events come only while a button is held, and mouseMoveEvent could not
    // tell which loop the pointer hovers.
    setMouseTracking(true);
    // There is no scrolling in either direction, so fillGrid must give the widget a fixed size
    // that holds the whole map; a smaller one would cut cells off for good.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizeAdjustPolicy(AdjustToContents);
    horizontalHeader()->setDefaultSectionSize(kCellSize);
    verticalHeader()->setDefaultSectionSize(kCellSize);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    setCornerButtonEnabled(false);
}

void KarnaughGrid::setLoops(std::vector<Loop> loops)
{
    m_loops = std::move(loops);
    // Cells and loops are painted on the viewport, so it is the viewport that must be updated;
    // updating the table widget itself would not repaint them.
    viewport()->update();
}

void KarnaughGrid::setPresent(int row, int column)
{
    m_present = {row, column};
    viewport()->update();
}

void KarnaughGrid::setDrawing(bool on)
{
    m_drawing = on;
    // Half-marked cells are dropped on switching either way, so none from an earlier session can
    // slip into the next loop.
    clearPending();
}

void KarnaughGrid::clearPending()
{
    m_pending.clear();
    // Resetting the start of the drag as well makes a later button release do nothing, since
    // mouseReleaseEvent asks for a valid start before it emits a loop.
    m_dragFrom = {};
    viewport()->update();
}

void KarnaughGrid::paintEvent(QPaintEvent *event)
{
    // The cells are painted first by the base class with the delegate, then the loops over them by
    // a second painter, so that a loop can cross cell borders.
    QTableWidget::paintEvent(event);
    QPainter p(viewport());
    p.setRenderHint(QPainter::Antialiasing);
    const int rowTotal = rowCount(), columnTotal = columnCount();
    for (size_t i = 0; i < m_loops.size(); ++i) {
        const Loop &loop = m_loops[i];
        QPen pen(loop.color, 3, loop.dashed ? Qt::DashLine : Qt::SolidLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // Neighbouring loops are inset by 4, 8, 12 and 16 pixels before the sequence starts again,
        // so loops along the same edge do not hide each other. The fifth loop shares its inset
        // with the first and is told apart by colour.
        const int inset = 4 + 4 * int(i % 4);
        std::set<int> rows, columns;
        for (const auto &[r, c] : loop.cells) {
            rows.insert(r);
            columns.insert(c);
        }
        const std::set<std::pair<int, int>> cells(loop.cells.begin(), loop.cells.end());
        // A set of cells is a product of rows and columns exactly when the counts multiply. The
        // four corners of a 4 by 4 map have 2 rows and 2 columns and 4 cells, so they count as a
        // block; cells (0,0) and (1,1) give 2 x 2 = 4 against 2 cells and do not.
        const bool block = rows.size() * columns.size() == cells.size();
        const auto rectOf = [&](int r0, int r1, int c0, int c1) {
            return visualRect(model()->index(r0, c0)).united(visualRect(model()->index(r1, c1)));
        };
        if (!block) {
            // Not a rectangle: each cell on its own, as drawn.
            for (const auto &[r, c] : cells)
                p.drawRoundedRect(QRectF(rectOf(r, r, c, c)).adjusted(inset, inset, -inset, -inset), 8, 8);
            continue;
        }
        // Each pair of a row run and a column run is one piece of the loop. The four corners have
        // runs (0,0) and (3,3) both ways and so come out as four pieces, while a plain rectangle
        // has one run per axis and one piece.
        const auto rowRuns = runs(rows), columnRuns = runs(columns);
        for (const auto &[r0, r1] : rowRuns)
            for (const auto &[c0, c1] : columnRuns) {
                QRectF r = QRectF(rectOf(r0, r1, c0, c1)).adjusted(inset, inset, -inset, -inset);
                // A piece of a loop that wraps runs open off the edge it wraps over.
                const qreal open = kCellSize / 2.0;
                // Moving the side half a cell past the viewport's edge lets clipping cut it off,
                // so the piece looks open there. With a single run the loop spans the axis or lies
                // inside it, and its outline stays closed.
                if (rowRuns.size() > 1 && r0 == 0)
                    r.setTop(r.top() - open);
                if (rowRuns.size() > 1 && r1 == rowTotal - 1)
                    r.setBottom(r.bottom() + open);
                if (columnRuns.size() > 1 && c0 == 0)
                    r.setLeft(r.left() - open);
                if (columnRuns.size() > 1 && c1 == columnTotal - 1)
                    r.setRight(r.right() + open);
                p.drawRoundedRect(r, 10, 10);
            }
    }
}

void KarnaughGrid::mousePressEvent(QMouseEvent *event)
{
    // The base class goes first so that the current cell moves to the one clicked, which is where
    // the keyboard then carries on.
    QTableWidget::mousePressEvent(event);
    if (!m_drawing || event->button() != Qt::LeftButton)
        return;
    const QModelIndex at = indexAt(event->position().toPoint());
    if (!at.isValid())
        return;
    const std::pair<int, int> cell{at.row(), at.column()};
    if (event->modifiers() & Qt::ControlModifier) {
        // Cells one by one, for a loop that wraps: Enter closes it.
        if (!m_pending.erase(cell))
            m_pending.insert(cell);
        // With no valid start, the release of this click does not close the loop. The cells gather
        // over several clicks until Enter is pressed in keyPressEvent.
        m_dragFrom = {};
    } else {
        m_dragFrom = at;
        // A plain press starts afresh with this one cell and throws away what was pending, so a
        // click without movement draws a loop of a single cell.
        m_pending = {cell};
    }
    viewport()->update();
}

void KarnaughGrid::drag(const QModelIndex &to)
{
    // The rectangle is rebuilt from its start on every move, so cells drop out again when the
    // pointer comes back. From (2,3) to (1,1) it holds rows 1 to 2 and columns 1 to 3, six cells;
    // whether that is a proper loop is left to check().
    m_pending.clear();
    for (int r = std::min(m_dragFrom.row(), to.row()); r <= std::max(m_dragFrom.row(), to.row()); ++r)
        for (int c = std::min(m_dragFrom.column(), to.column()); c <= std::max(m_dragFrom.column(), to.column()); ++c)
            m_pending.insert({r, c});
    viewport()->update();
}

void KarnaughGrid::mouseMoveEvent(QMouseEvent *event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    if (m_drawing && m_dragFrom.isValid() && (event->buttons() & Qt::LeftButton)) {
        // Off the cells the index is invalid and the last rectangle stays, so a drag that
        // overshoots the map's edge keeps its cells.
        if (at.isValid())
            drag(at);
        // The base class is left out during a drag, and so is the hover search, which would
        // otherwise report loops while a new one is being drawn over them.
        return;
    }
    QTableWidget::mouseMoveEvent(event);
    // The smallest loop under the pointer is the one it points at.
    int hovered = -1;
    size_t smallest = 0;
    if (at.isValid())
        for (size_t i = 0; i < m_loops.size(); ++i) {
            const auto &cells = m_loops[i].cells;
            // Strictly smaller wins, so of two loops with equal size the earlier one in the list
            // is reported. A pair inside a group of four can be pointed at, and the four is still
            // reached through its other cells.
            if (std::find(cells.begin(), cells.end(), std::make_pair(at.row(), at.column())) != cells.end()
                && (hovered < 0 || cells.size() < smallest)) {
                hovered = int(i);
                smallest = cells.size();
            }
        }
    // The signal goes out on a change only; moving within one loop would otherwise make the
    // listener take down and rebuild the drawing's mark for every pixel.
    if (hovered != m_hovered) {
        m_hovered = hovered;
        emit loopHovered(hovered);
    }
}

void KarnaughGrid::mouseReleaseEvent(QMouseEvent *event)
{
    QTableWidget::mouseReleaseEvent(event);
    if (!m_drawing || !m_dragFrom.isValid() || event->button() != Qt::LeftButton)
        return;
    m_dragFrom = {};
    // The cells are copied and the pending state emptied before the signal, so that listeners find
    // the grid ready for the next loop.
    std::vector<std::pair<int, int>> cells(m_pending.begin(), m_pending.end());
    m_pending.clear();
    viewport()->update();
    if (!cells.empty())
        emit loopDrawn(cells);
}

void KarnaughGrid::keyPressEvent(QKeyEvent *event)
{
    // Outside drawing mode the keys keep their usual meaning in a table. In drawing mode the keys
    // handled here are consumed, and others such as the arrows still reach the base class to move
    // the current cell.
    if (m_drawing) {
        const QModelIndex at = currentIndex();
        switch (event->key()) {
        case Qt::Key_Space:
            if (at.isValid()) {
                const std::pair<int, int> cell{at.row(), at.column()};
                if (!m_pending.erase(cell))
                    m_pending.insert(cell);
                viewport()->update();
            }
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!m_pending.empty()) {
                // The copy has to come before clearPending(), which empties the very set the loop
                // is taken from.
                std::vector<std::pair<int, int>> cells(m_pending.begin(), m_pending.end());
                clearPending();
                emit loopDrawn(cells);
            }
            return;
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            // Delete works in two stages: it first discards the cells of a loop not yet closed,
            // and with none pending it asks the map to take back the last finished loop.
            if (!m_pending.empty())
                clearPending();
            else
                emit loopUndone();
            return;
        default: break;
        }
    }
    QTableWidget::keyPressEvent(event);
}

void KarnaughGrid::leaveEvent(QEvent *event)
{
    QTableWidget::leaveEvent(event);
    // No move event arrives once the pointer is outside, so the end of a hover must be reported
    // here, or the mark in the drawing would stay.
    if (m_hovered >= 0) {
        m_hovered = -1;
        emit loopHovered(-1);
    }
}

KarnaughMap::KarnaughMap(Form *window, const Simulation &simulation, QWidget *parent)
    : QWidget(parent, Qt::Tool), m_window(window), m_simulation(simulation), m_netlist(simulation.netlist())
{
    // The constructor creates the widgets without texts; nameTexts() fills those in, so that a
    // change of language can do it again. The map holds no function until setOutput() is called.
    setObjectName(QStringLiteral("karnaughMap"));
    auto *layout = new QVBoxLayout(this);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("karnaughTitle"));
    QFont bold = m_title->font();
    bold.setBold(true);
    bold.setPixelSize(18);
    m_title->setFont(bold);
    layout->addWidget(m_title);
    m_order = new QLabel(this);
    m_order->setObjectName(QStringLiteral("karnaughOrder"));
    m_order->setWordWrap(true);
    layout->addWidget(m_order);

    auto *grid = new QGridLayout;
    m_columnAxis = new QLabel(this);
    m_columnAxis->setObjectName(QStringLiteral("karnaughColumns"));
    m_columnAxis->setAlignment(Qt::AlignCenter);
    m_rowAxis = new QLabel(this);
    m_rowAxis->setObjectName(QStringLiteral("karnaughRows"));
    m_rowAxis->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_grid = new KarnaughGrid(this);
    grid->addWidget(m_columnAxis, 0, 1);
    grid->addWidget(m_rowAxis, 1, 0);
    grid->addWidget(m_grid, 1, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);
    m_primeTable = new QTableWidget(this);
    m_primeTable->setObjectName(QStringLiteral("karnaughPrimeTable"));
    m_primeTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_primeTable->setColumnCount(3);
    m_primeTable->verticalHeader()->setVisible(false);
    m_primeTable->horizontalHeader()->setStretchLastSection(true);
    m_primeTable->setMinimumHeight(220);
    layout->addWidget(m_primeTable);

    auto *options = new QHBoxLayout;
    m_asZeroBox = new QCheckBox(this);
    m_asZeroBox->setObjectName(QStringLiteral("karnaughAsZero"));
    m_posBox = new QCheckBox(this);
    m_posBox->setObjectName(QStringLiteral("karnaughProductOfSums"));
    options->addWidget(m_asZeroBox);
    options->addWidget(m_posBox);
    options->addStretch();
    layout->addLayout(options);

    auto *covers = new QHBoxLayout;
    m_previous = new QPushButton(this);
    m_previous->setObjectName(QStringLiteral("karnaughPrevious"));
    m_sum = new QLabel(this);
    m_sum->setObjectName(QStringLiteral("karnaughSum"));
    m_sum->setWordWrap(true);
    m_sum->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_next = new QPushButton(this);
    m_next->setObjectName(QStringLiteral("karnaughNext"));
    covers->addWidget(m_previous);
    covers->addWidget(m_sum, 1);
    covers->addWidget(m_next);
    layout->addLayout(covers);
    m_drawing = new QLabel(this);
    m_drawing->setObjectName(QStringLiteral("karnaughDrawing"));
    m_drawing->setWordWrap(true);
    layout->addWidget(m_drawing);
    m_hazardBox = new QCheckBox(this);
    m_hazardBox->setObjectName(QStringLiteral("karnaughHazards"));
    layout->addWidget(m_hazardBox);
    m_hazards = new QLabel(this);
    m_hazards->setObjectName(QStringLiteral("karnaughHazardText"));
    m_hazards->setWordWrap(true);
    layout->addWidget(m_hazards);

    m_primesHeading = new QLabel(this);
    m_primesHeading->setObjectName(QStringLiteral("karnaughPrimesHeading"));
    layout->addWidget(m_primesHeading);
    m_terms = new QListWidget(this);
    m_terms->setObjectName(QStringLiteral("karnaughTerms"));
    // itemEntered is emitted only with mouse tracking on; the highlight of a term under the
    // pointer depends on it.
    m_terms->setMouseTracking(true);
    m_terms->setMaximumHeight(130);
    m_primesHeading->setBuddy(m_terms);
    layout->addWidget(m_terms);

    auto *exercise = new QHBoxLayout;
    m_drawBox = new QCheckBox(this);
    m_drawBox->setObjectName(QStringLiteral("karnaughDrawLoops"));
    m_check = new QPushButton(this);
    m_check->setObjectName(QStringLiteral("karnaughCheck"));
    m_clear = new QPushButton(this);
    m_clear->setObjectName(QStringLiteral("karnaughClear"));
    exercise->addWidget(m_drawBox);
    exercise->addWidget(m_check);
    exercise->addWidget(m_clear);
    exercise->addStretch();
    layout->addLayout(exercise);
    m_verdictLabel = new QLabel(this);
    m_verdictLabel->setObjectName(QStringLiteral("karnaughVerdict"));
    m_verdictLabel->setWordWrap(true);
    m_verdictLabel->setMinimumWidth(360);
    layout->addWidget(m_verdictLabel);
    layout->addStretch();
    m_announcer = new Announcer(this);

    // The boxes hand their state to the setters, which set the box again under a QSignalBlocker. A
    // setter can thus be called from code as well and keep its box in step without being run a
    // second time by the toggled signal.
    connect(m_asZeroBox, &QCheckBox::toggled, this, reported([this] { setDontCaresAsZero(m_asZeroBox->isChecked()); }));
    connect(m_posBox, &QCheckBox::toggled, this, reported([this] { setProductOfSums(m_posBox->isChecked()); }));
    connect(m_hazardBox, &QCheckBox::toggled, this, reported([this] { setHazardsShown(m_hazardBox->isChecked()); }));
    // Stepping below the first or beyond the last cover is allowed here, because showCover() wraps
    // the index round.
    connect(m_previous, &QPushButton::clicked, this, reported([this] { showCover(m_cover - 1); }));
    connect(m_next, &QPushButton::clicked, this, reported([this] { showCover(m_cover + 1); }));
    connect(m_drawBox, &QCheckBox::toggled, this, reported([this] { setDrawingLoops(m_drawBox->isChecked()); }));
    connect(m_check, &QPushButton::clicked, this,
            reported([this] { m_checkHandler ? m_checkHandler() : (void)check(); }));
    connect(m_clear, &QPushButton::clicked, this, reported([this] { clearLoops(); }));
    connect(m_grid, &KarnaughGrid::loopDrawn, this, [this](const std::vector<std::pair<int, int>> &cells) {
        runReported([&] {
            // Loops are stored as minterms and not as cells, because checkLoops() judges minterms
            // and showLoops() can place them again through the layout.
            std::vector<unsigned> minterms;
            minterms.reserve(cells.size());
            for (const auto &[r, c] : cells)
                minterms.push_back(m_layout.minterm(r, c));
            addLoop(minterms);
        });
    });
    connect(m_grid, &KarnaughGrid::loopUndone, this, reported([this] {
                if (!m_student.empty()) {
                    m_student.pop_back();
                    showLoops();
                }
            }));
    connect(m_grid, &KarnaughGrid::loopHovered, this, [this](int loop) {
        runReported([&] {
            // The grid counts loops in the order showLoops() added them: first the cover's terms,
            // then the hazards' loops. An index at or past the number of terms is therefore no
            // term of the cover and clears the mark.
            const std::vector<Implicant> terms = shownTerms();
            // The student's loops and the hazards' consensus loops are computed by no gate.
            if (m_drawingLoops || m_pos || loop < 0 || size_t(loop) >= terms.size()) {
                hoverTerm(-1);
                return;
            }
            const Implicant term = terms[size_t(loop)];
            // hoverTerm() counts among the primes, while the loop index counts within the present
            // cover, so the term has to be looked up. If the cover is primes 0, 2 and 5, loop 1
            // stands for prime 2.
            const auto p = std::find(m_answer.primes.begin(), m_answer.primes.end(), term);
            hoverTerm(p == m_answer.primes.end() ? -1 : int(p - m_answer.primes.begin()));
        });
    });
    connect(m_terms, &QListWidget::itemEntered, this,
            [this](QListWidgetItem *item) { runReported([&] { hoverTerm(m_pos ? -1 : m_terms->row(item)); }); });
    // This serves the keyboard, as itemEntered serves the mouse. nameTexts() lists the primes in
    // their own order, so a row is directly a prime's index; the primes of the 0s are not those
    // hoverTerm() looks up, hence -1 for them.
    connect(m_terms, &QListWidget::currentRowChanged, this,
            [this](int row) { runReported([&] { hoverTerm(m_pos ? -1 : row); }); });

    if (const auto *boolean = window->component<StaticText>("stBoolean"))
        m_written = parseFunctions(boolean->caption());
    // The present cell follows the window's inputs.
    connect(&simulation, &Simulation::changed, this, reported([this] { followInputs(); }));

    m_export = new ExportItems(this, [this] {
        return ExportPicture{windowTitle(), size(), [this](QPainter &painter) { render(&painter); }};
    });
}

// The mark lives in the scene of the main window and is no child of this widget, so destroying the
// map would leave it behind in the drawing.
KarnaughMap::~KarnaughMap() { delete m_mark; }

void KarnaughMap::setOutput(const QString &output)
{
    // The kind of display is chosen by the number of inputs: a plain map if they fit, else a map
    // over the inputs with a switch if those are some but not all and fit themselves, else the
    // table of primes. The product of sums and hazard choices carry over from the previous output,
    // whereas drawn loops and the verdict do not.
    m_given = functionOf(m_netlist, output);
    const int n = m_given.size();
    int switched = 0;
    // A negative sw means that the input has no switch. In an entered-variable map the number of
    // switched inputs becomes m_mapped, and the code after this takes the first m_mapped inputs as
    // the axes.
    for (const netlist::Input &in : m_netlist.inputs)
        switched += in.sw >= 0 ? 1 : 0;
    if (n <= kMaxMapInputs) {
        m_kind = Kind::Map;
        m_mapped = n;
    } else if (switched > 0 && switched < n && switched <= kMaxMapInputs) {
        m_kind = Kind::Entered;
        m_mapped = switched;
    } else {
        m_kind = Kind::PrimeTable;
        m_mapped = 0;
    }
    m_student.clear();
    m_verdict.clear();
    const bool cares = !m_given.dontCares().empty();
    {
        // setChecked would otherwise run setDontCaresAsZero() through the toggled signal and
        // rebuild the map while its state is half changed; the one rebuild belongs at the end.
        const QSignalBlocker block(m_asZeroBox);
        m_asZeroBox->setChecked(false);
    }
    m_asZero = false;
    m_asZeroBox->setVisible(cares);
    {
        const QSignalBlocker block(m_drawBox);
        m_drawBox->setChecked(false);
    }
    // This must be reset before rebuild(), since nameTexts() hides the answer and showLoops()
    // picks the student's loops according to it.
    m_drawingLoops = false;
    m_grid->setDrawing(false);
    rebuild();
}

void KarnaughMap::setDontCaresAsZero(bool on)
{
    m_asZero = on;
    {
        const QSignalBlocker block(m_asZeroBox);
        m_asZeroBox->setChecked(on);
    }
    // A verdict was reached on the function as it stood, and this switch changes which cells count
    // as 0, so it no longer applies. The drawn loops themselves stay and can be checked again.
    m_verdict.clear();
    rebuild();
}

void KarnaughMap::setProductOfSums(bool on)
{
    m_pos = on;
    {
        const QSignalBlocker block(m_posBox);
        m_posBox->setChecked(on);
    }
    // The 1s and the 0s have separate lists of covers, possibly of different length, so an index
    // into one means nothing in the other.
    m_cover = 0;
    nameTexts();
    showLoops();
}

void KarnaughMap::setHazardsShown(bool on)
{
    m_hazardsShown = on;
    {
        const QSignalBlocker block(m_hazardBox);
        m_hazardBox->setChecked(on);
    }
    // nameTexts() has to precede showLoops(): it recomputes m_hazardList, from which showLoops()
    // draws the hazards' loops.
    nameTexts();
    showLoops();
}

// isVisible() is false as well while the map itself is hidden, so the text is then empty even if
// hazards were found.
QString KarnaughMap::hazardText() const { return m_hazards->isVisible() ? m_hazards->text() : QString(); }

void KarnaughMap::showCover(int cover)
{
    const auto &covers = m_pos ? m_zeroAnswer.covers : m_answer.covers;
    if (covers.empty())
        return;
    // Adding the size before the remainder takes care of -1. With 3 covers, -1 becomes 2 % 3 = 2,
    // the last one, and 3 becomes 6 % 3 = 0, the first.
    m_cover = (cover + int(covers.size())) % int(covers.size());
    nameTexts();
    showLoops();
}

void KarnaughMap::rebuild()
{
    // The order of the steps matters. The answers, the layout and the entered cells must exist
    // before fillGrid() reads them, and the hazard list that nameTexts() builds must be there
    // before showLoops(). The given function is kept apart in m_given so that turning the option
    // off restores the X cells.
    m_f = m_asZero ? dontCaresAsZero(m_given) : m_given;
    m_answer = solve(m_f);
    // A product of sums is found by looping the 0s, which are the 1s of the complement. Both
    // answers are computed at once, so switching between the forms needs no new solving.
    m_zeroAnswer = solve(complement(m_f));
    m_cover = 0;
    m_layout = karnaugh::layout(m_mapped);
    m_entered = m_kind == Kind::Entered ? enteredMap(m_f, m_mapped) : std::vector<EnteredCell>{};
    m_grid->setVisible(m_kind != Kind::PrimeTable);
    m_rowAxis->setVisible(m_kind != Kind::PrimeTable);
    m_columnAxis->setVisible(m_kind != Kind::PrimeTable);
    m_primeTable->setVisible(m_kind == Kind::PrimeTable);
    m_drawBox->setEnabled(m_kind == Kind::Map);
    if (m_kind == Kind::PrimeTable)
        fillPrimeTable();
    else
        fillGrid();
    nameTexts();
    followInputs();
    showLoops();
    adjustSize();
}

QString KarnaughMap::cellText(unsigned minterm) const
{
    // In an entered-variable map the argument is the code of the mapped inputs alone and the cell
    // holds an expression. In a plain map every input is mapped, so the same number indexes the
    // function's values directly.
    if (m_kind == Kind::Entered)
        return m_entered[minterm].text;
    switch (m_f.values[minterm]) {
    case Value::One: return QStringLiteral("1");
    case Value::Zero: return QStringLiteral("0");
    case Value::DontCare: break;
    }
    return QStringLiteral("X");
}

void KarnaughMap::fillGrid()
{
    m_grid->clear();
    m_grid->setRowCount(m_layout.rows());
    m_grid->setColumnCount(m_layout.columns());
    QStringList rows, columns;
    for (unsigned code : m_layout.rowCodes)
        rows << codeText(code, m_layout.rowInputs);
    for (unsigned code : m_layout.columnCodes)
        columns << codeText(code, m_layout.columnInputs);
    // A screen reader hears each heading with the inputs it stands for: "A₁A₀ = 01".
    QStringList mapped;
    for (int i = 0; i < m_mapped; ++i)
        mapped << lineName(m_f.inputs[i]);
    // The first rowInputs of the mapped inputs name the rows and the rest name the columns, in the
    // same order as in the layout's codes. nameTexts() splits them in the same way for the axis
    // labels.
    const QString rowNames = mapped.mid(0, m_layout.rowInputs).join(QString());
    const QString columnNames = mapped.mid(m_layout.rowInputs).join(QString());
    for (int r = 0; r < rows.size(); ++r) {
        auto *item = new QTableWidgetItem(rows[r]);
        item->setData(Qt::AccessibleTextRole,
                      rowNames.isEmpty() ? rows[r] : rowNames + QStringLiteral(" = ") + rows[r]);
        m_grid->setVerticalHeaderItem(r, item);
    }
    for (int c = 0; c < columns.size(); ++c) {
        auto *item = new QTableWidgetItem(columns[c]);
        item->setData(Qt::AccessibleTextRole, columnNames + QStringLiteral(" = ") + columns[c]);
        m_grid->setHorizontalHeaderItem(c, item);
    }
    for (int r = 0; r < m_layout.rows(); ++r)
        for (int c = 0; c < m_layout.columns(); ++c) {
            const unsigned m = m_layout.minterm(r, c);
            auto *item = new QTableWidgetItem(cellText(m));
            item->setData(Qt::UserRole, QString::number(m));
            item->setTextAlignment(Qt::AlignCenter);
            m_grid->setItem(r, c, item);
        }
    // The keyboard needs a current cell from the start, as Space in drawing mode marks the current
    // one and does nothing without it.
    m_grid->setCurrentCell(0, 0);
    // With scroll bars turned off the size must come out exactly: four columns take 4 x 60 = 240
    // pixels beside the vertical header, and the 2 more leave room for the frame.
    m_grid->setFixedSize(m_grid->verticalHeader()->sizeHint().width() + kCellSize * m_layout.columns() + 2,
                         m_grid->horizontalHeader()->sizeHint().height() + kCellSize * m_layout.rows() + 2);
}

void KarnaughMap::fillPrimeTable()
{
    const std::vector<bool> &essential = m_answer.essential;
    m_primeTable->setHorizontalHeaderLabels({tr("Prime implicant"), tr("Covers minterms"), tr("Essential")});
    m_primeTable->setRowCount(int(m_answer.primes.size()));
    // The column lists just the 1s a prime covers. A prime may take in don't-care rows too, but
    // those need no covering and are left out of the list.
    const std::vector<unsigned> ones = m_f.ones();
    for (size_t p = 0; p < m_answer.primes.size(); ++p) {
        std::vector<unsigned> covered;
        for (unsigned m : ones)
            if (m_answer.primes[p].covers(m))
                covered.push_back(m);
        m_primeTable->setItem(int(p), 0, new QTableWidgetItem(productText(m_answer.primes[p], m_f.inputs)));
        m_primeTable->setItem(int(p), 1, new QTableWidgetItem(joined(covered)));
        // Setting an item replaces and deletes the one before it, so the table can be filled again
        // after a change of language. The essential flags run parallel to the primes, index for
        // index.
        m_primeTable->setItem(int(p), 2, new QTableWidgetItem(essential[p] ? tr("yes") : tr("no")));
    }
    m_primeTable->resizeColumnsToContents();
    m_primeTable->resizeRowsToContents();
}

std::vector<Implicant> KarnaughMap::shownTerms() const
{
    const Answer &a = m_pos ? m_zeroAnswer : m_answer;
    std::vector<Implicant> terms;
    // With no cover in the answer the list stays empty instead of reading past the end. A cover
    // holds indices into the primes of the same answer, so the two must not be mixed between the
    // 1s and the 0s.
    if (m_cover < int(a.covers.size()))
        for (int p : a.covers[size_t(m_cover)])
            terms.push_back(a.primes[size_t(p)]);
    return terms;
}

void KarnaughMap::showLoops()
{
    std::vector<KarnaughGrid::Loop> loops;
    m_loopNames.clear();
    const auto cellsOf = [this](const std::vector<unsigned> &minterms) {
        std::vector<std::pair<int, int>> cells;
        cells.reserve(minterms.size());
        for (unsigned m : minterms)
            cells.push_back(m_layout.cell(m));
        return cells;
    };
    if (m_drawingLoops) {
        for (size_t i = 0; i < m_student.size(); ++i) {
            loops.push_back({cellsOf(m_student[i]), kLoopColors[i % kLoopColors.size()], true});
            m_loopNames << tr("loop %1").arg(i + 1);
        }
    } else if (m_kind != Kind::PrimeTable) {
        // The mapped inputs are the high bits of a minterm, and rest counts the low ones that have
        // no axis. On a plain map rest is 0 and the terms are used unchanged.
        const int rest = m_f.size() - m_mapped;
        for (const Implicant &t : shownTerms()) {
            // On an entered-variable map a term's loop is the cells its mapped inputs select.
            std::vector<unsigned> minterms;
            for (unsigned c = 0; c < (1U << m_mapped); ++c) {
                // Shifting drops the unmapped inputs. With six inputs of which four are mapped, a
                // care mask of 110001 becomes 1100, so the term selects the four cells that agree
                // in the first two inputs; its condition on the last input shows in the name
                // alone.
                const Implicant mapped{t.value >> rest, t.care >> rest};
                if (mapped.covers(c))
                    minterms.push_back(c);
            }
            loops.push_back({cellsOf(minterms), kLoopColors[loops.size() % kLoopColors.size()], false});
            m_loopNames << (m_pos ? productOfSumsText({t}, m_f.inputs) : productText(t, m_f.inputs));
        }
        // The hazards' loops must come after the terms, as the hover handler in the constructor
        // tells the two apart by index. They are left out for a product of sums, because they are
        // built from the drawing's terms for the 1s.
        if (m_hazardsShown && !m_pos)
            for (const Hazard &h : m_hazardList) {
                std::vector<unsigned> minterms;
                for (unsigned c = 0; c < (1U << m_mapped); ++c)
                    if (Implicant{h.consensus.value >> rest, h.consensus.care >> rest}.covers(c))
                        minterms.push_back(c);
                loops.push_back({cellsOf(minterms), kMarkColor, true});
                m_loopNames << productText(h.consensus, m_f.inputs);
            }
    }
    // The new loops must be in the grid before refreshCells(), which names for every cell the
    // loops it lies in by matching them with m_loopNames.
    m_grid->setLoops(std::move(loops));
    refreshCells();
}

void KarnaughMap::followInputs()
{
    const netlist::InputLevels &levels = m_simulation.inputs();
    // The first input ends up as the most significant bit: levels 1, 0, 1 give 1, then 2, then 5.
    unsigned m = 0;
    for (bool level : levels)
        m = (m << 1) | (level ? 1U : 0U);
    m_present = m;
    if (m_kind != Kind::PrimeTable) {
        // The low bits of inputs without an axis are dropped to find the cell. With five inputs of
        // which four are mapped, minterm 22 (10110) lies in cell 11 (1011).
        const auto [r, c] = m_layout.cell(m >> (m_f.size() - m_mapped));
        m_grid->setPresent(r, c);
    }
    refreshCells();
}

QString KarnaughMap::describeCell(unsigned cell) const
{
    QStringList inputs;
    for (int i = 0; i < m_mapped; ++i)
        inputs << QStringLiteral("%1 = %2").arg(lineName(m_f.inputs[i])).arg((cell >> (m_mapped - 1 - i)) & 1U);
    QString text = tr("%1: %2, minterm %3").arg(inputs.join(QStringLiteral(", ")), cellText(cell)).arg(cell);
    QStringList in;
    const std::vector<KarnaughGrid::Loop> &loops = m_grid->loops();
    const std::pair<int, int> at = m_layout.cell(cell);
    // Names and loops belong together by index, but they are not replaced in the same instant, so
    // both lengths are checked. After a rebuild nameTexts() may still describe the old loops; the
    // refresh at the end of showLoops() puts that right.
    for (size_t i = 0; i < loops.size() && i < size_t(m_loopNames.size()); ++i)
        if (std::find(loops[i].cells.begin(), loops[i].cells.end(), at) != loops[i].cells.end())
            in << m_loopNames[qsizetype(i)];
    if (!in.isEmpty())
        text += tr(", in %1").arg(in.join(QStringLiteral(", ")));
    if (m_grid->present() == at)
        text += tr(", the present inputs");
    return text;
}

void KarnaughMap::refreshCells()
{
    if (m_kind == Kind::PrimeTable)
        return;
    // The text holds everything the painting shows (value, loops, present inputs), so this must
    // run after a change to any of them. Screen readers and the tooltip get the same sentence.
    for (int r = 0; r < m_grid->rowCount(); ++r)
        for (int c = 0; c < m_grid->columnCount(); ++c)
            if (QTableWidgetItem *item = m_grid->item(r, c)) {
                const QString text = describeCell(m_layout.minterm(r, c));
                item->setData(Qt::AccessibleTextRole, text);
                item->setToolTip(text);
            }
}

void KarnaughMap::nameTexts()
{
    // Besides the texts this decides which widgets show, and it refills m_hazardList. It therefore
    // needs a solved function, and it runs again after a change of form, cover, mode or language.
    const QString output = lineName(m_f.output);
    setWindowTitle(tr("Karnaugh map of %1").arg(output));
    m_title->setText(windowTitle());
    m_grid->setAccessibleName(windowTitle());
    m_primeTable->setAccessibleName(windowTitle());
    QStringList mapped;
    for (int i = 0; i < m_mapped; ++i)
        mapped << lineName(m_f.inputs[i]);
    switch (m_kind) {
    case Kind::Map:
        m_order->setText(tr("The small number in each cell is its minterm, the row of the truth table with %1 the most "
                            "significant input.")
                             .arg(lineName(m_f.inputs.value(0)))
                         + (m_given.dontCares().empty()
                                ? QString()
                                : QLatin1Char(' ') + tr("X: a row the truth table does not list.")));
        break;
    case Kind::Entered:
        m_order->setText(tr("An entered-variable map of %1: each cell holds what %2 is there, as a function of %3.")
                             .arg(mapped.join(QString()), output, [&] {
                                 QStringList rest;
                                 for (qsizetype i = m_mapped; i < m_f.inputs.size(); ++i)
                                     rest << lineName(m_f.inputs[i]);
                                 return rest.join(QStringLiteral(", "));
                             }()));
        break;
    case Kind::PrimeTable:
        m_order->setText(
            tr("%1 inputs are too many for a map: the prime implicants, found by Quine–McCluskey.").arg(m_f.size()));
        break;
    }
    m_rowAxis->setText(mapped.mid(0, m_layout.rowInputs).join(QString()));
    m_columnAxis->setText(mapped.mid(m_layout.rowInputs).join(QString()));
    m_asZeroBox->setText(tr("Take the rows not listed as 0"));
    m_posBox->setText(tr("Product of sums (loop the 0s)"));
    m_previous->setText(tr("Previous"));
    m_next->setText(tr("Next"));
    m_drawBox->setText(tr("Draw the loops"));
    m_check->setText(tr("Check"));
    m_clear->setText(tr("Clear loops"));
    m_primesHeading->setText(m_pos ? tr("Prime implicants of the 0s:") : tr("Prime implicants:"));

    const Answer &a = m_pos ? m_zeroAnswer : m_answer;
    const std::vector<Implicant> terms = shownTerms();
    // The terms of the 0s are turned into sums by productOfSumsText(), so the same shownTerms()
    // serves both forms.
    const QString form = m_pos ? productOfSumsText(terms, m_f.inputs) : karnaugh::sumText(terms, m_f.inputs);
    const int count = int(a.covers.size());
    if (m_pos)
        m_sum->setText(count > 1 ? tr("Minimal product of sums %1 of %2: %3").arg(m_cover + 1).arg(count).arg(form)
                                 : tr("Minimal product of sums: %1").arg(form));
    else
        m_sum->setText(count > 1 ? tr("Minimal sum of products %1 of %2: %3").arg(m_cover + 1).arg(count).arg(form)
                                 : tr("Minimal sum of products: %1").arg(form));
    // The buttons have a use only where several covers are equally minimal. Their visibility is
    // settled once more below, where drawing mode hides them as well.
    m_previous->setVisible(count > 1);
    m_next->setVisible(count > 1);

    m_terms->clear();
    // The primes must be listed in their own order and without gaps, because the list's handlers
    // pass the row to hoverTerm() as the prime's index.
    for (size_t p = 0; p < a.primes.size(); ++p) {
        const QString term =
            m_pos ? productOfSumsText({a.primes[p]}, m_f.inputs) : productText(a.primes[p], m_f.inputs);
        m_terms->addItem(a.essential[p] ? tr("%1 (essential)").arg(term) : term);
    }
    const int rowHeight = m_terms->count() > 0 ? m_terms->sizeHintForRow(0) : 20;
    // The list grows with its content up to six rows and scrolls beyond that: nine terms get the
    // height of six, and an empty list keeps the height of one.
    m_terms->setFixedHeight(std::min(6 * rowHeight, std::max(1, m_terms->count()) * rowHeight)
                            + 2 * m_terms->frameWidth() + 2);

    // The formula the window shows, parsed into m_written by the constructor, is compared with the
    // function. Hazards are looked for only if that formula was found and agrees, since
    // neighbouring 1s say nothing about a drawing that computes something else.
    const DrawingCheck drawn = checkDrawing(m_f, m_answer, m_written);
    if (!drawn.found)
        m_drawing->clear();
    else if (!drawn.agrees)
        m_drawing->setText(tr("The drawing uses %1, which differs from the map at minterms %2.")
                               .arg(drawn.drawn, joined(drawn.differs)));
    else if (drawn.minimal)
        m_drawing->setText(tr("The drawing uses %1, which is minimal.").arg(drawn.drawn));
    else
        m_drawing->setText(tr("The drawing uses %1; a minimal sum is %2.")
                               .arg(drawn.drawn, karnaugh::sumText(shownTerms(), m_f.inputs)));
    // The drawing's static hazards: neighbouring 1s that no one of its terms covers.
    m_hazardList = drawn.found && drawn.agrees ? staticHazards(m_f, drawn.terms) : std::vector<Hazard>{};
    QStringList hazards;
    for (const Hazard &h : m_hazardList)
        hazards << tr("Static-1 hazard while %1 changes: %2 and %3 are neighbours that no loop joins; %4 would remove "
                      "it.")
                       .arg(lineName(m_f.inputs[h.input]), productText(h.first, m_f.inputs),
                            productText(h.second, m_f.inputs), productText(h.consensus, m_f.inputs));
    m_hazardBox->setText(tr("Show the static hazards of the drawing"));
    m_hazards->setText(hazards.join(QLatin1Char('\n')));
    // The hazards concern the drawing's sum of products, so they are offered neither for a product
    // of sums nor while the student draws, when their terms would give the answer away.
    m_hazardBox->setVisible(!m_hazardList.empty() && !m_drawingLoops && !m_pos);
    m_hazards->setVisible(!m_hazardList.empty() && !m_drawingLoops && !m_pos && m_hazardsShown);
    // While the student draws, the answer stays out of sight.
    for (QWidget *w : std::initializer_list<QWidget *>{m_sum, m_drawing, m_terms, m_primesHeading, m_posBox})
        w->setVisible(!m_drawingLoops);
    m_previous->setVisible(!m_drawingLoops && count > 1);
    m_next->setVisible(!m_drawingLoops && count > 1);
    m_check->setVisible(m_drawingLoops);
    m_clear->setVisible(m_drawingLoops);
    m_drawBox->setVisible(m_kind == Kind::Map);
    m_verdictLabel->setVisible(m_drawingLoops);
    // The label explains how to draw until there is a verdict, and again after clearLoops() has
    // emptied it.
    m_verdictLabel->setText(m_verdict.isEmpty() ? tr("Drag over cells, or press Space on each cell and Enter to close "
                                                     "the loop; Delete takes back the last loop.")
                                                : m_verdict);
    refreshCells();
    adjustSize();
}

QString KarnaughMap::sumText() const { return m_sum->text(); }
QString KarnaughMap::drawingText() const { return m_drawing->text(); }
QString KarnaughMap::verdictText() const { return m_verdict; }

QStringList KarnaughMap::termTexts() const
{
    QStringList out;
    for (int i = 0; i < m_terms->count(); ++i)
        out << m_terms->item(i)->text();
    return out;
}

void KarnaughMap::setDrawingLoops(bool on)
{
    // Drawing needs cells that stand for one minterm each, so the request is refused for the other
    // kinds, and the box is set back to what was really chosen. Loops drawn earlier are kept and
    // show again when the mode is turned back on.
    m_drawingLoops = on && m_kind == Kind::Map;
    {
        const QSignalBlocker block(m_drawBox);
        m_drawBox->setChecked(m_drawingLoops);
    }
    // The check judges loops of 1s, so the product of sums must be off. m_drawingLoops is already
    // set at this point, so the refresh inside that call does not show the answer for a moment.
    if (m_drawingLoops && m_pos)
        setProductOfSums(false);
    m_grid->setDrawing(m_drawingLoops);
    // A mark left on a gate would point out one of the terms the student is to find.
    hoverTerm(-1);
    nameTexts();
    showLoops();
    if (m_drawingLoops)
        m_grid->setFocus();
}

void KarnaughMap::addLoop(const std::vector<unsigned> &minterms)
{
    // The cells are taken as they come, rectangular or not; mistakes are explained later by
    // check(), which numbers the loops in this order starting from 1.
    m_student.push_back(minterms);
    showLoops();
}

void KarnaughMap::clearLoops()
{
    m_student.clear();
    m_verdict.clear();
    m_grid->clearPending();
    nameTexts();
    showLoops();
}

QString KarnaughMap::check()
{
    // The loops are judged against m_f, so it makes a difference whether unlisted rows are taken
    // as 0: a loop over such a row is then holding a 0.
    const LoopsVerdict v = checkLoops(m_f, m_answer, m_student);
    QStringList lines;
    for (size_t i = 0; i < v.loops.size(); ++i) {
        const LoopVerdict &loop = v.loops[i];
        const QString n = QString::number(i + 1), term = productText(loop.cube, m_f.inputs);
        switch (loop.kind) {
        case LoopVerdict::NotRectangle: lines << tr("Loop %1 is not a rectangle of 1, 2, 4 or 8 cells.").arg(n); break;
        case LoopVerdict::HoldsZero: lines << tr("Loop %1 holds a 0 (minterm %2).").arg(n, joined(loop.zeros)); break;
        case LoopVerdict::NoOne: lines << tr("Loop %1 holds no 1.").arg(n); break;
        case LoopVerdict::NotPrime:
            lines << tr("Loop %1, %2, is not prime: it can grow to %3.")
                         .arg(n, term, loop.grow ? productText(*loop.grow, m_f.inputs) : QString());
            break;
        case LoopVerdict::Redundant:
            lines << tr("Loop %1, %2, is redundant: its cells are covered by the others.").arg(n, term);
            break;
        case LoopVerdict::Good:
            lines << (loop.essential ? tr("Loop %1, %2, is an essential prime implicant.").arg(n, term)
                                     : tr("Loop %1, %2, is a prime implicant.").arg(n, term));
            break;
        }
    }
    // The lines about single loops are followed by one on the whole: nothing drawn, 1s still
    // uncovered, minimal, or complete but larger than need be. They are tested in that order, so
    // minimality comes up only once nothing is left uncovered.
    if (m_student.empty())
        lines << tr("No loop drawn yet.");
    else if (!v.uncovered.empty())
        lines << tr("Not covered yet: the 1s of minterms %1.").arg(joined(v.uncovered));
    else if (v.minimal)
        lines << tr("The loops cover every 1 and are minimal.");
    else
        lines << tr("The loops cover every 1 but are not minimal; a minimal sum is %1.")
                     .arg(karnaugh::sumText(
                         [&] {
                             std::vector<Implicant> t;
                             for (int p : m_answer.covers.front())
                                 t.push_back(m_answer.primes[size_t(p)]);
                             return t;
                         }(),
                         m_f.inputs));
    m_lastMinimal = v.minimal;
    // The verdict is kept in a member because nameTexts() writes the label anew each time it runs
    // and would otherwise bring back the instructions.
    m_verdict = lines.join(QLatin1Char('\n'));
    m_verdictLabel->setText(m_verdict);
    adjustSize();
    m_announcer->say(lines.join(QLatin1Char(' ')));
    return m_verdict;
}

void KarnaughMap::findGates()
{
    // The search evaluates the whole netlist 2 to the n times, which makes it too slow for every
    // hover. It is done at the first need and kept, and as it covers all gates it also serves
    // after a change of output.
    if (m_gatesFound)
        return;
    m_gatesFound = true;
    const int n = int(m_netlist.inputs.size());
    std::vector<std::vector<unsigned>> ones(m_netlist.gates.size());
    for (unsigned m = 0; m < (1U << n); ++m) {
        netlist::InputLevels levels(size_t(n), false);
        for (int i = 0; i < n; ++i)
            levels[size_t(i)] = (m >> (n - 1 - i)) & 1U;
        const netlist::Levels l = netlist::evaluate(m_netlist, levels);
        for (size_t g = 0; g < m_netlist.gates.size(); ++g)
            if (m_netlist.gates[g].output >= 0 && l.of(m_netlist, m_netlist.gates[g].output) == 1)
                ones[g].push_back(m);
    }
    // A gate is kept if its 1s form a single cube, which makes it a product of inputs whatever its
    // type or place in the circuit; other gates can never match a prime.
    for (size_t g = 0; g < ones.size(); ++g)
        if (const auto cube = cubeOf(ones[g], n))
            m_gateTerms.emplace_back(int(g), *cube);
}

QRectF KarnaughMap::markedGate() const { return m_mark ? m_mark->gate() : QRectF(); }

void KarnaughMap::hoverTerm(int prime)
{
    // The old mark goes first in any case, so calling this with -1 is the way to clear it.
    // Deleting a graphics item also takes it out of its scene.
    delete m_mark;
    // Primes and gate terms are bit masks over the inputs and can be compared only if both count
    // the same ones, so a function that has fewer inputs than the netlist gets no mark.
    if (prime < 0 || prime >= int(m_answer.primes.size()) || m_f.inputs.size() != qsizetype(m_netlist.inputs.size()))
        return;
    findGates();
    const Implicant term = m_answer.primes[size_t(prime)];
    for (const auto &[g, product] : m_gateTerms) {
        if (!(product == term))
            continue;
        const netlist::Gate &gate = m_netlist.gates[size_t(g)];
        // The wires to highlight are found by net: those of the gate's output and inputs. A wire
        // on one of these nets is marked over its full length, also where it leads on to other
        // gates, but supply rails are left out, as they run across the drawing.
        std::set<int> nets{m_netlist.net[size_t(gate.output)]};
        for (int pin : gate.inputs)
            nets.insert(m_netlist.net[size_t(pin)]);
        std::vector<QRectF> wires;
        for (size_t w = 0; w < m_netlist.drawing.wires.size(); ++w)
            if (nets.contains(m_netlist.net[w]) && !m_netlist.drawing.wires[w].rail)
                wires.push_back(m_netlist.drawing.wires[w].rect);
        m_mark = new KarnaughMark(m_netlist.drawing.gates[size_t(gate.drawing)].rect, std::move(wires));
        m_mark->setObjectName(QStringLiteral("karnaughMark"));
        m_mark->setZValue(10);
        m_window->view()->scene()->addItem(m_mark);
        // The search ends at the first gate that computes the term, so there is never more than
        // one mark even if the circuit forms the product twice.
        return;
    }
}

void KarnaughMap::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Closing by the title bar, by the menu item or from code all end in a hide event, so the mark
    // is removed here and the signal lets KarnaughView uncheck its item.
    hoverTerm(-1);
    emit hidden();
}

void KarnaughMap::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The event can arrive before an output has been set, when there is no solved function for
    // nameTexts() to describe. The table of primes is filled again because its headings and its
    // yes and no are translated too.
    if (event->type() == QEvent::LanguageChange && !m_f.values.empty())
        runReported([this] {
            nameTexts();
            if (m_kind == Kind::PrimeTable)
                fillPrimeTable();
        });
}

void KarnaughMap::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    // The actions belong to m_export; the menu shows them without owning them, so they outlive
    // this local menu.
    for (QAction *a : m_export->actions())
        menu.addAction(a);
    menu.exec(event->globalPos());
}

KarnaughView::KarnaughView(Form *window, SimulationSource simulation)
    : QObject(window), m_window(window), m_source(std::move(simulation))
{
    m_mapAction = std::make_unique<QAction>();
    m_mapAction->setObjectName(QStringLiteral("mViewKarnaugh"));
    m_mapAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    m_mapAction->setCheckable(true);
    // Adding the action to the window makes its shortcut work there whether or not a menu shows
    // it.
    window->addAction(mapAction());
    nameItems();
    // The checked state is what opens and closes the map. Elsewhere the item is set under a
    // QSignalBlocker when it merely follows the map, so this handler does not run in a circle.
    connect(mapAction(), &QAction::toggled, this, reported([this] {
                if (m_mapAction->isChecked())
                    open(m_output);
                else
                    close();
            }));
    window->installEventFilter(this);
}

KarnaughView::~KarnaughView() { delete m_map; }

void KarnaughView::nameItems()
{
    m_mapAction->setText(tr("Karnaugh map"));
    // The constructor calls this before menuItems() has made the submenu, hence the test.
    if (m_outputMenu)
        m_outputMenu->setTitle(tr("Output to map"));
}

std::vector<ToolItem> KarnaughView::menuItems(QMenu *menu)
{
    m_outputMenu = new QMenu(tr("Output to map"), menu);
    m_outputMenu->setObjectName(QStringLiteral("mViewKarnaughOutput"));
    m_outputMenu->menuAction()->setObjectName(QStringLiteral("mViewKarnaughOutput"));
    m_outputMenu->setEnabled(m_allowed);
    m_outputGroup = new QActionGroup(m_outputMenu);
    for (const QString &name : outputsOf(m_source().netlist())) {
        QAction *a = m_outputMenu->addAction(lineName(name));
        a->setCheckable(true);
        a->setObjectName(QStringLiteral("mViewKarnaughOutput") + name);
        m_outputGroup->addAction(a);
        // The connection is to triggered and not to toggled, because the handler below sets the
        // check marks by code each time the menu opens, and that must not open a map.
        connect(a, &QAction::triggered, this, reported([this, name] { open(name); }));
    }
    connect(menu, &QMenu::aboutToShow, this, [this] {
        const QString shown = m_map && m_map->isVisible() ? m_map->output() : QString();
        // The marks are worked out from the object names whenever the menu is about to show, so
        // they are right however the map was opened or closed. With no visible map nothing is
        // checked.
        for (QAction *a : m_outputGroup->actions())
            a->setChecked(!shown.isEmpty() && a->objectName() == QStringLiteral("mViewKarnaughOutput") + shown);
    });
    return {{70, mapAction()}, {80, m_outputMenu->menuAction()}};
}

void KarnaughView::setAllowed(bool allowed)
{
    m_allowed = allowed;
    mapAction()->setEnabled(allowed);
    if (m_outputMenu)
        m_outputMenu->setEnabled(allowed);
    // A map already open is closed too, and open() refuses until this is allowed again.
    if (!allowed)
        close();
}

QString KarnaughView::drawableOutput() const
{
    // A plain map on screen takes precedence, so its output is the one used. Otherwise the first
    // output with few enough inputs is taken, and an empty string means that there is none.
    if (m_map && m_map->isVisible() && m_map->kind() == KarnaughMap::Kind::Map)
        return m_map->output();
    const netlist::Netlist &n = m_source().netlist();
    for (const QString &name : outputsOf(n))
        if (functionOf(n, name).size() <= kMaxMapInputs)
            return name;
    return {};
}

void KarnaughView::open(const QString &output)
{
    if (!m_allowed)
        return;
    const Simulation &simulation = m_source();
    const netlist::Netlist &n = simulation.netlist();
    QString name = output;
    const QStringList outputs = outputsOf(n);
    // An empty or unknown name, as on the first use of the shortcut, falls back to the first
    // output; a circuit without outputs opens nothing.
    if (!outputs.contains(name))
        name = outputs.value(0);
    if (name.isEmpty())
        return;
    m_output = name;
    if (!m_map) {
        m_map = new KarnaughMap(m_window, simulation, m_window);
        // Closed by its title bar as by the item: the item follows, the drawing's mark goes.
        connect(m_map, &KarnaughMap::hidden, this, [this] {
            const QSignalBlocker block(mapAction());
            mapAction()->setChecked(false);
        });
        // Ctrl+K closes it from the map as well.
        m_map->addAction(mapAction());
    }
    // An output already shown is not set again, since setOutput() would throw away the loops the
    // student has drawn.
    if (m_map->output() != name || m_map->function().values.empty())
        m_map->setOutput(name);
    {
        const QSignalBlocker block(mapAction());
        mapAction()->setChecked(true);
    }
    // Visibility is noted before show(), so that a map already open stays where the user moved it.
    // Placing comes after show() because the size of the window's frame is not known before.
    const bool placed = m_map->isVisible();
    m_map->show();
    if (!placed)
        place();
    m_map->raise();
    m_map->activateWindow();
}

void KarnaughView::close()
{
    // Hiding instead of deleting keeps the drawn loops and the chosen options for the next time.
    // The item is unchecked through the map's hidden signal.
    if (m_map)
        m_map->hide();
}

QRect KarnaughView::schematic() const
{
    // The panel that holds the supply rail holds the schematic.
    const netlist::Netlist &n = m_source().netlist();
    // A negative rail means that the drawing has none. Without a panel around it the whole window
    // counts as the schematic, which keeps the map off all of it.
    for (const netlist::Drawing::Panel &p : n.drawing.panels)
        if (n.rail >= 0 && p.rect.contains(n.drawing.wires[size_t(n.rail)].rect.center()))
            return QRect(m_window->view()->viewport()->mapToGlobal(p.rect.topLeft().toPoint()), p.rect.size().toSize());
    return m_window->frameGeometry();
}

void KarnaughView::place()
{
    // Beside the window where the screen has room; else at the screen's edge, over the window's
    // table and texts at most, never over its schematic.
    const QRect frame = m_window->frameGeometry();
    const QRect screen = m_window->screen() ? m_window->screen()->availableGeometry() : frame;
    const QSize size = m_map->frameGeometry().size();
    // QRect::right() is the last column inside, hence the +1 here and below. On a screen 1920 wide
    // with the window from 900 to 1199, a map 400 wide goes to 1200 and ends at 1600; one 800 wide
    // would end at 2000 and goes to 900 - 800 = 100 on the left.
    int x = frame.right() + 1;
    if (x + size.width() > screen.right() + 1) {
        if (frame.left() - size.width() >= screen.left())
            x = frame.left() - size.width();
        else
            x = std::max(screen.right() + 1 - size.width(), schematic().right() + 1);
    }
    // The map lines up with the window's top and moves up if it would pass the bottom of the
    // screen. The outer max has the last word, so a map taller than the screen keeps its title bar
    // in reach.
    m_map->move(x, std::max(screen.top(), std::min(frame.top(), screen.bottom() + 1 - size.height())));
}

bool KarnaughView::eventFilter(QObject *watched, QEvent *event)
{
    // The map is a window of its own, so it is closed explicitly along with the main one. The
    // event is passed on and not consumed.
    if (watched == m_window && event->type() == QEvent::Hide)
        close();
    return QObject::eventFilter(watched, event);
}
