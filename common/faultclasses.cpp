// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/faultclasses.h"
#include <QCoreApplication>
#include <QRandomGenerator>
#include <algorithm>
#include <map>

namespace faults {

// Level and net must both match: the same line stuck at the other level is a different fault.
bool FaultClass::contains(netlist::Stuck fault) const
{
    return std::any_of(members.begin(), members.end(),
                       [&](const netlist::Stuck &m) { return m.net == fault.net && m.level == fault.level; });
}

std::vector<bool> seenAtLeds(const netlist::Netlist &n, netlist::Stuck fault)
{
    const size_t k = n.inputs.size();
    // Eight inputs or fewer are tried in full, three giving 8 patterns; beyond eight the count
    // stays at 256 and the further inputs stay low. Bit i of p drives input i, so p = 5 sets
    // inputs 0 and 2.
    const size_t patterns = size_t(1) << std::min<size_t>(k, 8);
    std::vector<bool> seen;
    seen.reserve(patterns * n.ledNodes.size());
    netlist::InputLevels in(k);
    for (size_t p = 0; p < patterns; ++p) {
        for (size_t i = 0; i < k; ++i)
            in[i] = (p >> i) & 1;
        const netlist::Levels lv = netlist::evaluate(n, in, fault);
        for (int node : n.ledNodes)
            seen.push_back(lv.of(n, node) == 1);
    }
    return seen;
}

std::vector<FaultClass> faultClasses(const netlist::Netlist &n, const std::vector<netlist::Stuck> &candidates)
{
    std::vector<FaultClass> classes;
    std::map<std::vector<bool>, size_t> bySight; // what the LEDs show -> its class
    for (const netlist::Stuck &fault : candidates) {
        // classes.size() is the index a new class will get; for a sight already in the map the
        // stored index stays. If the third fault looks like the first, it joins class 0 and no
        // class is added.
        const auto [it, fresh] = bySight.try_emplace(seenAtLeds(n, fault), classes.size());
        if (fresh)
            classes.emplace_back();
        classes[it->second].members.push_back(fault);
    }
    return classes;
}

std::optional<int> readFaultNumber(const QString &typed, int count, QString *refusal)
{
    bool ok = false;
    // Text that is not a whole number, or is empty, leaves ok false and is refused like a number
    // out of range.
    const int number = typed.trimmed().toInt(&ok);
    if (ok && number >= 1 && number <= count)
        return number;
    if (refusal)
        *refusal =
            QCoreApplication::translate("Exercise", "There is no fault %1: this window's faults are numbered 1 to %2.")
                .arg(typed.trimmed())
                .arg(count);
    return std::nullopt;
}

int newFaultNumber(int count, int current, QRandomGenerator &random)
{
    if (count <= 1)
        return count;
    // With no valid current number nothing is left out. bounded() excludes its upper end, hence
    // count + 1.
    if (current < 1 || current > count)
        return int(random.bounded(1, count + 1));
    // One of the others, each as likely.
    const int pick = int(random.bounded(1, count));
    // Stepping over the current number keeps the draw even: with count 5 and current 3, picks 1
    // and 2 stand, while 3 and 4 become 4 and 5.
    return pick >= current ? pick + 1 : pick;
}

} // namespace faults
