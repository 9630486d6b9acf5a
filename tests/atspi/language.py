# SPDX-License-Identifier: GPL-3.0-or-later
"""The program in German as a screen reader meets it, through AT-SPI alone.

Run by session.sh under Debian's /usr/bin/python3 with pyatspi, on an X display:
    language.py PROGRAM WORKING_DIRECTORY
It starts the program under LANG=de_DE.UTF-8, opens the 4-to-2 encoder, toggles a switch and
checks what the reader is told: the switch and the LED in German, the warning in German.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM, WORKDIR = sys.argv[1], sys.argv[2]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, flush=True)
    return condition


def pump(until):
    """Lets events arrive until `until()` holds, for at most 10 s."""
    context = GLib.MainContext.default()
    end = time.monotonic() + 10
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        if until():
            return True
        time.sleep(0.01)
    return False


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def named(root, role, prefix):
    return next((n for n in walk(root) if n.getRoleName() in role and n.name.startswith(prefix)), None)


def showing(app, role, name):
    for i in range(app.childCount if app else 0):
        child = app.getChildAtIndex(i)
        if child is not None and child.getRoleName() in role and (name is None or child.name == name) \
                and child.getState().contains(pyatspi.STATE_SHOWING):
            return child
    return None


def do(node):
    node.queryAction().doAction(0)


env = {k: v for k, v in os.environ.items() if k not in ("LC_ALL", "LC_MESSAGES", "LANGUAGE", "AT_SPI_BUS_ADDRESS")}
env.update(LANG="de_DE.UTF-8", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
program = subprocess.Popen([PROGRAM], cwd=WORKDIR, env=env)
desktop = pyatspi.Registry.getDesktop(0)
app = None


def found_app():
    global app
    for i in range(desktop.childCount):
        child = desktop.getChildAtIndex(i)
        if child is not None and child.name == os.path.basename(PROGRAM):
            app = child
    return showing(app, ("frame",), "Schaltnetze") is not None


try:
    if not check(pump(found_app), "the selector appears as \"Schaltnetze\""):
        sys.exit(1)
    selector = showing(app, ("frame",), "Schaltnetze")
    check(named(selector, ("label",), "Ein Codierer ist") is not None, "the description is read in German")
    check(named(selector, ("image",), "Blockschaltbild des 4-zu-2-Codierers") is not None,
          "the block diagram is read in German")
    do(named(selector, ("push button",), "Zeigen"))
    if not check(pump(lambda: showing(app, ("frame",), "4-zu-2-Codierer") is not None), "Zeigen opens \"4-zu-2-Codierer\""):
        sys.exit(1)
    window = showing(app, ("frame",), "4-zu-2-Codierer")
    switch = named(window, ("push button", "toggle button"), "Schalter Y\u2083")
    check(switch is not None and switch.name == "Schalter Y\u2083, offen", f"the switch reads {switch and switch.name!r}")
    led = named(window, ("check box",), "LED Y\u2083")
    check(led is not None and led.name == "LED Y\u2083, dunkel", f"its LED reads {led and led.name!r}")
    gate = named(window, ("image", "push button", "label", "graphic"), "ODER-Gatter")
    check(gate is not None, "a gate is read as an ODER-Gatter")
    if switch is not None:
        do(switch)
        # Two lines High: the encoder warns, in German.
        check(pump(lambda: showing(app, ("dialog", "alert"), None) is not None), "the warning comes up")
        warning = showing(app, ("dialog", "alert"), None)
        if warning is not None:
            check(warning.name == "Problem am Codierer", f"the warning is titled {warning.name!r}")
            check(named(warning, ("label",), "Es sollte immer nur eine einzige Eingangsleitung") is not None,
                  "the warning is read in German")
            do(named(warning, ("push button",), "OK"))
            pump(lambda: showing(app, ("dialog", "alert"), None) is None)
        check(pump(lambda: switch.name == "Schalter Y\u2083, geschlossen"), f"the switch reads {switch.name!r} once closed")
        check(pump(lambda: led.name == "LED Y\u2083, leuchtet"), f"its LED reads {led.name!r} once lit")
    do(named(window, ("push button",), "Schlie\u00dfen"))
    check(pump(lambda: showing(app, ("frame",), "4-zu-2-Codierer") is None), "Schließen closes the window")
    exit_item = named(selector, ("menu item",), "Beenden")
    if check(exit_item is not None, "Datei > Beenden is read"):
        do(exit_item)
    try:
        check(program.wait(timeout=20) == 0, "the program ends cleanly")
    except subprocess.TimeoutExpired:
        check(False, "the program ends after Datei > Beenden")
finally:
    if program.poll() is None:
        program.kill()
        program.wait()

print(f"{len(failures)} failure(s)" if failures else "all checks passed", flush=True)
sys.exit(1 if failures else 0)
