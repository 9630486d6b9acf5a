// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/signalview.h"
#include "common/readout.h"
#include "platform/errorreport.h"
#include "platform/form.h"
#include "platform/sceneview.h"
#include "platform/shape.h"
#include <QAccessible>
#include <QAction>
#include <QGraphicsScene>
#include <QHelpEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QToolTip>
#include <cmath>

namespace {

// Lays the state of the simulation over a circuit window: wires, dots and contacts on high nets
// change colour, and a band marks the present row of the truth table. The shared view settings
// pass through follow() to show(), which builds the lists and the band at first need; from then on
// each change of the simulation runs refresh(). showInstant() puts given levels in place of the
// simulation's until it is handed an empty list. Whatever reads m_sim needs build() to have run,
// which the m_levels and m_row checks ensure.
constexpr double kHoverReach = 3.0;

// A wire's level in words: "Y₃: High".
QString levelText(const QString &signal, bool on)
{
    return (on ? SignalView::tr("%1: High") : SignalView::tr("%1: Low")).arg(signal);
}

} // namespace

// The band behind the present row; it also tells a screen reader which row is marked.
class RowBand : public Part
{
public:
    // A pale panel over the table's own, under its cells.
    RowBand() { setPartKind(PartKind::Panel); }
    void setText(const QString &text) { m_text = text; }
    void setMarked(bool marked)
    {
        if (m_marked != marked) {
            m_marked = marked;
            update();
        }
    }
    QString accessibleText() const override { return m_text; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        // An unmarked band paints nothing but stays a visible item, so its text can still be
        // found.
        if (m_marked)
            painter->fillRect(boundingRect(), toQColor(kRowBandColor));
    }

private:
    QString m_text;
    bool m_marked = false;
};

SignalView::SignalView(Form *window, SimulationSource simulation)
    : QObject(window), m_window(window), m_source(std::move(simulation))
{
    m_levelsAction = std::make_unique<QAction>();
    m_levelsAction->setObjectName(QStringLiteral("mViewSignalLevels"));
    m_levelsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    m_rowAction = std::make_unique<QAction>();
    m_rowAction->setObjectName(QStringLiteral("mViewTruthRow"));
    m_rowAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    nameActions();
    ViewSettings &settings = ViewSettings::instance();
    for (QAction *a : {levelsAction(), rowAction()}) {
        a->setCheckable(true);
        window->addAction(a);
    }
    // The setting is written before tell() speaks, because tell() words its message from m_levels,
    // m_row and the band, which are brought up to date through ViewSettings::changed and follow().
    connect(levelsAction(), &QAction::toggled, this, reported([this] {
                ViewSettings::instance().setLevelsShown(m_levelsAction->isChecked());
                tell(true);
            }));
    connect(rowAction(), &QAction::toggled, this, reported([this] {
                ViewSettings::instance().setRowMarked(m_rowAction->isChecked());
                tell(false);
            }));
    connect(&settings, &ViewSettings::changed, this, reported([this] { follow(); }));
    // Two filters are needed: the Show event comes to the window, the tooltip request to the
    // view's viewport.
    window->installEventFilter(this);
    window->view()->viewport()->installEventFilter(this);
    follow();
}

SignalView::~SignalView() = default;

void SignalView::nameActions()
{
    m_levelsAction->setText(tr("Show signal levels on wires"));
    m_rowAction->setText(tr("Mark the present row of the truth table"));
}

void SignalView::follow()
{
    const ViewSettings &settings = ViewSettings::instance();
    for (auto [action, on] :
         {std::pair{levelsAction(), settings.levelsShown()}, std::pair{rowAction(), settings.rowMarked()}}) {
        // Without the block, setChecked() would fire toggled, which writes the setting again and
        // announces a change the user did not make here.
        const QSignalBlocker block(action);
        action->setChecked(on);
    }
    // A hidden window catches up when it is shown.
    if (m_window->isVisible())
        show(settings.levelsShown() && !m_paused, settings.rowMarked());
}

// Pausing takes the levels off the wires but leaves the setting and the check mark alone, so
// ending the pause brings back what the user had chosen. The row's mark is not affected.
void SignalView::setPaused(bool paused)
{
    if (m_paused == paused)
        return;
    m_paused = paused;
    levelsAction()->setEnabled(!paused);
    follow();
}

void SignalView::setOutputsHidden(bool hidden)
{
    // Hidden outputs alter only the words of the band, so the wires need no repainting.
    m_outputsHidden = hidden;
    moveBand();
}

void SignalView::tell(bool levels)
{
    // A shortcut changes nothing a screen reader is looking at: it is told what changed.
    QString text;
    if (levels)
        text = m_levels ? tr("Signal levels shown.") : tr("Signal levels hidden.");
    else if (m_row && m_band)
        text = m_band->accessibleText() + QLatin1Char('.');
    else
        text = tr("Truth table: no row marked.");
    m_window->view()->announce(text);
}

std::vector<ToolItem> SignalView::menuItems(QMenu *) { return {{20, levelsAction()}, {30, rowAction()}}; }

const Part *SignalView::band() const { return m_band; }

// Runs once, at the first need. It records each shape's present colour as the one to go back to,
// so it must come before any recolouring; a second run could take the high colour for a wire's
// own.
void SignalView::build()
{
    if (m_built)
        return;
    m_built = true;
    Simulation &sim = m_source();
    m_sim = &sim;
    const netlist::Netlist &n = sim.netlist();
    const netlist::Drawing &d = n.drawing;

    // What is recoloured, with the net each belongs to: a dot takes the net of a wire it joins.
    for (size_t w = 0; w < d.wires.size(); ++w)
        m_painted.push_back({d.wires[w].shape, d.wires[w].shape->brushColor(), n.net[w], false});
    // The margin of 1.5 lets a dot just off a wire's edge still count: a wire starting at x = 10
    // takes centres from 8.5. The first wire that fits gives the net, so a dot is listed once; a
    // dot that meets no wire is left out and keeps its colour.
    for (const netlist::Disc &dot : d.dots)
        for (size_t w = 0; w < d.wires.size(); ++w)
            if (d.wires[w].rect.adjusted(-1.5, -1.5, 1.5, 1.5).contains(dot.centre())) {
                m_painted.push_back({dot.shape, dot.shape->brushColor(), n.net[w], true});
                break;
            }
    // The index i runs over all nodes and picks the net, while the node's own index picks the
    // contact in the drawing; the two must not be swapped.
    for (size_t i = 0; i < n.nodes.size(); ++i)
        if (n.nodes[i].kind == netlist::Node::Contact) {
            Shape *s = d.contacts[size_t(n.nodes[i].index)].shape;
            m_painted.push_back({s, s->brushColor(), n.net[i], true});
        }

    const netlist::TruthTable &table = sim.table();
    // A drawing without a truth table gets no band, so m_band stays null and its users check for
    // that.
    if (!table.columns.empty()) {
        m_band = new RowBand;
        m_band->setObjectName(QStringLiteral("truthTableRow"));
        m_band->setVisible(false);
        // The scene owns the band from here on.
        m_window->view()->scene()->addItem(m_band);
        // Over the table's panel, under its texts.
        if (table.firstPart)
            m_band->stackBefore(table.firstPart);
        m_window->view()->addAccessiblePart(m_band);
        if (QAccessible::isActive()) {
            QAccessibleEvent created(m_band.data(), QAccessible::ObjectCreated);
            QAccessible::updateAccessibility(&created);
        }
    }

    // Connected only now, so a window that has never shown levels, a row or an instant does no
    // work when its inputs change.
    connect(&sim, &Simulation::changed, this, &SignalView::refresh);
}

void SignalView::show(bool levels, bool row)
{
    if (levels == m_levels && row == m_row)
        return;
    // Turning both off never builds anything; refresh() then returns at once if nothing was built.
    if (levels || row)
        build();
    m_levels = levels;
    m_row = row;
    refresh();
}

void SignalView::refresh()
{
    if (!m_built)
        return;
    recolour();
    moveBand();
}

// Takes one entry per net, indexed by net number and not checked for length. An empty list goes
// back to the simulation's levels, and does nothing if no instant was shown. The band stays where
// it is.
void SignalView::showInstant(std::vector<signed char> levels)
{
    if (levels.empty() && m_instant.empty())
        return;
    // Needed even with the levels switched off, as the shapes to colour are gathered there.
    build();
    m_instant = std::move(levels);
    recolour();
}

void SignalView::recolour()
{
    for (const Painted &p : m_painted) {
        // An instant overrides m_levels: with {1, 0}, net 0 is painted high and net 1 in its own
        // colour whether or not levels are switched on. Any entry other than 1 counts as not high.
        const bool high = m_instant.empty() ? m_levels && m_sim->netHigh(p.net) : m_instant[size_t(p.net)] == 1;
        p.shape->setBrushColor(high ? kHighColor : p.color);
    }
}

// Places the band, composes its text and reports a change to a screen reader. It does nothing
// without a band.
void SignalView::moveBand()
{
    if (!m_band)
        return;
    m_band->setVisible(m_row);
    if (!m_row) {
        // Forgetting the row makes the next marking count as a change, so it is reported even if
        // the same row comes back.
        m_marked = -1;
        return;
    }
    const netlist::TruthTable &table = m_sim->table();
    const std::map<QString, bool> &inputs = m_sim->namedInputs();
    const int marked = m_sim->presentRow();
    const QRectF panel = table.panel;
    QString text;
    if (marked >= 0) {
        const netlist::TruthTable::Row &row = table.rows[size_t(marked)];
        const QRectF r = row.rect;
        // Keeps 3 units inside the panel at each side and reaches 4 beyond the row above and
        // below: a row at top 100 with height 16 gives a band at 96 with height 24.
        m_band->setGeometry(
            QRect(int(panel.left()) + 3, int(r.top()) - 4, int(panel.width()) - 6, int(r.height()) + 8));
        QStringList cells;
        for (size_t c = 0; c < table.columns.size(); ++c) {
            // A level as it stands; a cell that names a data line names it as the window writes it.
            const bool hidden = m_outputsHidden && !inputs.contains(table.columns[c].name);
            const QString cell = hidden ? QStringLiteral("?") : row.cells.at(c);
            // Plain levels skip shown(), which would turn "1" into "₁"; a cell such as "D2" does
            // become "D₂".
            const bool level = cell == QLatin1String("0") || cell == QLatin1String("1") || cell == QLatin1String("X");
            cells << Readout::shown(table.columns[c].name) + QStringLiteral(" = ")
                         + (level ? cell : Readout::shown(cell));
        }
        // Rows are counted from 0 in the table and from 1 in speech.
        text = tr("Truth table, row %1 of %2 marked: %3")
                   .arg(marked + 1)
                   .arg(table.rows.size())
                   .arg(cells.join(QStringLiteral(", ")));
    } else {
        // Nothing to draw; the part still stands over the rows for a screen reader to find.
        const QRectF r = table.rows.empty() ? panel : table.rows.front().rect.united(table.rows.back().rect);
        m_band->setGeometry(
            QRect(int(panel.left()) + 3, int(r.top()) - 4, int(panel.width()) - 6, int(r.height()) + 8));
        text = tr("Truth table: no row marked, no row fits the present inputs");
    }
    m_band->setMarked(marked >= 0);
    // Compared before the old row and text are overwritten below. The text counts as well, since
    // hiding the outputs alters it while the row stays the same.
    const bool changed = marked != m_marked || text != m_band->accessibleText();
    m_marked = marked;
    m_band->setText(text);
    if (changed && QAccessible::isActive()) {
        // Sent after setText(), so a reader that asks for the name in answer gets the new one.
        QAccessibleEvent name(m_band.data(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&name);
    }
}

// Follows the simulation, not an instant set by showInstant(), and is empty while the levels are
// off.
std::vector<QString> SignalView::highNets() const
{
    std::vector<QString> nets;
    if (!m_levels)
        return nets;
    for (int i = 0; i < m_sim->netlist().netCount; ++i)
        if (m_sim->netHigh(i))
            nets.push_back(m_sim->netName(i));
    return nets;
}

// nullopt means either that nothing is shown or that no net has this name. Either flag being set
// implies that build() has run, so m_sim is valid past the check.
std::optional<bool> SignalView::levelOf(const QString &name) const
{
    if (!m_levels && !m_row)
        return std::nullopt;
    for (int i = 0; i < m_sim->netlist().netCount; ++i)
        if (m_sim->netName(i) == name)
            return m_sim->netHigh(i);
    return std::nullopt;
}

std::vector<std::pair<const Shape *, bool>> SignalView::ledLevels() const
{
    std::vector<std::pair<const Shape *, bool>> leds;
    if (m_levels || m_row)
        for (size_t l = 0; l < m_sim->drawing().leds.size(); ++l)
            leds.push_back({m_sim->drawing().leds[l].shape, m_sim->ledHigh(int(l))});
    return leds;
}

// Reads m_sim without a check, so build() must have run before; levelAt() makes sure of it by
// testing m_levels first.
int SignalView::netAt(QPointF scenePos) const { return netlist::netAt(m_sim->netlist(), scenePos, netlist::kReach); }

QString SignalView::levelAt(QPointF scenePos) const
{
    if (!m_levels)
        return {};
    const int net = netAt(scenePos);
    if (net < 0)
        return {};
    return levelText(Readout::shown(m_sim->netName(net)), m_sim->netHigh(net));
}

bool SignalView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched == m_window) {
        runReported([this] {
            show(ViewSettings::instance().levelsShown() && !m_paused, ViewSettings::instance().rowMarked());
        });
        // The event is only observed; false lets the window go on handling it.
        return false;
    }
    if (event->type() != QEvent::ToolTip || !m_levels || watched != m_window->view()->viewport())
        return QObject::eventFilter(watched, event);
    auto *help = static_cast<QHelpEvent *>(event);
    const SceneView *view = m_window->view();
    // A switch, an LED or a gate says more about itself than its wires do.
    if (view->toolTipPartAt(help->pos()))
        return false;
    // The help event's position is in viewport coordinates, which is what mapToScene() takes.
    const QString text = levelAt(view->mapToScene(help->pos()));
    if (text.isEmpty())
        return false;
    // The one-pixel area makes the tip vanish as soon as the pointer moves on, so a wire's level
    // does not linger over another wire.
    QToolTip::showText(help->globalPos(), text, view->viewport(), QRect(help->pos(), QSize(1, 1)));
    return true;
}
