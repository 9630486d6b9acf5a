// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/exercise.h"
#include "common/signalview.h"
#include "common/statusline.h"
#include "platform/errorreport.h"
#include "platform/form.h"
#include "platform/sceneview.h"
#include "platform/shape.h"
#include "platform/statictext.h"
#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <random>

// What lies over an output LED during an exercise: a neutral disc with "?" or the predicted
// digit, or the LED's own look at the level the faulty circuit gives.
class Cover : public Part
{
public:
    explicit Cover(const Shape *led) : m_led(led), m_pen(std::max(1, led->penWidth()))
    {
        // A pixel beyond the LED, so that no edge of it shows through the cover's.
        setGeometry(led->geometry().adjusted(-1, -1, 1, 1));
        setZValue(led->zValue());
        // A press goes through to the LED, which takes it as it takes any press.
        setAcceptedMouseButtons(Qt::NoButton);
        setObjectName(led->objectName() + QStringLiteral("Cover"));
    }
    // -1: "?"; 0 or 1: a prediction.
    void setPrediction(int p)
    {
        m_level = false;
        m_prediction = p;
        update();
    }
    void setLevel(bool high)
    {
        if (m_level && m_high == high)
            return;
        m_level = true;
        m_high = high;
        update();
    }
    bool showsLevel() const { return m_level; }
    bool high() const { return m_high; }

    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        p->setBrush(Qt::white);
        p->drawEllipse(boundingRect());
        const qreal inset = 1 + m_pen / 2.0;
        const QRectF r = boundingRect().adjusted(inset, inset, -inset, -inset);
        if (m_level) {
            // The LED as the faulty circuit would light it, in the colour it has now.
            p->setPen(QPen(Qt::black, m_pen));
            p->setBrush(QBrush(toQColor(m_led->brushColor()), m_high ? Qt::SolidPattern : Qt::DiagCrossPattern));
            p->drawEllipse(r);
            p->restore();
            return;
        }
        p->setPen(QPen(Qt::black, m_pen));
        p->setBrush(toQColor(kCoverColor));
        p->drawEllipse(r);
        QFont f = p->font();
        f.setPixelSize(int(height() * 0.5));
        f.setBold(true);
        p->setFont(f);
        p->drawText(r, Qt::AlignCenter, m_prediction < 0 ? QStringLiteral("?") : QString::number(m_prediction));
        p->restore();
    }

private:
    const Shape *m_led;
    int m_pen;
    int m_prediction = -1;
    bool m_level = false, m_high = false;
};

// A mark of an answer: a tick in a solid ring when right, a cross in a dashed ring when wrong,
// drawn as lines so that shape tells it, not colour alone.
class Mark : public Part
{
public:
    // The badge sits at the ring's upper right, or its upper left (`badgeLeft`) where the right
    // would leave the drawing, as beside a table's last column.
    Mark(const QRect &around, bool right, const Part *of, bool badgeLeft = false)
        : m_right(right), m_badgeLeft(badgeLeft), m_of(of)
    {
        const int d = std::max(around.width(), around.height()) + 8;
        m_ring = QRectF(kBadge, kBadge, d, d);
        setGeometry(QRect(around.center().x() - d / 2 - kBadge, around.center().y() - d / 2 - kBadge, d + 2 * kBadge,
                          d + 2 * kBadge));
        setAcceptedMouseButtons(Qt::NoButton);
        setZValue(2);
        setObjectName(of->objectName() + (right ? QStringLiteral("Right") : QStringLiteral("Wrong")));
    }
    bool right() const { return m_right; }
    const Part *of() const { return m_of; }

    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setBrush(Qt::NoBrush);
        p->setPen(QPen(Qt::black, 2, m_right ? Qt::SolidLine : Qt::DashLine));
        p->drawEllipse(m_ring);
        // The sign sits on a white badge on the ring.
        const qreal side = m_badgeLeft ? -1 : 1;
        const QPointF c = m_ring.center() + QPointF(side * m_ring.width() / 2 * 0.7071, -m_ring.height() / 2 * 0.7071);
        const qreal r = kBadge - 1;
        p->setPen(QPen(Qt::black, 1.5));
        p->setBrush(Qt::white);
        p->drawEllipse(c, r, r);
        p->setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const qreal s = r * 0.55;
        if (m_right) {
            const QPointF tick[] = {c + QPointF(-s, 0), c + QPointF(-s / 3, s * 0.8), c + QPointF(s, -s * 0.7)};
            p->drawPolyline(tick, 3);
        } else {
            p->drawLine(c + QPointF(-s, -s), c + QPointF(s, s));
            p->drawLine(c + QPointF(-s, s), c + QPointF(s, -s));
        }
        p->restore();
    }

private:
    static constexpr int kBadge = 9;
    bool m_right, m_badgeLeft;
    const Part *m_of;
    QRectF m_ring;
};

// The faulty net shown: a dashed line around each of its wires, dots and contacts.
class NetOutline : public Part
{
public:
    explicit NetOutline(const std::vector<QRectF> &pieces)
    {
        QRectF all;
        for (const QRectF &r : pieces)
            all = all.united(r.adjusted(-4, -4, 4, 4));
        setGeometry(all.toAlignedRect());
        for (const QRectF &r : pieces)
            m_path.addRect(r.adjusted(-4, -4, 4, 4).translated(-pos()));
        m_path = m_path.simplified();
        setAcceptedMouseButtons(Qt::NoButton);
        setZValue(2);
        setObjectName(QStringLiteral("faultOutline"));
    }
    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        p->save();
        p->setPen(QPen(toQColor(kOutlineColor), 2, Qt::DashLine));
        p->setBrush(Qt::NoBrush);
        p->drawPath(m_path);
        p->restore();
    }

private:
    QPainterPath m_path;
};

std::vector<netlist::Stuck> faultCandidates(const netlist::Netlist &n, const std::vector<QString> &names,
                                            const std::vector<int> &outputs)
{
    const size_t k = n.inputs.size();
    const size_t patterns = size_t(1) << std::min<size_t>(k, 8);
    auto levelsOf = [&](size_t pattern) {
        netlist::InputLevels in(k);
        for (size_t i = 0; i < k; ++i)
            in[i] = (pattern >> i) & 1;
        return in;
    };
    std::vector<std::vector<int>> sound;
    for (size_t p = 0; p < patterns; ++p) {
        const netlist::Levels lv = netlist::evaluate(n, levelsOf(p));
        std::vector<int> out;
        out.reserve(outputs.size());
        for (int net : outputs)
            out.push_back(lv.ofNet(net));
        sound.push_back(std::move(out));
    }
    const int railNet = n.rail >= 0 ? n.net[size_t(n.rail)] : -1;
    std::vector<netlist::Stuck> found;
    for (int net = 0; net < n.netCount; ++net) {
        if (net == railNet)
            continue;
        for (bool level : {false, true}) {
            bool differs = false;
            for (size_t p = 0; p < patterns && !differs; ++p) {
                const netlist::Levels lv = netlist::evaluate(n, levelsOf(p), {net, level});
                for (size_t o = 0; o < outputs.size() && !differs; ++o)
                    differs = lv.ofNet(outputs[o]) != sound[p][o];
            }
            if (differs)
                found.push_back({net, level});
        }
    }
    std::stable_sort(found.begin(), found.end(), [&](const netlist::Stuck &a, const netlist::Stuck &b) {
        const QString &na = names[size_t(a.net)], &nb = names[size_t(b.net)];
        return na != nb ? na < nb : a.level < b.level;
    });
    return found;
}

int faultIndex(int number, int count)
{
    return count > 0 ? int(std::mt19937(std::mt19937::result_type(number))() % unsigned(count)) : -1;
}

Exercise::Exercise(const ExerciseWindow &window) : QObject(window.form), m_window(window.form), m_parts(window)
{
    buildMenu();
    m_window->installEventFilter(this);
}

Exercise::~Exercise() = default;

QAction *Exercise::action(Kind kind) const
{
    const auto it = m_actions.find(kind);
    return it == m_actions.end() ? nullptr : it->second;
}

void Exercise::buildMenu()
{
    m_menu = new QMenu(m_window);
    m_menu->setObjectName(QStringLiteral("mExercise"));
    m_group = new QActionGroup(this);
    m_group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (auto [kind, name] : {std::pair{Predict, "mExercisePredict"}, std::pair{Table, "mExerciseTable"},
                              std::pair{Fault, "mExerciseFault"}}) {
        QAction *a = m_menu->addAction(QString());
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(true);
        m_group->addAction(a);
        m_actions[kind] = a;
        connect(a, &QAction::triggered, this, reported([this, a, kind = kind] {
                    if (a->isChecked())
                        start(kind);
                    else
                        end();
                }));
    }
    m_menu->addSeparator();
    m_checkAction = m_menu->addAction(QString());
    m_checkAction->setObjectName(QStringLiteral("mExerciseCheck"));
    m_checkAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    m_checkAction->setShortcutContext(Qt::WindowShortcut);
    m_window->addAction(m_checkAction);
    connect(m_checkAction, &QAction::triggered, this, reported([this] { check(); }));
    m_newFault = m_menu->addAction(QString());
    m_newFault->setObjectName(QStringLiteral("mExerciseNewFault"));
    connect(m_newFault, &QAction::triggered, this,
            reported([this] { setFaultNumber(QRandomGenerator::global()->bounded(kFirstFault, kLastFault + 1)); }));
    m_faultNumber = m_menu->addAction(QString());
    m_faultNumber->setObjectName(QStringLiteral("mExerciseFaultNumber"));
    connect(m_faultNumber, &QAction::triggered, this, reported([this] { askFaultNumber(); }));
    m_nameMenu = m_menu->addMenu(QString());
    m_nameMenu->setObjectName(QStringLiteral("mExerciseNameLine"));
    m_showFault = m_menu->addAction(QString());
    m_showFault->setObjectName(QStringLiteral("mExerciseShowFault"));
    connect(m_showFault, &QAction::triggered, this, reported([this] { showFault(); }));
    for (QAction *a : {m_checkAction, m_newFault, m_faultNumber, m_nameMenu->menuAction(), m_showFault})
        a->setEnabled(false);
    nameItems();
}

std::vector<ToolItem> Exercise::menuItems(QMenu *) { return {{60, m_menu->menuAction()}}; }

void Exercise::nameItems()
{
    m_menu->setTitle(tr("Exercise"));
    action(Predict)->setText(tr("Predict the outputs"));
    action(Table)->setText(tr("Fill in the truth table"));
    action(Fault)->setText(tr("Find the fault"));
    m_checkAction->setText(tr("Check"));
    m_newFault->setText(tr("New fault"));
    m_faultNumber->setText(tr("Fault number\u2026"));
    m_nameMenu->setTitle(tr("Name the faulty line"));
    m_showFault->setText(tr("Show the fault"));
}

void Exercise::buildNetlist()
{
    if (m_built)
        return;
    m_built = true;
    m_sim = &m_parts.simulation();
    m_net = &m_sim->netlist();
    const netlist::Netlist &n = *m_net;
    m_outputs = m_sim->outputLeds();
    std::vector<QString> inputs;
    for (const netlist::Input &in : n.inputs)
        inputs.push_back(in.line);

    // The table's output cells, as the builder recorded the table.
    if (const TableParts *table = m_window->view()->table())
        for (int c = 0; c < table->columnCount(); ++c) {
            const QString heading = netlist::plainName(table->headings()[size_t(c)]->accessibleText());
            if (std::find(inputs.begin(), inputs.end(), heading) != inputs.end())
                continue;
            for (int r = 0; r < table->rowCount(); ++r)
                if (Part *cell = table->cellAt(r, c))
                    m_cells.push_back(cell);
        }
    std::stable_sort(m_cells.begin(), m_cells.end(),
                     [](const Part *a, const Part *b) { return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x(); });
    for (Part *cell : m_cells) {
        const auto *text = static_cast<StaticText *>(cell);
        m_designed[cell] = {text->caption(), text->font(), text->color()};
    }

    // A changed input starts a new round; in a fault hunt it changes what the covers show.
    connect(m_sim, &Simulation::changed, this, reported([this] { inputsChanged(); }));
    for (size_t i = 0; i < m_outputs.size(); ++i)
        connect(n.drawing.leds[size_t(m_outputs[i])].shape, &Shape::mouseDown, this, reported([this, l = m_outputs[i]] {
                    if (m_kind == Predict)
                        press(l);
                }));
    m_predictions.assign(n.drawing.leds.size(), -1);
}

const std::vector<netlist::Stuck> &Exercise::candidates()
{
    buildNetlist();
    if (!m_candidatesFound) {
        m_candidatesFound = true;
        m_candidates = faultCandidates(*m_net, m_sim->netNames(), m_sim->outputNets());
    }
    return m_candidates;
}

void Exercise::setStatus(const QString &text)
{
    m_status = text;
    m_parts.status->setText(text);
}

QString Exercise::tally(Kind kind) const
{
    const auto it = m_counts.find(kind);
    const auto [right, asked] = it == m_counts.end() ? std::pair{0, 0} : it->second;
    return tr("%1 of %2 right this run.").arg(right).arg(asked);
}

void Exercise::start(Kind kind)
{
    if (kind == m_kind)
        return;
    end();
    if (kind == None)
        return;
    buildNetlist();
    m_kind = kind;
    if (QAction *a = action(kind))
        a->setChecked(true);
    emit started(kind);
    SceneView *view = m_window->view();
    SignalView *sv = m_parts.signalView;
    m_parts.readout->setCovering(this);
    sv->setOutputsHidden(kind != Fault);

    if (kind == Predict || kind == Table) {
        if (!m_checkButton) {
            m_checkButton = m_window->addButton("btCheck", QT_TRANSLATE_NOOP("Design", "Check"), "btClose");
            connect(m_checkButton, &QPushButton::clicked, this, reported([this] { check(); }));
        }
        m_checkButton->show();
        m_checkAction->setEnabled(true);
    }
    // The output cells would give the answers away; in a fault hunt they tell the sound circuit.
    if (kind != Fault)
        coverCells();
    if (kind == Predict) {
        sv->setPaused(true);
        for (int l : m_outputs)
            m_net->drawing.leds[size_t(l)].shape->setTabStop(true);
        newRound();
        setStatus(tr("Predict the outputs: press each covered LED (1, then 0), then Check."));
    } else if (kind == Table) {
        m_window->view()->installEventFilter(this);
        for (Part *cell : m_cells)
            cell->setTabStop(true);
        setStatus(tr("Fill in the truth table: type 0, 1 or a data line in each output cell "
                     "(Space steps through them), then Check."));
    } else {
        view->viewport()->installEventFilter(this);
        for (QAction *a : {m_newFault, m_faultNumber, m_nameMenu->menuAction(), m_showFault})
            a->setEnabled(true);
        fillNameMenu();
        setFaultNumber(QRandomGenerator::global()->bounded(kFirstFault, kLastFault + 1));
    }
}

void Exercise::end()
{
    if (m_kind == None)
        return;
    const Kind was = m_kind;
    m_kind = None;
    for (QAction *a : m_group->actions())
        a->setChecked(false);
    clearMarks();
    for (Cover *c : m_covers)
        delete c;
    m_covers.clear();
    delete m_outline;
    if (m_cellsCovered) {
        m_cellsCovered = false;
        for (Part *cell : m_cells) {
            auto *text = static_cast<StaticText *>(cell);
            const Designed &d = m_designed[cell];
            text->setCaption(d.caption);
            text->setFont(d.font);
            text->setColor(d.color);
            cell->setTabStop(false);
        }
    }
    for (int l : m_outputs)
        m_net->drawing.leds[size_t(l)].shape->setTabStop(false);
    m_window->view()->removeEventFilter(this);
    m_window->view()->viewport()->removeEventFilter(this);
    m_window->view()->keepCurrentReachable();
    if (m_checkButton)
        m_checkButton->hide();
    for (QAction *a : {m_checkAction, m_newFault, m_faultNumber, m_nameMenu->menuAction(), m_showFault})
        a->setEnabled(false);
    SignalView *sv = m_parts.signalView;
    sv->setPaused(false);
    m_sim->setStuck({});
    sv->setOutputsHidden(false);
    m_parts.readout->setCovering(nullptr);
    m_pending.clear();
    m_status.clear();
    m_parts.status->clear();
    emit ended(was);
    for (int l : m_outputs)
        tellLed(l);
}

void Exercise::coverCells()
{
    m_cellsCovered = true;
    // Every "?" looks alike: a bold or coloured one would tell its level.
    const QColor color = m_cells.empty() ? QColor() : m_designed[m_cells.front()].color;
    for (Part *cell : m_cells) {
        auto *text = static_cast<StaticText *>(cell);
        QFont f = text->font();
        f.setBold(false);
        text->setFont(f);
        text->setColor(color);
        m_entries[cell].clear();
        showEntry(cell);
    }
}

void Exercise::clearMarks()
{
    for (Mark *m : m_marks)
        delete m;
    m_marks.clear();
}

void Exercise::newRound()
{
    clearMarks();
    m_checked = false;
    std::fill(m_predictions.begin(), m_predictions.end(), -1);
    if (m_covers.empty())
        for (int l : m_outputs) {
            auto *c = new Cover(m_net->drawing.leds[size_t(l)].shape);
            m_window->view()->scene()->addItem(c);
            m_covers.push_back(c);
        }
    for (Cover *c : m_covers) {
        c->setPrediction(-1);
        c->show();
    }
    for (int l : m_outputs)
        tellLed(l);
}

void Exercise::inputsChanged()
{
    if (m_kind == Predict) {
        const bool fresh = !m_checked && std::all_of(m_outputs.begin(), m_outputs.end(), [this](int l) {
            return m_predictions[size_t(l)] < 0;
        });
        newRound();
        if (!fresh)
            setStatus(tr("A new round: predict the outputs for these inputs, then Check."));
    } else if (m_kind == Fault) {
        refreshCovers();
    }
}

int Exercise::prediction(int led) const
{
    return led >= 0 && size_t(led) < m_predictions.size() ? m_predictions[size_t(led)] : -1;
}

int Exercise::ledOfPart(const Part *part) const
{
    for (int l : m_outputs)
        if (m_net->drawing.leds[size_t(l)].shape == part)
            return l;
    return -1;
}

void Exercise::press(int led)
{
    if (m_kind != Predict || m_checked)
        return;
    int &p = m_predictions[size_t(led)];
    p = p == 1 ? 0 : 1;
    const auto at = std::find(m_outputs.begin(), m_outputs.end(), led);
    m_covers[size_t(at - m_outputs.begin())]->setPrediction(p);
    tellLed(led);
}

void Exercise::tellLed(int led)
{
    if (!QAccessible::isActive())
        return;
    Shape *shape = m_net->drawing.leds[size_t(led)].shape;
    QAccessibleEvent name(shape, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
}

std::optional<QString> Exercise::ledState(const Part *led) const
{
    const int l = ledOfPart(led);
    if (l < 0)
        return std::nullopt;
    if (m_kind == Predict && !m_checked) {
        const int p = m_predictions[size_t(l)];
        return p < 0    ? Readout::tr("LED %1, hidden")
               : p == 1 ? Readout::tr("LED %1, hidden, predicted High")
                        : Readout::tr("LED %1, hidden, predicted Low");
    }
    if (m_kind == Fault && !m_covers.empty())
        return m_covers[size_t(std::find(m_outputs.begin(), m_outputs.end(), l) - m_outputs.begin())]->high()
                   ? Readout::tr("LED %1, lit")
                   : Readout::tr("LED %1, dark");
    return std::nullopt;
}

std::optional<bool> Exercise::ledOn(const Part *led) const
{
    const int l = ledOfPart(led);
    if (l < 0)
        return std::nullopt;
    if (m_kind == Predict && !m_checked)
        return m_predictions[size_t(l)] == 1;
    if (m_kind == Fault && !m_covers.empty())
        return m_covers[size_t(std::find(m_outputs.begin(), m_outputs.end(), l) - m_outputs.begin())]->high();
    return std::nullopt;
}

void Exercise::check()
{
    if (m_kind != Predict && m_kind != Table)
        return;
    clearMarks();
    int right = 0, asked = 0;
    auto mark = [&](const Part *part, bool ok) {
        auto *m = new Mark(part->geometry(), ok, part, m_kind == Table);
        m_window->view()->scene()->addItem(m);
        m_marks.push_back(m);
        right += ok;
        ++asked;
    };
    if (m_kind == Predict) {
        if (m_checked)
            return;
        m_checked = true;
        for (size_t i = 0; i < m_outputs.size(); ++i) {
            const Shape *led = m_net->drawing.leds[size_t(m_outputs[i])].shape;
            m_covers[i]->hide();
            mark(led, m_predictions[size_t(m_outputs[i])] == int(netlist::isLit(led)));
        }
        for (int l : m_outputs)
            tellLed(l);
    } else {
        for (Part *cell : m_cells)
            mark(cell, m_entries[cell] == netlist::plainName(m_designed[cell].caption));
    }
    auto &[total, all] = m_counts[m_kind];
    total += right;
    all += asked;
    // Two sentences: this check's count, then the run's.
    setStatus(tr("%1 of %2 right.").arg(right).arg(asked) + QLatin1Char(' ') + tally(m_kind));
}

std::vector<std::pair<const Part *, bool>> Exercise::marks() const
{
    std::vector<std::pair<const Part *, bool>> all;
    for (const Mark *m : m_marks)
        all.emplace_back(m->of(), m->right());
    return all;
}

const Part *Exercise::outline() const { return m_outline; }

// The table.

QString Exercise::entry(const Part *cell) const
{
    const auto it = m_entries.find(cell);
    return it == m_entries.end() ? QString() : it->second;
}

QStringList Exercise::choicesOf(const Part *cell) const
{
    // 0 and 1, then the data lines that the cell's column names.
    QStringList choices = {QStringLiteral("0"), QStringLiteral("1")};
    for (const Part *other : m_cells)
        if (std::abs(other->geometry().center().x() - cell->geometry().center().x()) < 10) {
            const QString v = netlist::plainName(m_designed.at(other).caption);
            if (!choices.contains(v))
                choices << v;
        }
    return choices;
}

void Exercise::showEntry(Part *cell)
{
    const QString &e = m_entries[cell];
    // A level stands as typed; a data line is written as the window writes it ("I₂").
    const bool level = e == QLatin1String("0") || e == QLatin1String("1");
    static_cast<StaticText *>(cell)->setCaption(e.isEmpty() ? QStringLiteral("?") : level ? e : Readout::shown(e));
}

bool Exercise::enter(Part *cell, const QString &value)
{
    if (m_kind != Table || !m_designed.contains(cell))
        return false;
    if (value == QLatin1String("X")) {
        setStatus(tr("X is not an output: for given inputs each output has one level."));
        return false;
    }
    if (!choicesOf(cell).contains(value)) {
        setStatus(tr("%1 is not one of this column's entries.").arg(Readout::shown(value)));
        return false;
    }
    m_entries[cell] = value;
    showEntry(cell);
    return true;
}

void Exercise::moveInTable(int dRow, int dColumn)
{
    SceneView *view = m_window->view();
    const Part *at = view->currentPart();
    const auto it = std::find(m_cells.begin(), m_cells.end(), at);
    if (it == m_cells.end())
        return;
    const QPoint c = at->geometry().center();
    Part *best = nullptr;
    int bestDistance = 0;
    for (Part *cell : m_cells) {
        const QPoint d = cell->geometry().center() - c;
        // Along the way asked, the nearest cell in that direction and in the same row or column.
        const bool ahead =
            dColumn ? (d.x() * dColumn > 0 && std::abs(d.y()) < 10) : (d.y() * dRow > 0 && std::abs(d.x()) < 10);
        const int distance = std::abs(d.x()) + std::abs(d.y());
        if (ahead && (!best || distance < bestDistance)) {
            best = cell;
            bestDistance = distance;
        }
    }
    if (best)
        view->setCurrentPart(best);
}

bool Exercise::tableKey(QKeyEvent *event)
{
    SceneView *view = m_window->view();
    Part *cell = view->currentPart();
    if (!cell || !m_designed.contains(cell) || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Left: moveInTable(0, -1); return true;
    case Qt::Key_Right: moveInTable(0, 1); return true;
    case Qt::Key_Up: moveInTable(-1, 0); return true;
    case Qt::Key_Down: moveInTable(1, 0); return true;
    case Qt::Key_Space: {
        if (event->isAutoRepeat())
            return true;
        const QStringList choices = choicesOf(cell);
        enter(cell, choices.value((choices.indexOf(m_entries[cell]) + 1) % int(choices.size())));
        m_pending.clear();
        return true;
    }
    default: break;
    }
    const QString typed = event->text().toUpper();
    if (typed.size() != 1)
        return false;
    const QChar ch = typed.front();
    if (!m_pending.isEmpty() && ch.isDigit()) {
        const QString value = m_pending + ch;
        m_pending.clear();
        enter(cell, value);
        return true;
    }
    m_pending.clear();
    if (ch == u'0' || ch == u'1' || ch == u'X') {
        enter(cell, QString(ch));
        return true;
    }
    if (ch.isLetter()) {
        const QStringList choices = choicesOf(cell);
        if (!choices.contains(QString(ch))
            && std::any_of(choices.begin(), choices.end(), [ch](const QString &c) { return c.startsWith(ch); }))
            m_pending = ch; // a digit follows
        else
            enter(cell, QString(ch));
        return true;
    }
    return false;
}

// The fault.

netlist::Stuck Exercise::fault() const
{
    const int i = faultIndex(m_number, int(m_candidates.size()));
    return m_kind == Fault && i >= 0 ? m_candidates[size_t(i)] : netlist::Stuck{};
}

QString Exercise::netName(int net) const
{
    return net >= 0 && net < int(m_sim->netNames().size()) ? Readout::shown(m_sim->netName(net)) : QString();
}

void Exercise::setFaultNumber(int number)
{
    if (m_kind != Fault || number < kFirstFault || number > kLastFault)
        return;
    candidates();
    m_number = number;
    m_solved = false;
    delete m_outline;
    if (m_covers.empty())
        for (int l : m_outputs) {
            auto *c = new Cover(m_net->drawing.leds[size_t(l)].shape);
            m_window->view()->scene()->addItem(c);
            m_covers.push_back(c);
        }
    m_sim->setStuck(fault());
    refreshCovers();
    setStatus(tr("Fault %1: a line is stuck. Click it, or name it from the menu.").arg(number));
}

void Exercise::refreshCovers()
{
    if (m_kind != Fault)
        return;
    for (size_t i = 0; i < m_outputs.size(); ++i) {
        const bool high = m_sim->ledHigh(m_outputs[i]);
        const bool changed = !m_covers[i]->showsLevel() || m_covers[i]->high() != high;
        m_covers[i]->setLevel(high);
        m_covers[i]->show();
        if (changed)
            tellLed(m_outputs[i]);
    }
}

void Exercise::askFaultNumber()
{
    bool ok = false;
    const int number = QInputDialog::getInt(m_window, tr("Fault number"),
                                            tr("Fault number (%1 to %2):").arg(kFirstFault).arg(kLastFault), m_number,
                                            kFirstFault, kLastFault, 1, &ok);
    if (ok)
        setFaultNumber(number);
}

void Exercise::fillNameMenu()
{
    if (!m_nameMenu->isEmpty())
        return;
    const int railNet = m_net->rail >= 0 ? m_net->net[size_t(m_net->rail)] : -1;
    std::vector<int> nets;
    for (int net = 0; net < m_net->netCount; ++net)
        if (net != railNet)
            nets.push_back(net);
    std::stable_sort(nets.begin(), nets.end(), [this](int a, int b) { return m_sim->netName(a) < m_sim->netName(b); });
    for (int net : nets)
        connect(m_nameMenu->addAction(netName(net)), &QAction::triggered, this, reported([this, net] { name(net); }));
}

void Exercise::name(int net)
{
    if (m_kind != Fault || m_solved || net < 0)
        return;
    const netlist::Stuck f = fault();
    auto &[right, asked] = m_counts[Fault];
    ++asked;
    if (net == f.net) {
        ++right;
        m_solved = true;
        setStatus(tr("Right: %1 was stuck at %2 (fault %3).").arg(netName(f.net)).arg(int(f.level)).arg(m_number)
                  + QLatin1Char(' ') + tally(Fault));
    } else {
        setStatus(tr("Not %1: that line is sound.").arg(netName(net)) + QLatin1Char(' ') + tally(Fault));
    }
}

void Exercise::showFault()
{
    if (m_kind != Fault)
        return;
    const netlist::Stuck f = fault();
    if (f.net < 0)
        return;
    std::vector<QRectF> pieces;
    const netlist::Drawing &d = m_net->drawing;
    for (size_t i = 0; i < m_net->nodes.size(); ++i) {
        if (m_net->net[i] != f.net)
            continue;
        const netlist::Node &node = m_net->nodes[i];
        if (node.kind == netlist::Node::Wire)
            pieces.push_back(d.wires[size_t(node.index)].rect);
        else if (node.kind == netlist::Node::Contact)
            pieces.push_back(d.contacts[size_t(node.index)].rect);
    }
    for (const netlist::Disc &dot : d.dots)
        if (netlist::netAt(*m_net, dot.centre(), 0) == f.net)
            pieces.push_back(dot.rect);
    delete m_outline;
    m_outline = new NetOutline(pieces);
    m_window->view()->scene()->addItem(m_outline);
    m_solved = true;
    setStatus(tr("The fault: %1 was stuck at %2 (fault %3).").arg(netName(f.net)).arg(int(f.level)).arg(m_number));
}

int Exercise::netAt(QPointF scenePos) const
{
    const QPointF p = scenePos;
    const int net = netlist::netAt(*m_net, p, netlist::kReach);
    if (net >= 0)
        return net;
    const netlist::Netlist &n = *m_net;
    for (const netlist::Gate &g : n.gates)
        if (g.output >= 0 && n.drawing.gates[size_t(g.drawing)].rect.contains(p))
            return n.net[size_t(g.output)];
    for (int l : m_outputs)
        if (QLineF(p, n.drawing.leds[size_t(l)].disc.centre()).length()
            <= n.drawing.leds[size_t(l)].disc.rect.width() / 2)
            return n.net[size_t(n.ledNodes[size_t(l)])];
    return -1;
}

bool Exercise::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::Hide)
            runReported([this] { end(); });
        return false;
    }
    if (m_kind == Table && watched == m_window->view() && event->type() == QEvent::KeyPress) {
        bool used = false;
        runReported([&] { used = tableKey(static_cast<QKeyEvent *>(event)); });
        return used;
    }
    if (m_kind == Fault && watched == m_window->view()->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        // Switches still toggle, and data LEDs are still pressed.
        for (QGraphicsItem *item : m_window->view()->items(mouse->position().toPoint()))
            if (auto *part = qobject_cast<Part *>(item->toGraphicsObject());
                part && (part->is(PartKind::ClickTarget) || (part->is(PartKind::Led) && part->takesKeyboard())))
                return false;
        const int net = netAt(m_window->view()->mapToScene(mouse->position().toPoint()));
        const int railNet = m_net->rail >= 0 ? m_net->net[size_t(m_net->rail)] : -1;
        if (net < 0 || net == railNet)
            return false;
        runReported([&] { name(net); });
        return true;
    }
    return false;
}
