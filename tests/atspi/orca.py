# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca really speaks: the program walked with real keys while Orca listens.

Run by session.sh under Debian's /usr/bin/python3, on an X display:
    orca.py PROGRAM WORKING_DIRECTORY
It starts a speech-dispatcher of its own whose only voice does nothing, a window manager (Orca
follows the active window) and Orca with fresh settings and its debug log on a pseudo-terminal
(a terminal is written line by line; a file is not flushed as Orca goes). Then each step of
STEPS sends its keys and checks what Orca said, printed as it goes.
"""
import os
import pty
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time

from checks import check, finish
from listing import circuits, index_of

PROGRAM, WORKDIR = sys.argv[1], sys.argv[2]

CIRCUITS = circuits(PROGRAM)
NAMES = [c.caption for c in CIRCUITS]
MULTIPLEXER = index_of(CIRCUITS, "fMult41")  # the window whose switch and data LED are walked
ENCODER = index_of(CIRCUITS, "fEnc42")  # the window whose toggle raises a warning


def arrows(start, stop, forward, keys):
    """Arrow steps from circuit `start` to `stop` (once round when they are the same), the keys
    taken in turn, each naming the circuit it comes to."""
    n, at, steps = len(NAMES), start, []
    while not steps or at != stop:
        at = (at + (1 if forward else -1)) % n
        steps.append((keys[len(steps) % len(keys)], [NAMES[at]], []))
    return steps


# The selector's arrows go through every circuit in reading order: the first Down goes to the
# next circuit, not to the one below it.
ROUND = arrows(0, 0, True, ["Down", "Right"])
if len(NAMES) > 3 and NAMES[3] != NAMES[1]:
    ROUND[0] = (ROUND[0][0], ROUND[0][1], [NAMES[3]])

# (keys, words that must be spoken, words that must not be). Each step starts where the one
# before it ended: the walk begins on the selector's first circuit.
STEPS = [
    # Tab from the circuits: the description is read, all of it, and Shift+Tab goes back.
    ("Tab", ["An encoder is a combinational circuit", "A 4-to-2 encoder has four inputs Y₃, Y₂, Y₁, Y₀"], []),
    ("shift+Tab", [NAMES[0]], []),
] + ROUND + arrows(0, MULTIPLEXER, False, ["Up", "Left"]) + [
    # The menu bar follows from one menu to the next.
    ("F10", ["File"], []),
    ("Right", ["About"], ["Show push button", "radio button"]),
    # A submenu is said by its name.
    ("Down", ["Language"], []),
    ("Escape", [], []),
    ("Escape", [NAMES[MULTIPLEXER]], []),
    # A circuit window: a switch toggled, a data LED pressed, each followed by what it did.
    ("Return", ["4x1 Multiplexer frame", "Switch S₁, open push button"], []),
    ("space", ["notification Switch S₁, closed."], ["not checked", "Switch S₁, closed push button"]),
    ("Tab Tab Tab", ["LED I₂, dark push button"], []),
    ("space", ["notification LED I₂, lit. LED Y₂, lit. LED Y, lit."], []),
    # The context menu: its checkable items by name and state.
    ("shift+F10", [], []),
    ("Down", ["Show signal levels on wires check box not checked"], []),
    ("Down Down Down", ["Output to trace"], []),
    ("Down", ["Exercise"], []),
    ("Escape", ["LED I₂, lit push button"], []),
    # The signal shortcuts say what they changed.
    ("ctrl+l", ["notification Signal levels shown."], []),
    ("ctrl+l", ["notification Signal levels hidden."], []),
    ("ctrl+r", ["notification Truth table, row 3 of 4 marked: S₁ = 1, S₀ = 0, Y = I₂."], []),
    ("ctrl+r", ["notification Truth table: no row marked."], ["row 3 of 4"]),
    # Orca's flat review of the whole window (KP_Add twice) reads it as it now stands: the
    # marked row's label is gone from it.
    ("KP_Add KP_Add", ["4x1 Multiplexer.", "Truth table:", "Switch S₁, closed"], ["row 3 of 4"]),
    # The truth table: one stop after the data LEDs, entered at the present row, cell by cell.
    ("Tab Tab Tab", ["Truth table", "table with 4 rows 3 columns"], []),
    ("Right", ["S₀ column header 0"], []),
    ("Down", ["1", "1", "I₃"], []),
    ("Tab", ["Close push button"], []),
    ("Escape", ["Combinational circuits frame"], []),
] + arrows(MULTIPLEXER, ENCODER, True, ["Right"]) + [
    # Another window, whose toggle raises a warning: what the toggle did is told once it is
    # dismissed, not over the warning.
    ("Return", ["4-to-2 Encoder frame", "Switch Y₃, open push button"], []),
    ("space", ["alert Encoder issue"], ["notification"]),
    ("Return", ["notification Switch Y₃, closed. LED Y₃, lit. LED A₀, lit. LED A₁, lit."], []),
    ("Escape", ["Combinational circuits frame"], []),
]



class Log:
    """Orca's debug log as it is written, and what it says Orca spoke."""

    # Flat review's lines are logged with no voice after them ('None'), each line ending in
    # CR LF on the terminal; a text of several lines (the selector's description) goes on over
    # indented lines.
    SPOKEN = re.compile(r"SPEECH OUTPUT: '((?:[^\r\n]|\r?\n {10,})*?)'(?:\{|None\r?\n|\r?\n)")
    LINE_BREAK = re.compile(r"\s*\r?\n\s*")

    def __init__(self, master):
        self.master = master
        self.text = ""

    def read(self, seconds):
        end = time.monotonic() + seconds
        while True:
            left = end - time.monotonic()
            ready, _, _ = select.select([self.master], [], [], max(0.0, min(left, 0.05)))
            if ready:
                try:
                    self.text += os.read(self.master, 1 << 16).decode("utf-8", "replace")
                except OSError:  # Orca has ended
                    return
            elif left <= 0:
                return

    def spoken(self, since=0):
        return [self.LINE_BREAK.sub(" ", said) for said in self.SPOKEN.findall(self.text[since:])]

    def wait(self, until, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if until():
                return True
            self.read(0.05)
        return until()


def silent_speech(folder):
    """A speech-dispatcher configuration whose one voice runs a command that does nothing."""
    conf = os.path.join(folder, "speechd")
    os.makedirs(os.path.join(conf, "modules"))
    with open(os.path.join(conf, "speechd.conf"), "w") as f:
        f.write('AddModule "silent" "sd_generic" "silent.conf"\nDefaultModule silent\n'
                'LanguageDefaultModule "en" "silent"\nAudioOutputMethod "libao"\n')
    with open(os.path.join(conf, "modules", "silent.conf"), "w") as f:
        f.write('GenericExecuteSynth "true"\nAddVoice "en" "MALE1" "silent"\n')
    # libao's null device: no sound card is needed.
    home = os.path.join(folder, "home")
    os.makedirs(home)
    with open(os.path.join(home, ".libao"), "w") as f:
        f.write("default_driver=null\n")
    return conf, home


def stop(process):
    if process is not None and process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=3)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


others = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True).stdout.split()
if others:
    print(f"FAIL: another Orca of this user runs (pid {' '.join(others)}); Orca refuses to start beside it, "
          "and replacing it would end someone else's", flush=True)
    sys.exit(1)

folder = tempfile.mkdtemp(prefix="kelvaro-orca-")
speechd = wm = orca = program = None
try:
    conf, home = silent_speech(folder)
    # It outlives the D-Bus session, so it is ended by its own process id below.
    speechd = subprocess.Popen(["speech-dispatcher", "-s", "-t", "0", "-C", conf, "-L", folder],
                               env=dict(os.environ, HOME=home), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
    end = time.monotonic() + 10
    while not os.path.exists(socket) and time.monotonic() < end and speechd.poll() is None:
        time.sleep(0.05)
    if not check(os.path.exists(socket), "speech-dispatcher starts"):
        sys.exit(1)
    if shutil.which("openbox"):
        wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    master, slave = pty.openpty()
    prefs = os.path.join(folder, "orca")
    os.makedirs(prefs)
    orca = subprocess.Popen(["orca", "-u", prefs, "--debug-file", os.ttyname(slave)],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    log = Log(master)
    if not check(log.wait(lambda: "Screen reader on." in log.spoken() or orca.poll() is not None, 15)
                 and orca.poll() is None, "Orca starts"):
        print(orca.stdout.read() if orca.poll() is not None else "", flush=True)
        sys.exit(1)

    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([PROGRAM], cwd=WORKDIR, env=env)
    started = time.monotonic()
    if not check(log.wait(lambda: "focus: for [radio button | 4-to-2 encoder]" in log.text, 15),
                 "Orca meets the selector's first circuit"):
        sys.exit(1)
    log.read(0.5)

    for keys, say, never in STEPS:
        mark = len(log.text)
        for key in keys.split():
            subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=False)
        # Every word expected, then a moment more for what must not follow.
        log.wait(lambda: all(w in " ".join(log.spoken(mark)) for w in say), 4)
        log.read(0.4)
        spoken = log.spoken(mark)
        print(f"{keys}: {spoken}", flush=True)
        said = " ".join(spoken)
        for words in say:
            check(words in said, f"{keys}: Orca says {words!r}")
        for words in never:
            check(words not in said, f"{keys}: Orca does not say {words!r}")
    check("bad content sent to speak()" not in log.text, "Orca is never sent what it cannot speak")
    print(f"the walk took {time.monotonic() - started:.1f} s", flush=True)
finally:
    stop(program)
    stop(orca)
    stop(wm)
    stop(speechd)
    shutil.rmtree(folder, ignore_errors=True)

finish()
