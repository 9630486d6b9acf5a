// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/timingdiagram.h"
#include "common/signalview.h"
#include "platform/colors.h"
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// A column is one gate delay wide; a row holds a waveform between its High and Low levels.
constexpr int kColumn = 52, kRow = 30, kNames = 64, kHeader = 26, kPad = 8;

// The pale band of a glitch, the present step's stripe, and the waveform in the High colour.
QColor glitchColor() { return toQColor(kRowBandColor); }
QColor cursorColor() { return QColor(0xE8, 0xEE, 0xF8); }

// One cell of a waveform: its level as a horizontal line, an edge on the left where the level
// before it was another. The same for the window and for every picture given out.
void paintCell(QPainter &p, const QRectF &r, int before, int level, bool glitch, bool present)
{
    // Painting order matters: the step's stripe goes down first, the glitch band over it, the line
    // last. The band stops 3 px short of the top and bottom, so the stripe still shows there when
    // a cell has both.
    if (present)
        p.fillRect(r, cursorColor());
    if (glitch)
        p.fillRect(r.adjusted(0, 3, 0, -3), glitchColor());
    // In a cell 30 px high with its top at 0, High runs at y = 6 and Low at y = 24.
    const qreal high = r.top() + 6, low = r.bottom() - 6;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(level ? toQColor(kHighColor) : QColor(Qt::black), 2));
    const qreal y = level ? high : low;
    p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    // A negative `before` means there is no earlier level to compare with, so no edge is drawn.
    if (before >= 0 && before != level)
        p.drawLine(QPointF(r.left(), high), QPointF(r.left(), low));
    p.restore();
}

} // namespace

void TimingModel::setRun(const propagation::Circuit *circuit, const propagation::Run *run)
{
    // Everything between the begin and end of the reset changes the table's shape, so views drop
    // their old indexes. Both pointers are borrowed: glitched() and headerData() read through them
    // later, so the circuit and the run must live until the next setRun(). A null run leaves an
    // empty table.
    beginResetModel();
    m_circuit = circuit;
    m_run = run;
    m_nets.clear();
    m_levels.clear();
    if (run && circuit) {
        m_nets = run->changing();
        // Starts one instant before the toggle. With settled = 3 it stores five entries, for t =
        // -1 to 3, of which columnCount() shows four.
        for (int t = -1; t <= run->settled; ++t)
            m_levels.push_back(run->at(t));
    }
    m_step = 0;
    endResetModel();
}

void TimingModel::setStep(int step)
{
    m_step = step;
    // data() has nothing for BackgroundRole; the signal serves to make views repaint, since the
    // stripe is drawn by the delegate from step(). Without columns there is no last cell to name.
    if (columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
}

int TimingModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_nets.size()); }
int TimingModel::columnCount(const QModelIndex &parent) const
{
    // One less than the stored instants, as the first is the state before the toggle. Without a
    // run the list is empty and the subtraction would give -1, hence the test.
    return parent.isValid() || !m_run ? 0 : int(m_levels.size()) - 1;
}

// The shift by one lets column -1 reach the state before the toggle at index 0. Nothing is
// range-checked: the row must exist and the column lie between -1 and columnCount() - 1.
int TimingModel::level(int row, int column) const { return m_levels[size_t(column) + 1][size_t(m_nets[size_t(row)])]; }

bool TimingModel::glitched(int row, int column) const
{
    const int net = m_nets[size_t(row)];
    // A glitch names outputs, not nets, so each is looked up in the circuit and compared with the
    // row's net. A negative `other` means no second output is involved. The span is half open:
    // from = 2 and to = 4 shade columns 2 and 3.
    for (const propagation::Glitch &g : m_run->glitches) {
        const bool at = m_circuit->outputs[size_t(g.output)].net == net
                        || (g.other >= 0 && m_circuit->outputs[size_t(g.other)].net == net);
        if (at && column >= g.from && column < g.to)
            return true;
    }
    return false;
}

QVariant TimingModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return level(index.row(), index.column()) ? QStringLiteral("1") : QStringLiteral("0");
    return {};
}

QVariant TimingModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || !m_run)
        return {};
    if (orientation == Qt::Horizontal)
        return QStringLiteral("t = %1").arg(section);
    // A row number is not a net number: it goes through m_nets first, then to the circuit's names.
    return propagation::shownName(m_circuit->names[size_t(m_nets[size_t(section)])]);
}

// Draws each cell as its stretch of waveform; the text stays for those who read the table.
class WaveDelegate : public QStyledItemDelegate
{
public:
    explicit WaveDelegate(const TimingModel *model, QObject *parent) : QStyledItemDelegate(parent), m_model(model) {}
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const int r = index.row(), c = index.column();
        // For column 0 this asks for level(r, -1), so a line that changes at the toggle itself
        // gets its edge at t = 0.
        paintCell(*painter, option.rect, m_model->level(r, c - 1), m_model->level(r, c), m_model->glitched(r, c),
                  c == m_model->step());
        // The base class's paint() is not called, so the focus frame has to be drawn here or
        // keyboard users would not see the current cell.
        if (option.state & QStyle::State_HasFocus) {
            painter->save();
            painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
            painter->drawRect(QRectF(option.rect).adjusted(1.5, 1.5, -1.5, -1.5));
            painter->restore();
        }
    }

private:
    const TimingModel *m_model;
};

TimingDiagram::TimingDiagram(QWidget *window, const std::vector<QAction *> &stepping, QAction *saveTiming)
    : QWidget(window, Qt::Tool)
{
    setObjectName(QStringLiteral("timingDiagram"));
    // The keyboard stays in the circuit window, where the user toggles and steps.
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("timingTable"));
    m_table->setModel(&m_model);
    m_table->setItemDelegate(new WaveDelegate(&m_model, m_table));
    m_table->setShowGrid(false);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setDefaultSectionSize(kColumn);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(kRow);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setMinimumWidth(kNames);
    m_notes = new QLabel(this);
    m_notes->setObjectName(QStringLiteral("timingNotes"));
    m_notes->setTextFormat(Qt::PlainText);
    m_notes->setWordWrap(true);
    m_notes->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_notes->setFocusPolicy(Qt::StrongFocus);

    auto *buttons = new QHBoxLayout;
    for (QAction *action : stepping) {
        auto *button = new QPushButton(this);
        // Swaps the action's leading letter for "bt": "mPropagationX" gives "btPropagationX".
        button->setObjectName(QStringLiteral("bt") + action->objectName().mid(1));
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        buttons->addWidget(button);
        // relabel() pairs buttons with actions by position, so both lists must grow in the same
        // order.
        m_buttons.push_back(button);
        addAction(action);
    }
    buttons->addStretch();
    auto *save = new QPushButton(this);
    save->setObjectName(QStringLiteral("btPropagationSave"));
    connect(save, &QPushButton::clicked, saveTiming, &QAction::trigger);
    buttons->addWidget(save);
    m_buttons.push_back(save);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_notes);
    layout->addLayout(buttons);

    // The stepping items, then the picture's and the dump, on the diagram's context menu too.
    auto *separator = new QAction(this);
    separator->setSeparator(true);
    addAction(separator);
    // Made between the separator and the dump because the menu follows the order in which actions
    // are added. It gets a function instead of a finished picture, so the run and step are read
    // when that function is called.
    m_export = new ExportItems(this, [this] { return picture(); });
    addAction(saveTiming);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    for (auto *stepButton : m_buttons)
        stepButton->setFocusPolicy(Qt::StrongFocus);
    // Comes after the buttons and actions are in place: the buttons were made without text and
    // take it from here.
    relabel();
    resize(520, 320);
}

TimingDiagram::~TimingDiagram() = default;

void TimingDiagram::relabel()
{
    // Picks the actions by name prefix, which leaves out the separator and any item named
    // otherwise. The n-th one found labels the n-th button; the shorter list ends the pairing.
    std::vector<QAction *> stepping;
    for (QAction *a : actions())
        if (!a->isSeparator() && a->objectName().startsWith(QLatin1String("mPropagation")))
            stepping.push_back(a);
    for (size_t k = 0; k < m_buttons.size() && k < stepping.size(); ++k)
        m_buttons[k]->setText(stepping[k]->text());
    // The window's title in the present language, once the window has set it again.
    if (parentWidget())
        m_circuitName = parentWidget()->windowTitle();
    setWindowTitle(m_circuitName.isEmpty() ? tr("Timing diagram") : tr("Timing diagram: %1").arg(m_circuitName));
    m_table->setAccessibleName(tr("Timing diagram"));
    m_notes->setText(notes());
}

void TimingDiagram::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        relabel();
    QWidget::changeEvent(event);
}

void TimingDiagram::setRun(const propagation::Circuit *circuit, const propagation::Run *run, const QString &circuitName)
{
    m_circuit = circuit;
    m_run = run;
    m_circuitName = circuitName;
    // The model and the members must hold the new run before relabel(), which rewrites the notes
    // from them, and before the size is worked out from the model's rows and columns.
    m_model.setRun(circuit, run);
    relabel();
    // Wide enough for every instant, up to the screen's width.
    const int width = kNames + kColumn * std::max(1, m_model.columnCount()) + 3 * kPad + 4;
    // Four columns and three rows give 64 + 208 + 24 + 4 = 300 by 26 + 90 + 4 = 120 px. An empty
    // table keeps room for one cell; beyond 900 by 600 the minimum stops growing and the table
    // scrolls.
    const int height = kHeader + kRow * std::max(1, m_model.rowCount()) + 4;
    m_table->setMinimumSize(std::min(width, 900), std::min(height, 600));
    adjustSize();
}

void TimingDiagram::setStep(int step)
{
    m_model.setStep(step);
    // Making the step's cell in the first row current also scrolls its column into view in a long
    // run.
    if (m_model.rowCount() > 0)
        m_table->setCurrentIndex(m_model.index(0, step));
    m_table->viewport()->update();
}

QString TimingDiagram::notes() const
{
    // A negative input means nothing has been toggled yet, so there are no glitches or settling
    // time to report.
    if (!m_run || m_run->input < 0)
        return tr("Toggle a switch or a data line: the change is shown at t = 0, and each step is one gate delay.");
    QStringList lines;
    for (const propagation::Glitch &g : m_run->glitches)
        lines << propagation::describe(*m_circuit, g);
    if (m_run->glitches.empty())
        lines << tr("No glitch.");
    lines << propagation::settledText(m_run->settled);
    return lines.join(QLatin1Char('\n'));
}

void TimingDiagram::placeBeside(const QWidget *window)
{
    // QRect::right() is the last pixel inside, hence the + 1 terms. Example: a screen 0 to 1919
    // wide, a window from 300 to 1299 and a diagram 700 wide. On the right it would end at 2000,
    // on the left it would start at -400, so it goes to 1920 - 700 = 1220.
    const QRect frame = window->frameGeometry();
    const QScreen *screen = window->screen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1600, 1000);
    const QSize size = frameGeometry().size();
    // Right of the window, else left of it, else at the screen's right edge, over the window's
    // texts on the right and clear of its schematic on the left.
    QPoint at(frame.right() + 1, frame.top());
    if (at.x() + size.width() > room.right() + 1)
        at.setX(frame.left() - size.width() >= room.left() ? frame.left() - size.width()
                                                           : room.right() + 1 - size.width());
    move(at);
}

ExportPicture TimingDiagram::picture() const
{
    const int rows = m_model.rowCount(), columns = m_model.columnCount();
    const QString notes = this->notes();
    const int noteLines = int(notes.count(QLatin1Char('\n'))) + 1;
    // Four columns, three rows and two lines of notes make 16 + 64 + 208 = 288 by 16 + 26 + 90 + 8
    // + 36 = 176 px.
    const QSize size(kPad * 2 + kNames + kColumn * std::max(1, columns),
                     kPad * 2 + kHeader + kRow * rows + kPad + 18 * noteLines);
    const TimingModel *model = &m_model;
    // The counts, notes and size are copied now, but levels, names and step are read from the
    // model while painting. The diagram must therefore still exist then, with the same run set.
    return {tr("Timing diagram"), size, [model, rows, columns, notes, size](QPainter &p) {
                p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
                QFont font = QApplication::font();
                // A size in pixels keeps the text in step with the fixed cell sizes and the 18 px
                // allowed per line of notes, whatever the resolution of the target.
                font.setPixelSize(13);
                p.setFont(font);
                p.setPen(Qt::black);
                for (int c = 0; c < columns; ++c)
                    p.drawText(QRectF(kPad + kNames + c * kColumn, kPad, kColumn, kHeader), Qt::AlignCenter,
                               model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
                for (int r = 0; r < rows; ++r) {
                    const qreal y = kPad + kHeader + r * kRow;
                    p.setPen(Qt::black);
                    p.drawText(QRectF(kPad, y, kNames - 6, kRow), Qt::AlignVCenter | Qt::AlignRight,
                               model->headerData(r, Qt::Vertical, Qt::DisplayRole).toString());
                    // The present step is passed on as in the window, so its stripe appears in the
                    // picture too.
                    for (int c = 0; c < columns; ++c)
                        paintCell(p, QRectF(kPad + kNames + c * kColumn, y, kColumn, kRow), model->level(r, c - 1),
                                  model->level(r, c), model->glitched(r, c), c == model->step());
                }
                p.setPen(Qt::black);
                p.drawText(QRectF(kPad, kPad * 2 + kHeader + kRow * rows, size.width() - 2 * kPad, 18.0 * 8),
                           Qt::AlignLeft | Qt::AlignTop, notes);
            }};
}
