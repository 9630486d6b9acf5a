// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every circuit window's design data shares: the page zones, a switched input line,
// LEDs, line names and truth-table cells, in the look all circuit windows have.
#include "common/layer.h"
#include "platform/design.h"
#include <span>

namespace frame {

using design::Item;
using design::Table;

inline constexpr const char *kSwitchHint = "To simulate the circuit, just click on the switch symbols...";

// clang-format off
// The page zones.
inline Item title(int x, const char *caption) { return design::text("stTitle", x, 5, 414, 30, caption, 23, design::Bold | design::Underline | design::Centered); }
inline Item schematicPanel(int x, int y, int w, int h) { return design::panel(x, y, w, h, clWhite); }
inline Item creamPanel(int x, int y, int w, int h) { return design::panel(x, y, w, h, clCream); }
inline Item heading(int x, int y, int w, int h, const char *caption) { return design::label(nullptr, x, y, w, h, caption, 20, design::Underline); }
inline Item hintMemo(int x, int y, int w, int h, const char *caption = kSwitchHint) { return design::memo("Memo1", x, y, w, h, caption); }
inline Item closeButton(int x, int y) { return design::button("btClose", x, y, 94, 31, "Close"); }

// The name of a line, standing just above its wire: "\r\nY3", centred, bold 20 px.
inline Item lineName(const char *name, int x, int y, const char *caption) { return design::text(name, x, y, 25, 54, caption, 20, design::Bold | design::Centered); }
// A gate's caption ("OR 1"), in the window font unless a height is given.
inline Item gateCaption(int x, int y, const char *caption, int fontPx = 0) { return design::label(nullptr, x, y, 60, 22, caption, fontPx); }
inline Item railLabel(int x, int y) { return design::label(nullptr, x, y, 30, 22, "+Vs"); }

// Truth table: group headers, column headers and cells, 20 px.
inline Item groupHeader(const char *name, int x, int w, const char *caption) { return design::label(name, x, 101, w, 28, caption, 20, design::Bold); }
inline Item columnHeader(const char *name, int x, const char *caption, int w = 40) { return design::label(name, x, 138, w, 28, caption, 20, design::Bold | design::TableHeading); }
inline Item cell(int x, int y, const char *caption, unsigned style = design::Plain, TColor color = design::kDefaultColor, int w = 20)
{
    return design::label(nullptr, x, y, w, 28, caption, 20, style | design::TableCell, color);
}

// An input level in a truth table: 0 regular, the High 1 bold and one pixel further left.
inline Item inputCell(int x, int y, bool high) { return high ? cell(x - 1, y, "1", design::Bold) : cell(x, y, "0"); }
// An output level in a truth table: bold and blue.
inline Item outputCell(int x, int y, bool high) { return cell(x, y, high ? "1" : "0", design::Bold, clBlue); }
// clang-format on

// An encoder's truth-table row: line k alone High and its code. The input columns run from the
// highest line down to line 0, the output columns from the most significant bit down.
void appendCodeRow(Table &table, int y, int k, std::span<const int> inputX, std::span<const int> outputX);

// A switched input line whose wire has its top at y: the feed from the rail (left 16, with its
// junction dot unless it is the top line), the two contacts, blade, knob, the wire on to the
// input LED, the line's name and the click target over the switch. The LED itself follows in the
// table, with its own geometry. dx shifts the whole line right (one row of the 8-to-3 encoder
// sits 1 px further right).
struct SwitchedLine
{
    const char *id = nullptr;          // "3" names shSwitch3a, shSwitch3b and imSwitch3; "E" names shSwitchEa
    int y = 0;                         // top of the wire
    const char *nameName = nullptr;    // "stY3"
    const char *nameCaption = nullptr; // "\r\nY3"
    bool top = false;                  // the top line starts at the rail's top end, without a dot
    int dx = 0;
    int ledWire = 51; // the wire from the right contact to the LED; 41 in the priority encoder
};
void appendSwitchedLine(Table &table, const SwitchedLine &line);

} // namespace frame
