// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/faultsearch.h"
#include <algorithm>
#include <random>

// Records the sound circuit's outputs for each pattern, then evaluates every possible fault
// against them. With more than eight inputs only the first eight vary, giving 256 patterns, and
// the rest stay low. Each net found must have its entry in names.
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
    // sound[p][o] is the level of output o under pattern p, with no fault in.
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
            // Both loops stop at the first difference: one is enough to keep the fault.
            for (size_t p = 0; p < patterns && !differs; ++p) {
                const netlist::Levels lv = netlist::evaluate(n, levelsOf(p), {net, level});
                for (size_t o = 0; o < outputs.size() && !differs; ++o)
                    differs = lv.ofNet(outputs[o]) != sound[p][o];
            }
            if (differs)
                found.push_back({net, level});
        }
    }
    // This order settles the fault numbers, as classes are numbered by their first member. False
    // sorts before true, so a line's stuck at 0 comes ahead of its stuck at 1.
    std::stable_sort(found.begin(), found.end(), [&](const netlist::Stuck &a, const netlist::Stuck &b) {
        const QString &na = names[size_t(a.net)], &nb = names[size_t(b.net)];
        return na != nb ? na < nb : a.level < b.level;
    });
    return found;
}
