// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The faults a student can tell apart. With the signal levels off a student sees only the LEDs,
// so two stuck lines that light every LED alike for every input are one answer: one class,
// numbered among the window's classes from 1.
#include "common/layer.h"
#include "common/netlist.h"
#include <QString>
#include <optional>
#include <vector>

class QRandomGenerator;

namespace faults {

// The faults that behave alike at every LED, in the order of the candidates they came from.
struct FaultClass
{
    std::vector<netlist::Stuck> members;
    bool contains(netlist::Stuck fault) const;
};

// What the LEDs show with `fault` in, for every input pattern in turn: the level of each LED's
// line, the input LEDs' as much as the outputs'.
std::vector<bool> seenAtLeds(const netlist::Netlist &netlist, netlist::Stuck fault);

// The candidates grouped into classes: two faults are one class when no input makes any LED
// differ. Classes come in the order of their first member among the candidates.
std::vector<FaultClass> faultClasses(const netlist::Netlist &netlist, const std::vector<netlist::Stuck> &candidates);

// A fault number as typed, 1 to `count`; anything else is refused, the refusal saying why and
// giving the range.
std::optional<int> readFaultNumber(const QString &typed, int count, QString *refusal);

// A class number for "New fault", at random among 1 to `count` and other than `current` where
// there is another.
int newFaultNumber(int count, int current, QRandomGenerator &random);

} // namespace faults
