# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as a screen reader meets it: through AT-SPI alone, as Orca does.

Run by session.sh under Debian's /usr/bin/python3 with pyatspi, on an X display:
    reader.py PROGRAM WORKING_DIRECTORY
It reads the selector, opens each circuit window, toggles a switch there, and checks the words
and the events a screen reader gets. What the reader hears is logged as it goes.
"""
import subprocess
import sys

import pyatspi

from checks import check, finish
from listing import circuits
from tree import dialog, do, event_record, exit_through, find, frame_named, kill, pump, selector_of, start, states, walk

PROGRAM, WORKDIR = sys.argv[1], sys.argv[2]
SELECTOR = "Combinational circuits"
# The circuits are the selector's radio buttons, and each window is the frame its Show opens;
# the build lists them from the circuit table, each with how its description opens.
CIRCUITS = circuits(PROGRAM)

events = []
focused = [None]  # the last object told as focused


def on_event(event):
    if event.type.startswith("focus:"):
        focused[0] = event.source
    events.append(event_record(event))


def circuit_windows(app):
    """The circuit windows showing: every frame but the selector."""
    frames = [app.getChildAtIndex(i) for i in range(app.childCount)]
    return [f for f in frames if f is not None and f.name != SELECTOR and f.getRoleName() == "frame" and "showing" in states(f)]


def nameless_focusable(root):
    return [f"{n.getRoleName()} at {n.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)}"
            for n in walk(root) if "focusable" in states(n) and not n.name.strip()]


def heard(since, kinds=("focus:", "object:state-changed:focused", "object:state-changed:checked",
                        "object:property-change:accessible-name", "object:text-changed", "window:activate")):
    return [e for e in events[since:] if e[0].startswith(kinds)]


def say(title, log):
    print(title, flush=True)
    for kind, name, role, detail in log:
        print(f"    {kind} [{role}] {name!r} {detail}", flush=True)


pyatspi.Registry.registerEventListener(
    on_event, "focus:", "object:state-changed", "object:property-change:accessible-name",
    "object:text-changed", "window:activate")

program = start(PROGRAM, WORKDIR)

try:
    app, selector = selector_of(PROGRAM, SELECTOR)

    # The selector: its radio buttons by their words, its description and block diagram read.
    radios = [n for n in walk(selector) if n.getRoleName() == "radio button"]
    if not check(radios, "the selector offers circuits as radio buttons"):
        sys.exit(1)
    check(all(r.name and r.name == r.name.strip() for r in radios), f"radio buttons named without blanks: {[r.name for r in radios]}")
    description = find(selector, "label", prefix="An encoder is a combinational circuit")
    check(description is not None, "the description is read")
    diagram = find(selector, "image", prefix="Block diagram of the 4-to-2 encoder")
    check(diagram is not None, "the block diagram is read in words")
    check(not nameless_focusable(selector), f"every focusable object of the selector has a name: {nameless_focusable(selector)}")
    show = find(selector, "push button", "Show")

    for circuit, radio in enumerate(radios):
        # Choosing a circuit: the cached description and diagram text are told of the change.
        mark = len(events)
        waited = do(radios[circuit])
        check(waited < 1, f"choosing {radio.name} answers at once ({waited:.2f} s)")
        title = radio.name
        if circuit > 0:
            pump(until=lambda: any(e[0] == "object:property-change:accessible-name" and e[2] == "image" for e in events[mark:]))
            kinds = {(e[0], e[2]) for e in events[mark:]}
            check(("object:property-change:accessible-name", "label") in kinds, f"{title}: the description's name change is told")
            check(("object:text-changed:insert", "label") in kinds, f"{title}: the description's text change is told")
            check(("object:property-change:accessible-name", "image") in kinds, f"{title}: the diagram's name change is told")
        if check(circuit < len(CIRCUITS) and CIRCUITS[circuit].caption == title,
                 f"{title}: the circuit table's row {circuit} is this button (circuits.txt)"):
            check(description.name.startswith(CIRCUITS[circuit].opening), f"{title}: the description reads {description.name[:30]!r}")
        try:
            text = description.queryText().getText(0, -1)
        except NotImplementedError:
            text = None
        check(text == description.name, f"{title}: the description has a text that reads as its name")

        # Opening the window: the reader hears the window, then the first switch alone.
        mark = len(events)
        waited = do(show)
        check(waited < 1, f"Show answers at once ({waited:.2f} s)")
        if not check(pump(until=lambda: len(circuit_windows(app)) == 1), f"{title}: its window opens"):
            continue
        window = circuit_windows(app)[0]
        title = window.name
        pump(until=lambda: any(e[0] == "focus:" for e in events[mark:]))
        pump(0.3)
        opened = heard(mark)
        say(f"{title} opens:", opened)
        focus = [e for e in opened if e[0] == "focus:"]
        check(len(focus) == 1, f"{title}: one focus event when it opens, not {len(focus)}")
        check(focus and focus[-1][1].startswith("Switch "), f"{title}: the focus event names the first switch")
        check(all(e[1].strip() for e in opened if e[0] in ("focus:", "object:state-changed:focused") and e[3] == 1),
              f"{title}: nothing nameless is focused")
        focused = [n for n in walk(window) if "focused" in states(n)]
        check(len(focused) == 1 and focused[0].name.startswith("Switch "),
              f"{title}: the switch alone is focused: {[n.name for n in focused]}")
        check(not nameless_focusable(window), f"{title}: every focusable object has a name: {nameless_focusable(window)}")

        # Behind the modal window, the selector refuses what a user could not do.
        before = [r.name for r in radios if "checked" in states(r)]
        do(radios[(circuit + 1) % len(radios)])
        do(show)
        pump(0.5)
        check([r.name for r in radios if "checked" in states(r)] == before, f"{title}: the selector's circuit stays while the window is shown")
        others = [w.name for w in circuit_windows(app) if w.name != title]
        check(not others, f"{title}: no second circuit window opens behind it: {others}")

        # The truth table: rows and columns, headings from its heading row, cells in reading order.
        table = find(window, "table")
        if check(table is not None, f"{title}: the truth table is a table"):
            t = table.queryTable()
            headings = [t.getColumnHeader(c).name for c in range(t.nColumns)]
            rows = [[t.getAccessibleAt(r, c).name if t.getAccessibleAt(r, c) else "" for c in range(t.nColumns)]
                    for r in range(t.nRows)]
            print(f"    truth table {headings}: {rows}", flush=True)
            # Each claim is checked on its own, so a short table is told as such.
            check(t.nRows >= 1 and t.nColumns >= 2, f"{title}: the truth table has {t.nRows} rows, {t.nColumns} columns")
            check(all(headings), f"{title}: every column heading is read: {headings}")
            check(t.nRows >= 1 and all(all(row) for row in rows), f"{title}: every cell of the table is read")
            if circuit == 0:
                check(headings == ["Y₃", "Y₂", "Y₁", "Y₀", "A₁", "A₀"], f"{title}: column headers {headings}")
                check(rows[0] == ["0", "0", "0", "1", "0", "0"] and rows[3] == ["1", "0", "0", "0", "1", "1"], f"{title}: rows {rows}")

        # Settings items say they can be ticked before they are.
        # (Qt 6.4's bridge passes on no "checkable" state; a check box role says it.)
        items = [n for n in walk(window) if n.name.startswith(("Automatically push", "Do not display", "Use colored"))]
        for item in items:
            check("checkable" in states(item) or item.getRoleName() in ("check box", "check menu item"),
                  f"{title}: {item.name!r} says it can be ticked ({item.getRoleName()}, {sorted(states(item))})")
        if circuit < 2:
            check(len(items) == 2, f"{title}: both Settings items are read")

        # Toggling switches until an LED changes: its state, its name and the events follow.
        # An LED's name says whether it is lit; as a check box it would be said twice.
        leds = [n for n in walk(window) if n.getRoleName() == "label" and n.name.startswith("LED ")]
        check(leds and all("read only" in states(n) for n in leds), f"{title}: LEDs are read-only labels")
        switches = [n for n in walk(window) if n.name.startswith("Switch ") and n.getRoleName() in ("push button", "toggle button")]
        changed = []
        for switch in switches:
            was = {led.name: "checked" in states(led) for led in leds}
            mark = len(events)
            waited = do(switch)
            check(waited < 1, f"{title}: toggling {switch.name!r} answers at once ({waited:.2f} s)")
            pump(until=lambda: any(e[0] == "object:state-changed:checked" and e[2] == "label" for e in events[mark:])
                 or dialog(app) is not None)
            pump(0.3)
            say(f"{title}: {switch.name!r} toggled:", heard(mark))
            warning = dialog(app)
            if warning is not None:
                print(f"    warning: {[n.name for n in walk(warning) if n.getRoleName() == 'label']}", flush=True)
                do(find(warning, "push button", "OK"))
                pump(until=lambda: dialog(app) is None)
            changed = []
            log = heard(mark)
            for led in leds:
                lit = "checked" in states(led)
                if led.name in was and was[led.name] == lit:
                    continue
                changed.append(led)
                check(led.name.endswith(", lit" if lit else ", dark"), f"{title}: {led.name!r} says what it shows")
                check(("object:state-changed:checked", led.name, "label", int(lit)) in log,
                      f"{title}: the change of {led.name!r} is told with its value")
                check(any(e[0] == "object:property-change:accessible-name" and e[1] == led.name for e in log),
                      f"{title}: the new name of {led.name!r} is told")
            check(any(e[0] == "object:state-changed:checked" and e[1] == switch.name for e in log),
                  f"{title}: the switch's change is told")
            # ... and in words, with what it did, as a notification shown anew.
            pump(until=lambda: any(e[0] == "object:state-changed:showing" and e[2] == "notification" for e in events[mark:]))
            told = [e[1] for e in events[mark:] if e[0] == "object:state-changed:showing" and e[2] == "notification" and e[3] == 1]
            check(told and told[-1].startswith(switch.name + ".") and all(led.name in told[-1] for led in changed),
                  f"{title}: the toggle is told in words: {told}")
            if changed:
                break
        check(changed, f"{title}: an LED changes when a switch is toggled")

        # The truth table is the stop after the switches; the arrow keys move its focused cell.
        # (In a window whose toggles raised no warning: without a window manager, the keyboard
        # does not come back from a closed dialog.)
        if circuit == 2 and table is not None:
            def focused_cell(since):
                cells = [e for e in events[since:] if e[0] == "focus:" and e[2] == "table cell"]
                node = next((n for n in walk(table) if "focused" in states(n)), None)
                return node if cells and node is not None else None
            mark = len(events)
            subprocess.run(["xdotool", "key", "--clearmodifiers"] + ["Tab"] * len(switches), check=False)
            pump(until=lambda: focused_cell(mark) is not None)
            cell = focused_cell(mark)
            if check(cell is not None, f"{title}: Tab past the last switch focuses a cell of the table"):
                t = table.queryTable()
                at = (t.getRowAtIndex(cell.getIndexInParent()), t.getColumnAtIndex(cell.getIndexInParent()))
                mark = len(events)
                subprocess.run(["xdotool", "key", "--clearmodifiers", "Right"], check=False)
                pump(until=lambda: focused_cell(mark) is not None and focused_cell(mark) != cell)
                moved = focused_cell(mark)
                to = (t.getRowAtIndex(moved.getIndexInParent()), t.getColumnAtIndex(moved.getIndexInParent())) if moved else None
                check(at[1] == 0 and to == (at[0], 1), f"{title}: Right moves from the first cell {at} to the next, not {to}")

        # The present row, marked on request with its shortcut: the reader finds which row it is
        # and hears it move with a switch. Turned off again, since every window shares it.
        if circuit == 2:
            def marked():
                return [n for n in walk(window) if n.name.startswith(("Truth table, row", "Truth table: no row"))
                        and "visible" in states(n)]
            mark = len(events)
            subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+r"], check=False)
            pump(until=lambda: marked())
            pump(0.3)
            check(any(e[0] == "object:state-changed:showing" and e[1].startswith("Truth table, row") and e[3] == 1
                      for e in events[mark:]), f"{title}: the marked row is told as it shows")
            rows = marked()
            if check(len(rows) == 1, f"{title}: the marked row is read: {[n.name for n in rows]}"):
                before = rows[0].name
                print(f"    {before}", flush=True)
                mark = len(events)
                do(switches[0])
                pump(until=lambda: marked() and marked()[0].name != before)
                pump(0.3)
                after = marked()
                check(after and after[0].name != before, f"{title}: the marked row follows the switch: {[n.name for n in after]}")
                check(any(e[0] == "object:property-change:accessible-name" and e[1].startswith("Truth table, row") for e in events[mark:]),
                      f"{title}: the move of the marked row is told")
            mark = len(events)
            subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+r"], check=False)
            pump(until=lambda: not marked())
            pump(0.3)
            check(any(e[0] == "object:state-changed:showing" and e[1].startswith("Truth table") and e[3] == 0
                      for e in events[mark:]), f"{title}: the marked row is told as it hides")

        # An exercise from the drawing's menu: Space on a covered LED predicts it, Ctrl+Return
        # checks, and the reader hears the status line. The window's close ends it.
        if circuit == 2:
            # The menu by the keyboard: the submenu is its eighth enabled item (after the view's,
            # the trace's and the propagation's; the steps are disabled), its first item predicts.
            subprocess.run(["xdotool", "key", "--clearmodifiers", "shift+F10"], check=False)
            pump(0.5)
            mark = len(events)
            for key in ["Down"] * 8:
                subprocess.run(["xdotool", "key", key], check=False)
                pump(0.2)
            pump(until=lambda: any(e[0] == "focus:" and e[1] == "Exercise" for e in events[mark:]))
            told = [e[1] for e in events[mark:] if e[0] == "focus:"]
            check(told[-1:] == ["Exercise"], f"{title}: the highlighted submenu is told by its name: {told}")
            # Every item that opens a submenu is named, and has that menu as its child.
            menu = focused[0].parent if focused[0] is not None else None
            openers = [(n.name, n.getRoleName()) for n in (walk(menu) if menu is not None else [])
                       if n.childCount == 1 and n.getChildAtIndex(0) is not None
                       and n.getChildAtIndex(0).getRoleName() == "popup menu"]
            print(f"    submenus: {openers}", flush=True)
            check({"Output to trace", "Exercise", "Name the faulty line"} <= {name for name, _ in openers}
                  and all(name for name, _ in openers), f"{title}: every submenu is named: {openers}")
            for key in ["Right", "Return"]:
                subprocess.run(["xdotool", "key", key], check=False)
                pump(0.2)
            covered = lambda: [n for n in walk(window) if n.name.startswith("LED ") and n.name.endswith(", hidden")]
            if check(pump(until=lambda: len(covered()) == 3), f"{title}: Predict the outputs covers the three outputs: {[n.name for n in covered()]}"):
                def focused_led():
                    return next((n for n in walk(window) if "focused" in states(n) and n.name.startswith("LED ") and ", hidden" in n.name), None)
                for _ in range(12):
                    if focused_led() is not None:
                        break
                    subprocess.run(["xdotool", "key", "Tab"], check=False)
                    pump(0.2)
                led = focused_led()
                if check(led is not None and led.name.endswith(", hidden"), f"{title}: Tab reaches a covered LED: {led and led.name}"):
                    mark = len(events)
                    subprocess.run(["xdotool", "key", "space"], check=False)
                    pump(until=lambda: focused_led() is not None and focused_led().name.endswith("predicted High"))
                    say(f"{title}: Space on {led.name!r}:", heard(mark))
                    check(focused_led() is not None and focused_led().name.endswith(", hidden, predicted High"),
                          f"{title}: the LED reads its prediction: {focused_led() and focused_led().name}")
                    check(any(e[0] == "object:property-change:accessible-name" and e[1].endswith("predicted High") for e in events[mark:]),
                          f"{title}: the prediction is told")
                    mark = len(events)
                    subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+Return"], check=False)
                    def line():
                        return next((n for n in walk(window) if " right this run." in n.name), None)
                    pump(until=lambda: line() is not None)
                    pump(0.3)
                    check(line() is not None, f"{title}: the status line reads the check")
                    if line() is not None:
                        print(f"    {line().name}", flush=True)
                        check(any(e[0] == "object:property-change:accessible-name" and " right this run." in e[1] for e in events[mark:]),
                              f"{title}: the check's line is told")
        # The trace, on request with its shortcut: its line is read, the switches that would change
        # the output say so, and a toggle that changes what counts is told. Turned off again.
        if window.name == "2-to-4 Decoder":
            def line():
                return [n for n in walk(window) if " depends on " in n.name and "visible" in states(n)]

            def counting():
                names = [n.name for n in walk(window) if n.name.startswith("Switch ")]
                return {n.split(",")[0][len("Switch "):] for n in names if n.endswith(", would change Y₃")}

            def named_now(text):
                now = text.split("; now ", 1)[1]
                if now.startswith("each of them"):
                    return {"E", "A₁", "A₀"}
                if now.startswith("no single input"):
                    return set()
                return {w.strip(",") for w in now.replace("only ", "").split(" would")[0].split() if w != "or"}

            subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+t"], check=False)
            pump(until=lambda: line())
            lines = line()
            if check(len(lines) == 1 and lines[0].name.startswith("Y₃ depends on E, A₁ and A₀; now "),
                     f"{title}: the trace's line is read: {[n.name for n in lines]}"):
                before = lines[0].name
                print(f"    {before}", flush=True)
                counted = counting()
                check(counted == named_now(before), f"{title}: the switches that count say so: {counted}")
                mark = len(events)
                for switch in switches:
                    toggled = switch.name.split(",")[0][len("Switch "):]
                    do(switch)
                    pump(0.5)
                    if line() and line()[0].name != before:
                        break
                after = line()
                if check(after and after[0].name != before, f"{title}: the line follows the switches"):
                    print(f"    {after[0].name}", flush=True)
                    check(any(e[0] == "object:property-change:accessible-name" and " depends on " in e[1] for e in events[mark:]),
                          f"{title}: the line's change is told")
                    check(counting() == named_now(after[0].name), f"{title}: the switches that count follow: {counting()}")
                    # A switch that was not toggled but now counts, or no longer does, is told too.
                    for other in (counted ^ counting()) - {toggled}:
                        check(any(e[0] == "object:property-change:accessible-name"
                                  and e[1].startswith(f"Switch {other},") for e in events[mark:]),
                              f"{title}: the change of Switch {other} is told")
            subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+t"], check=False)
            pump(until=lambda: not line())
            check(not line() and not counting(), f"{title}: the trace is off again")

        do(find(window, "push button", "Close"))
        check(pump(until=lambda: frame_named(app, title) is None), f"{title} closes")

    # Help > Language: a submenu named as the others.
    help_item = next((n for n in walk(selector) if n.name == "Help" and n.childCount == 1), None)
    if check(help_item is not None, "the menu bar offers Help"):
        do(help_item)
        pump(until=lambda: find(selector, "menu item", "Language") is not None)
        language = find(selector, "menu item", "Language")
        check(language is not None and language.childCount == 1
              and language.getChildAtIndex(0).getRoleName() == "popup menu",
              f"Help > Language is read by its name, its menu its child: {language and language.getRoleName()}")
        subprocess.run(["xdotool", "key", "--clearmodifiers", "Escape"], check=False)
        pump(0.3)

    # File > Exit ends the program.
    exit_through(program, find(selector, "menu item", "Exit"), "File > Exit")
finally:
    kill(program)

finish()
