// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/frame.h"
#include <QByteArray>
#include <deque>

namespace frame {

namespace {
// Component names built at run time must outlive the table, which keeps plain pointers.
const char *keep(const QByteArray &name)
{
    // A deque that grows only at its back leaves its elements in place, and nothing here removes
    // or changes one, so the pointers handed out stay good for the rest of the run.
    static std::deque<QByteArray> names;
    // A name asked for again gets the pointer of its first copy, so building a table twice does
    // not make the store grow.
    for (const QByteArray &n : names)
        if (n == name)
            return n.constData();
    names.push_back(name);
    return names.back().constData();
}
} // namespace

void appendCodeRow(Table &table, int y, int k, std::span<const int> inputX, std::span<const int> outputX)
{
    const int lines = int(inputX.size()), bits = int(outputX.size());
    // Column c stands for line lines - 1 - c: with four lines and k = 2 the cells read 0 1 0 0.
    for (int c = 0; c < lines; ++c)
        table.push_back(inputCell(inputX[size_t(c)], y, lines - 1 - c == k));
    // Shifting by bits - 1 - b puts the top bit first: k = 2 in two bits reads 1 0.
    for (int b = 0; b < bits; ++b)
        table.push_back(outputCell(outputX[size_t(b)], y, (k >> (bits - 1 - b)) & 1));
}

void appendSwitchedLine(Table &table, const SwitchedLine &line)
{
    const QByteArray id(line.id);
    const int y = line.y, dx = line.dx;
    table.push_back(design::hwire(16, y, 51 + dx));
    if (!line.top)
        table.push_back(design::dot(12, y - 5));
    table.push_back(design::contact(65 + dx, y - 5));
    table.push_back(design::contact(94 + dx, y - 5));
    table.push_back(design::hwire(96 + dx, y, line.ledWire));
    table.push_back(lineName(line.nameName, 32 + dx, y - 66, line.nameCaption));
    const char *blade = keep("shSwitch" + id + "a");
    const char *knob = keep("shSwitch" + id + "b");
    table.push_back(design::blade(blade, 66 + dx, y - 20));
    table.push_back(design::knob(knob, 83 + dx, y - 35));
    table.push_back(design::target(keep("imSwitch" + id), 63 + dx, y - 40, line.nameName, blade, knob));
}

} // namespace frame
