# SPDX-License-Identifier: GPL-3.0-or-later
"""The Karnaugh map as a screen reader meets it: through AT-SPI alone.

Run by session.sh under Debian's /usr/bin/python3 with pyatspi, on an X display:
    karnaugh.py PROGRAM WORKING_DIRECTORY
It opens the decoder, opens the map of Y₃ with Ctrl+K, reads it as a table (each cell its
inputs, its value, its loops and whether it is the present inputs'), toggles a switch and reads
the present cell again, and hears a Check of the loops.
"""
import subprocess
import sys

import pyatspi

from checks import check, finish
from tree import do, exit_through, find, frame_named, kill, pump, selector_of, start, walk

PROGRAM, WORKDIR = sys.argv[1], sys.argv[2]
SELECTOR = "Combinational circuits"
WINDOW = "2-to-4 Decoder"
MAP = "Karnaugh map of Y₃"

events = []


def on_event(event):
    try:
        name, role = event.source.name, event.source.getRoleName()
    except Exception:  # the object may be gone already
        name, role = "?", "?"
    events.append((event.type, name, role, event.detail1))


def cells(table):
    t = table.queryTable()
    return [[t.getAccessibleAt(r, c).name for c in range(t.nColumns)] for r in range(t.nRows)]


pyatspi.Registry.registerEventListener(on_event, "object:state-changed:showing", "object:property-change:accessible-name")
program = start(PROGRAM, WORKDIR)

try:
    app, selector = selector_of(PROGRAM, SELECTOR)
    radio = next((n for n in walk(selector) if n.getRoleName() == "radio button" and "2-to-4 decoder" in n.name), None)
    if not check(radio is not None, "the selector offers the decoder"):
        sys.exit(1)
    do(radio)
    do(find(selector, "push button", "Show"))
    if not check(pump(until=lambda: frame_named(app, WINDOW) is not None), "the decoder's window opens"):
        sys.exit(1)
    window = frame_named(app, WINDOW)
    pump(0.5)

    # Ctrl+K opens the map of the window's first output, a window of its own.
    subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+k"], check=False)
    if not check(pump(until=lambda: frame_named(app, MAP) is not None), f"Ctrl+K opens {MAP!r}"):
        sys.exit(1)
    kmap = frame_named(app, MAP)
    table = find(kmap, "table", MAP)
    if check(table is not None, "the map is a table named for its output"):
        t = table.queryTable()
        columns = [t.getColumnHeader(c).name for c in range(t.nColumns)]
        rows = [t.getRowHeader(r).name for r in range(t.nRows)]
        print(f"    {rows} x {columns}", flush=True)
        check(columns == ["A₁A₀ = 00", "A₁A₀ = 01", "A₁A₀ = 11", "A₁A₀ = 10"], f"the columns say their inputs: {columns}")
        check(rows == ["E = 0", "E = 1"], f"the rows say their inputs: {rows}")
        read = cells(table)
        for row in read:
            print(f"    {row}", flush=True)
        check(read[1][2] == "E = 1, A₁ = 1, A₀ = 1: 1, minterm 7, in E·A₁·A₀", f"a cell reads its inputs, value and loop: {read[1][2]!r}")
        check(read[0][0] == "E = 0, A₁ = 0, A₀ = 0: 0, minterm 0, the present inputs", f"the present cell says so: {read[0][0]!r}")
        check(sum(name.endswith(", the present inputs") for row in read for name in row) == 1, "one cell is the present inputs'")

        # A toggle in the circuit window moves the present cell.
        switch = find(window, "push button", prefix="Switch E,") or find(window, "toggle button", prefix="Switch E,")
        if check(switch is not None, "the switch E is read"):
            do(switch)
            pump(until=lambda: cells(table)[1][0].endswith(", the present inputs"))
            read = cells(table)
            check(read[1][0].endswith(", the present inputs") and not read[0][0].endswith(", the present inputs"),
                  f"the present cell follows the toggle: {read[1][0]!r}")

    # Check of the student's loops: its words are spoken.
    draw = find(kmap, "check box", "Draw the loops")
    if check(draw is not None, "the exercise's check box is read"):
        do(draw)
        button = None
        pump(until=lambda: find(kmap, "push button", "Check") is not None)
        button = find(kmap, "push button", "Check")
        if check(button is not None, "Check is read"):
            mark = len(events)
            do(button)
            pump(until=lambda: any(e[0] == "object:state-changed:showing" and e[2] == "notification" for e in events[mark:]))
            told = [e[1] for e in events[mark:] if e[0] == "object:state-changed:showing" and e[2] == "notification" and e[3] == 1]
            check(told and told[-1] == "No loop drawn yet.", f"the Check is spoken: {told}")

    do(find(window, "push button", "Close"))
    check(pump(until=lambda: frame_named(app, WINDOW) is None), "the decoder's window closes")
    check(pump(until=lambda: frame_named(app, MAP) is None), "the map closes with it")
    exit_through(program, find(selector, "menu item", "Exit"), "File > Exit")
finally:
    kill(program)

finish()
