// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/netlist.h"
#include "platform/form.h"
#include "platform/gates.h"
#include "platform/picture.h"
#include "platform/shape.h"
#include "support/dialogs.h"
#include "support/parts.h"
#include <QAction>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace netlist {

namespace {

QString bit(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

QString gateLabel(const Netlist &n, const Gate &g)
{
    const Drawing::Gate &d = n.drawing.gates[size_t(g.drawing)];
    return QStringLiteral("%1 (%2)").arg(d.name, QLatin1String(d.symbol->name));
}

// Where the drawing's level of an LED comes from, for a mismatch report.
QString traceLed(const Netlist &n, const Levels &levels, int led)
{
    // An LED leads to its node, the node to its drawn net, and netOf to the net that one counts as
    // under these levels. Comparing the last step also finds drivers that reach the LED through
    // joined nets.
    const int net = levels.netOf[size_t(n.net[size_t(n.ledNodes[size_t(led)])])];
    for (const Gate &g : n.gates) {
        // A negative output marks a gate without an output node, which must not be used as an
        // index.
        if (g.output < 0 || levels.netOf[size_t(n.net[size_t(g.output)])] != net)
            continue;
        QStringList ins;
        for (size_t k = 0; k < g.inputs.size(); ++k) {
            QStringList from;
            // Wires take the first node numbers, so a wire's index serves directly as its node.
            // Only the input's own drawn net is compared here, without netOf, so wires of other
            // nets joined to it are not listed.
            for (size_t w = 0; w < n.drawing.wires.size(); ++w)
                if (n.net[w] == n.net[size_t(g.inputs[k])])
                    from << n.drawing.wires[w].name;
            ins << QStringLiteral("input %1 = %2 (%3)")
                       .arg(k + 1)
                       .arg(levels.of(n, g.inputs[k]))
                       .arg(from.isEmpty() ? QStringLiteral("no wire") : from.join(QStringLiteral(", ")));
        }
        // The first gate found on the net ends the search; the rail and the undriven case are
        // reached only when no gate drives it.
        return QStringLiteral("%1 gives %2 from %3")
            .arg(gateLabel(n, g))
            .arg(levels.of(n, g.output))
            .arg(ins.join(QStringLiteral("; ")));
    }
    if (n.rail >= 0 && levels.netOf[size_t(n.net[size_t(n.rail)])] == net)
        return QStringLiteral("the line is joined to the supply rail");
    QStringList wires;
    for (size_t w = 0; w < n.drawing.wires.size(); ++w)
        if (levels.netOf[size_t(n.net[w])] == net)
            wires << n.drawing.wires[w].name;
    return QStringLiteral("nothing drives its line (%1)")
        .arg(wires.isEmpty() ? QStringLiteral("no wire") : wires.join(QStringLiteral(", ")));
}

} // namespace

Report checkWindow(QWidget *window)
{
    Report report;
    Netlist n = build(extract(window));
    report.faults = n.faults;
    const QString who = n.drawing.window;

    // The inputs the user can change: switches through their click targets, data LEDs directly.
    struct Control
    {
        QString name;
        std::function<bool()> state;
        Part *click;
    };
    std::vector<Control> inputs;
    // A switch without a click target cannot be driven, so it is no control; its drawn position
    // still enters the evaluation through n.inputs.
    for (const Switch &s : n.switches)
        if (s.target >= 0)
            inputs.push_back({s.line, [&n, s] { return isClosed(n, s); }, n.drawing.targets[size_t(s.target)].picture});
    for (size_t l = 0; l < n.drawing.leds.size(); ++l)
        if (n.ledIsSource[l]) {
            Shape *shape = n.drawing.leds[l].shape;
            inputs.push_back({n.ledName(int(l)), [shape] { return isLit(shape); }, shape});
        }
    // Named as the truth tables name them, highest line first.
    std::stable_sort(inputs.begin(), inputs.end(), [](const Control &a, const Control &b) { return a.name > b.name; });
    if (inputs.empty()) {
        report.faults << QStringLiteral("%1 draws no input that can be changed.").arg(who);
        return report;
    }
    // The combinations double with each input: 12 inputs already mean 4096 rounds of clicking and
    // evaluating.
    if (inputs.size() > 12) {
        report.faults
            << QStringLiteral("%1 has %2 inputs, too many to try every combination.").arg(who).arg(inputs.size());
        return report;
    }

    // The encoder warnings would stop every other click.
    QAction *noWarnings = window->findChild<QAction *>(QStringLiteral("mSettingsNoWarnings"));
    // Triggering toggles the action, so it is done only when the setting is off, and this flag
    // makes the end of the check put it back.
    const bool switchWarningsBack = noWarnings && !noWarnings->isChecked();
    if (switchWarningsBack)
        noWarnings->trigger();

    QStringList mismatches;
    int mismatchCount = 0;
    auto run = [&] {
        QStringList evalFaults;
        const unsigned count = 1u << inputs.size();
        for (unsigned i = 0; i < count; ++i) {
            // For i = 0, 1, 2, 3 this gives 0, 1, 3, 2. Bit k belongs to inputs[k], so with B
            // sorted before A the order is none, B, B and A, A alone.
            const unsigned want = i ^ (i >> 1); // one input changes at a time
            for (size_t k = 0; k < inputs.size(); ++k) {
                const bool on = want & (1u << k);
                // Only an input that differs is clicked, as a click toggles it. The state is read
                // again afterwards from the drawing; if it did not follow, the run stops, because
                // later combinations would be recorded under wrong inputs.
                if (inputs[k].state() != on)
                    clickPart(qobject_cast<Form *>(window), inputs[k].click->objectName().toLatin1().constData());
                if (inputs[k].state() != on) {
                    report.faults << QStringLiteral("%1: clicking %2 does not change input %3.")
                                         .arg(who, inputs[k].click->objectName(), inputs[k].name);
                    return;
                }
            }
            Observation seen;
            QStringList combo;
            for (const Control &in : inputs) {
                seen.inputs[in.name] = in.state();
                combo << in.name + QLatin1Char('=') + bit(in.state());
            }
            // The switches as their blades are drawn, the data lines as their LEDs are.
            InputLevels drawnInputs;
            // evaluate takes the levels by position, so they are pushed in the order of n.inputs,
            // not in the sorted order of the controls.
            for (const Input &in : n.inputs)
                drawnInputs.push_back(in.sw >= 0 ? isClosed(n, n.switches[size_t(in.sw)])
                                                 : isLit(n.drawing.leds[size_t(in.led)].shape));
            // The same evaluation fault can turn up in every combination, which is why the list is
            // stripped of duplicates after the loop.
            const Levels lv = evaluate(n, drawnInputs, {}, &evalFaults);
            for (size_t l = 0; l < n.drawing.leds.size(); ++l) {
                if (n.ledIsSource[l])
                    continue;
                const bool shown = isLit(n.drawing.leds[l].shape);
                seen.outputs[n.ledName(int(l))] = shown;
                const int drawn = lv.of(n, n.ledNodes[l]);
                // A drawn level that is neither 0 nor 1 differs from both lit and dark, so it
                // counts as a mismatch too. The counter runs on past the 12 texts kept: 15
                // mismatches give 12 texts and a line saying 3 more.
                if (drawn != int(shown) && ++mismatchCount <= 12)
                    mismatches << QStringLiteral("%1 with %2: %3 is %4 in the window, but the drawing gives %5: %6.")
                                      .arg(who, combo.join(QLatin1Char(' ')), n.drawing.leds[l].disc.name,
                                           shown ? QStringLiteral("lit") : QStringLiteral("dark"))
                                      .arg(drawn)
                                      .arg(traceLed(n, lv, int(l)));
            }
            report.observations.push_back(seen);
        }
        evalFaults.removeDuplicates();
        report.faults << evalFaults;
    };

    // Drive the window while it is really shown, so that its own activation resets it first.
    auto *form = qobject_cast<Form *>(window);
    closingDialogs([&] {
        if (!form) {
            run();
            return;
        }
        // Queued before showModal, because that call holds this function until the form closes;
        // the timer then fires from its event loop. Closing the form after the run is what lets
        // showModal return, so the locals captured by reference are still alive.
        QTimer::singleShot(0, form, [&] {
            run();
            form->close();
        });
        form->showModal();
    });
    if (switchWarningsBack)
        noWarnings->trigger();
    report.faults << mismatches;
    if (mismatchCount > mismatches.size())
        report.faults << QStringLiteral("%1: %2 more mismatches.").arg(who).arg(mismatchCount - mismatches.size());
    return report;
}

QStringList checkTruthTable(const Drawing &d, const std::vector<Observation> &observations)
{
    QStringList faults;
    const QString who = d.window;
    const TruthTable table = readTruthTable(d);
    const auto &columns = table.columns;
    if (columns.empty() || observations.empty()) {
        faults << QStringLiteral("%1: no truth table to check (%2 column headers, %3 input combinations).")
                      .arg(who)
                      .arg(columns.size())
                      .arg(observations.size());
        return faults;
    }
    // Each observation is filled from the same controls and LEDs, so the names in the first one
    // tell for all of them which columns are inputs.
    const Observation &any = observations.front();
    std::vector<bool> isInput;
    for (const TruthTable::Column &c : columns) {
        isInput.push_back(any.inputs.contains(c.name));
        // A column that names no line is reported once here; it then counts as a non-input and is
        // skipped when outputs are compared.
        if (!isInput.back() && !any.outputs.contains(c.name))
            faults << QStringLiteral("%1: truth-table column %2 names no line of the drawing.").arg(who, c.name);
    }
    faults << table.faults;
    if (table.rows.empty())
        faults << QStringLiteral("%1: the truth table has no rows.").arg(who);

    for (const TruthTable::Row &row : table.rows) {
        const int top = row.top;
        const auto &cells = row.cells;
        bool complete = true;
        // The matching below calls cells.at for each column, so a row with a gap is reported, once
        // per missing cell, and left out.
        for (size_t c = 0; c < columns.size(); ++c)
            if (!cells.contains(c)) {
                faults << QStringLiteral("%1: the row at top %2 has no cell under %3.")
                              .arg(who)
                              .arg(top)
                              .arg(columns[c].name);
                complete = false;
            }
        if (!complete)
            continue;
        int matched = 0;
        for (const Observation &o : observations) {
            bool fits = true;
            for (size_t c = 0; c < columns.size(); ++c) {
                const QString &v = cells.at(c);
                // X fits either level: in the OR table the row B = 1, A = X fits two of the four
                // observations, and its Q is checked against both.
                if (isInput[c] && v != QLatin1String("X"))
                    fits = fits && o.inputs.contains(columns[c].name)
                           && (v == QLatin1String("1")) == o.inputs.at(columns[c].name);
            }
            if (!fits)
                continue;
            ++matched;
            for (size_t c = 0; c < columns.size(); ++c) {
                if (isInput[c] || !o.outputs.contains(columns[c].name))
                    continue;
                const QString &v = cells.at(c);
                bool expected;
                if (v == QLatin1String("X"))
                    continue;
                // A cell is a fixed level or an input's name. For a Q cell reading D, the expected
                // level is 1 in observations with D = 1 and 0 in the others.
                if (v == QLatin1String("0") || v == QLatin1String("1"))
                    expected = v == QLatin1String("1");
                else if (o.inputs.contains(v))
                    expected = o.inputs.at(v); // the cell names the data input it passes on
                else {
                    faults << QStringLiteral("%1: cell \"%2\" under %3 at top %4 is neither a level nor an input.")
                                  .arg(who, v, columns[c].name)
                                  .arg(top);
                    // Ends the whole check, with the faults found so far; going on would report
                    // the same cell again for each further combination that fits the row.
                    return faults;
                }
                if (expected != o.outputs.at(columns[c].name)) {
                    QStringList combo;
                    // The map is sorted by name, so walking it backwards lists the highest name
                    // first, as checkWindow does in its own reports.
                    for (auto it = o.inputs.rbegin(); it != o.inputs.rend(); ++it)
                        combo << it->first + QLatin1Char('=') + bit(it->second);
                    faults << QStringLiteral(
                                  "%1: the truth table's row at top %2 gives %3 = %4, but with %5 the window shows %6.")
                                  .arg(who)
                                  .arg(top)
                                  .arg(columns[c].name, v, combo.join(QLatin1Char(' ')),
                                       bit(o.outputs.at(columns[c].name)));
                    // Leaves only the column loop: a row gives at most one wrong output per
                    // observation, but the remaining observations are still compared.
                    break;
                }
            }
        }
        // Counts fitting inputs, whether or not the outputs agreed. A row can also end up here
        // when the run stopped before reaching its combination.
        if (!matched)
            faults
                << QStringLiteral("%1: the truth table's row at top %2 fits no input combination.").arg(who).arg(top);
    }
    return faults;
}

} // namespace netlist
