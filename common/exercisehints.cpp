// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/exercisehints.h"
#include "common/readout.h"
#include <QRandomGenerator>
#include <algorithm>
#include <bit>

namespace hints {

// Works on the netlist and truth table it is given and keeps no state between calls; the random
// generator comes from the caller. One function draws input levels from the table's rows and one
// writes levels out as text. The last searches for a fault's effect by evaluating the circuit
// twice for each pattern, sound and faulty, until an output differs.
netlist::InputLevels randomInputs(const netlist::Netlist &n, const netlist::TruthTable &table,
                                  const netlist::InputLevels &current, QRandomGenerator &random)
{
    // Each input's column in the table, -1 for a line it does not name.
    std::vector<int> column(n.inputs.size(), -1);
    for (size_t i = 0; i < n.inputs.size(); ++i)
        column[i] = table.column(n.inputs[i].line);
    std::vector<const netlist::TruthTable::Row *> rows;
    // Rows whose cell count does not fit the columns are passed over, which keeps the lookup by
    // column below in range.
    for (const netlist::TruthTable::Row &r : table.rows)
        if (r.cells.size() == table.columns.size())
            rows.push_back(&r);
    auto draw = [&] {
        netlist::InputLevels in = current;
        in.resize(n.inputs.size());
        const netlist::TruthTable::Row *row = rows.empty() ? nullptr : rows[random.bounded(int(rows.size()))];
        for (size_t i = 0; i < n.inputs.size(); ++i) {
            // A row 0, X with a third input the table lacks gives a fixed 0 and two random levels;
            // with no usable row every level is random.
            const QString cell = row && column[i] >= 0 ? row->cells.at(size_t(column[i])) : QString();
            if (cell == QLatin1String("0") || cell == QLatin1String("1"))
                in[i] = cell == QLatin1String("1");
            else
                in[i] = random.bounded(2) == 1;
        }
        return in;
    };
    // A few draws find another pattern wherever the table has more than one.
    netlist::InputLevels in = draw();
    // The limit ends the loop when the table allows a single pattern; then the present inputs come
    // back.
    for (int tries = 0; tries < 64 && in == current; ++tries)
        in = draw();
    return in;
}

QString inputsText(const netlist::Netlist &n, const netlist::InputLevels &levels)
{
    QString names, bits;
    for (size_t i = 0; i < n.inputs.size(); ++i) {
        names += Readout::shown(n.inputs[i].line);
        bits += i < levels.size() && levels[i] ? QLatin1Char('1') : QLatin1Char('0');
    }
    return names + QStringLiteral(" = ") + bits;
}

std::optional<FaultShows> whereFaultShows(const netlist::Netlist &n, netlist::Stuck fault,
                                          const std::vector<int> &outputs, const netlist::InputLevels &current)
{
    const size_t k = n.inputs.size();
    // Only the first eight inputs are flipped, so at most 256 patterns are tried; further inputs
    // keep their present levels.
    const size_t patterns = size_t(1) << std::min<size_t>(k, 8);
    // The patterns as flips of the present one, fewest flips first.
    std::vector<size_t> flips(patterns);
    for (size_t f = 0; f < patterns; ++f)
        flips[f] = f;
    // Equal flip counts stay in numeric order: three inputs give 0, 1, 2, 4, 3, 5, 6, 7. Pattern 0
    // is the present inputs, so a fault that already shows is found without a change.
    std::stable_sort(flips.begin(), flips.end(),
                     [](size_t a, size_t b) { return std::popcount(a) < std::popcount(b); });
    for (size_t f : flips) {
        netlist::InputLevels in(k);
        for (size_t i = 0; i < k; ++i)
            in[i] = (i < current.size() && current[i]) != bool((f >> i) & 1);
        const netlist::Levels sound = netlist::evaluate(n, in), faulty = netlist::evaluate(n, in, fault);
        for (int led : outputs) {
            const int node = n.ledNodes[size_t(led)];
            if (sound.of(n, node) != faulty.of(n, node))
                return FaultShows{in, led};
        }
    }
    return std::nullopt;
}

} // namespace hints
