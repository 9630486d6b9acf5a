# SPDX-License-Identifier: GPL-3.0-or-later
"""The stepped propagation as a screen reader meets it: through AT-SPI alone, with real keys.

Run by session.sh under Debian's /usr/bin/python3 with pyatspi, on an X display:
    propagation.py PROGRAM WORKING_DIRECTORY
It opens the 4x1 multiplexer, sets S1 = 0, S0 = 1, I1 = I0 = 1, turns the mode on with Ctrl+G,
switches S0 off, steps with F8 and reads the timing diagram as a table: a row per line named by
its header, a column per step, the cells "0" and "1", and what each step is heard as.
"""
import subprocess
import sys

import pyatspi

from checks import check, finish
from tree import do, event_record, exit_through, find, frame_named, kill, pump, selector_of, start, walk

PROGRAM, WORKDIR = sys.argv[1], sys.argv[2]
SELECTOR = "Combinational circuits"
TITLE = "4x1 Multiplexer"

events = []


def on_event(event):
    events.append(event_record(event))


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=False)
    pump(0.3)


def heard(since):
    """What was announced since the mark: the notifications shown."""
    return [e[1] for e in events[since:] if e[2] == "notification" and e[0] == "object:state-changed:showing" and e[3] == 1]


def table_rows(table):
    """The table as a reader reads it: each row's header and its cells."""
    t = table.queryTable()
    rows = {}
    for r in range(t.nRows):
        header = t.getRowHeader(r)
        name = header.name if header is not None else t.getRowDescription(r)
        rows[name] = "".join(t.getAccessibleAt(r, c).name for c in range(t.nColumns))
    columns = [t.getColumnHeader(c).name if t.getColumnHeader(c) is not None else t.getColumnDescription(c)
               for c in range(t.nColumns)]
    return rows, columns


pyatspi.Registry.registerEventListener(on_event, "object:state-changed", "object:property-change:accessible-name",
                                       "window:activate", "focus:")

program = start(PROGRAM, WORKDIR)
try:
    app, selector = selector_of(PROGRAM, SELECTOR)
    radio = find(selector, "radio button", "4x1 multiplexer")
    if not check(radio is not None, f"the selector offers the {TITLE}"):
        sys.exit(1)
    do(radio)
    pump(0.3)
    do(find(selector, "push button", "Show"))
    if not check(pump(until=lambda: frame_named(app, TITLE) is not None), f"{TITLE}: its window opens"):
        sys.exit(1)
    window = frame_named(app, TITLE)
    pump(0.5)

    def part(prefix):
        return next((n for n in walk(window) if n.name.startswith(prefix)), None)

    # The inputs set as a user does, through their actions: S₀ closed, I₁ and I₀ High.
    for prefix in ("Switch S₀", "LED I₁", "LED I₀"):
        node = part(prefix)
        if check(node is not None, f"{TITLE}: {prefix} is read"):
            do(node)
            pump(0.3)
    check(part("Switch S₀, closed") is not None, f"{TITLE}: S₀ reads closed")

    mark = len(events)
    key("ctrl+g")
    diagram_title = f"Timing diagram: {TITLE}"
    if not check(pump(until=lambda: frame_named(app, diagram_title) is not None), "Ctrl+G opens the timing diagram"):
        sys.exit(1)
    pump(until=lambda: heard(mark))
    print(f"    Ctrl+G: {heard(mark)}", flush=True)
    check(any(h.startswith("Propagation stepped") for h in heard(mark)), "the mode is told as it turns on")

    # S₀ opened: t = 0 is shown and told, then each F8 a step.
    mark = len(events)
    do(part("Switch S₀"))
    pump(until=lambda: heard(mark))
    print(f"    S₀ opened: {heard(mark)}", flush=True)
    check("t = 0: S₀ falls to 0" in heard(mark), "the toggle is told as t = 0")
    diagram = frame_named(app, diagram_title)
    table = find(diagram, "table")
    if check(table is not None, "the timing diagram is a table"):
        rows, columns = table_rows(table)
        print(f"    columns {columns}", flush=True)
        for name, cells in rows.items():
            print(f"    {name}: {cells}", flush=True)
        check(columns == ["t = 0", "t = 1", "t = 2", "t = 3"], f"a column per step, headed by its time: {columns}")
        check(list(rows) == ["S₀", "Ŝ₀", "Y₁", "Y₀", "Y"], f"a row per changing line, headed by its name: {list(rows)}")
        check(rows.get("Y") == "1101", f"Y reads 1, 1, 0, 1: {rows.get('Y')}")
        check(rows.get("Ŝ₀") == "0111", f"Ŝ₀ reads 0, 1, 1, 1: {rows.get('Ŝ₀')}")
    notes = find(diagram, "label", prefix="Y: static-1 hazard")
    check(notes is not None and "settled at t = 3" in notes.name,
          f"the glitch and the settling time are read: {notes.name if notes else None!r}")
    y = part("LED Y,")
    check(y is not None and "lit" in y.name, f"at t = 0 the LED Y is still lit: {y.name if y else None!r}")

    for step, said in ((1, "t = 1: Ŝ₀ rises to 1, Y₁ falls to 0"),
                       (2, "t = 2: Y₀ rises to 1, Y falls to 0, static-1 hazard"),
                       (3, "t = 3: Y rises to 1; settled at t = 3")):
        mark = len(events)
        key("F8")
        pump(until=lambda: heard(mark))
        print(f"    F8: {heard(mark)}", flush=True)
        check(said in heard(mark), f"step {step} is heard as {said!r}")
        if step == 2:
            y = part("LED Y,")
            check(y is not None and "dark" in y.name, f"at t = 2 the LED Y is dark: {y.name if y else None!r}")
    mark = len(events)
    key("shift+F8")
    pump(until=lambda: heard(mark))
    check(any(h.startswith("t = 2:") for h in heard(mark)), f"Shift+F8 steps back: {heard(mark)}")
    key("ctrl+F8")
    key("ctrl+g")
    check(pump(until=lambda: frame_named(app, diagram_title) is None), "Ctrl+G again closes the diagram")

    do(find(window, "push button", "Close"))
    check(pump(until=lambda: frame_named(app, TITLE) is None), f"{TITLE} closes")
    exit_through(program, find(selector, "menu item", "Exit"), "File > Exit")
finally:
    kill(program)

finish()
