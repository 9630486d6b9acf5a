# SPDX-License-Identifier: GPL-3.0-or-later
"""The program in German as a screen reader meets it, through AT-SPI alone.

Run by session.sh under Debian's /usr/bin/python3 with pyatspi, on an X display:
    language.py PROGRAM WORKING_DIRECTORY
It starts the program under LANG=de_DE.UTF-8, opens the 4-to-2 encoder, toggles a switch and
checks what the reader is told: the switch and the LED in German, the warning in German.
"""
import sys


from checks import check, finish
from tree import dialog, do, exit_through, frame_named, kill, pump, selector_of, start, walk

PROGRAM, WORKDIR = sys.argv[1], sys.argv[2]


def named(root, roles, prefix):
    return next((n for n in walk(root) if n.getRoleName() in roles and n.name.startswith(prefix)), None)


program = start(PROGRAM, WORKDIR, LANG="de_DE.UTF-8", LC_ALL=None, LC_MESSAGES=None, LANGUAGE=None)

try:
    app, selector = selector_of(PROGRAM, "Schaltnetze", "the selector appears as \"Schaltnetze\"")
    check(named(selector, ("label",), "Ein Codierer ist") is not None, "the description is read in German")
    check(named(selector, ("image",), "Blockschaltbild des 4-zu-2-Codierers") is not None,
          "the block diagram is read in German")
    do(named(selector, ("push button",), "Zeigen"))
    if not check(pump(until=lambda: frame_named(app, "4-zu-2-Codierer") is not None), "Zeigen opens \"4-zu-2-Codierer\""):
        sys.exit(1)
    window = frame_named(app, "4-zu-2-Codierer")
    switch = named(window, ("push button", "toggle button"), "Schalter Y\u2083")
    check(switch is not None and switch.name == "Schalter Y\u2083, offen", f"the switch reads {switch and switch.name!r}")
    led = named(window, ("label", "check box"), "LED Y\u2083")
    check(led is not None and led.name == "LED Y\u2083, dunkel", f"its LED reads {led and led.name!r}")
    gate = named(window, ("image", "push button", "label", "graphic"), "ODER-Gatter")
    check(gate is not None, "a gate is read as an ODER-Gatter")
    if switch is not None:
        do(switch)
        # Two lines High: the encoder warns, in German.
        check(pump(until=lambda: dialog(app) is not None), "the warning comes up")
        warning = dialog(app)
        if warning is not None:
            check(warning.name == "Problem am Codierer", f"the warning is titled {warning.name!r}")
            check(named(warning, ("label",), "Es sollte immer nur eine einzige Eingangsleitung") is not None,
                  "the warning is read in German")
            do(named(warning, ("push button",), "OK"))
            pump(until=lambda: dialog(app) is None)
        check(pump(until=lambda: switch.name == "Schalter Y\u2083, geschlossen"), f"the switch reads {switch.name!r} once closed")
        check(pump(until=lambda: led.name == "LED Y\u2083, leuchtet"), f"its LED reads {led.name!r} once lit")
    do(named(window, ("push button",), "Schlie\u00dfen"))
    check(pump(until=lambda: frame_named(app, "4-zu-2-Codierer") is None), "Schließen closes the window")
    exit_through(program, named(selector, ("menu item",), "Beenden"), "Datei > Beenden")
finally:
    kill(program)

finish()
