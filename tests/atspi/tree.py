# SPDX-License-Identifier: GPL-3.0-or-later
"""The accessibility tree as a client walks it: waiting for events, finding objects by role and
name, running their actions, finding the program's windows and dialogs."""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from checks import check


def pump(seconds=0.0, until=None):
    """Lets events arrive for `seconds`, or until `until()` holds (at most 10 s)."""
    context = GLib.MainContext.default()
    end = time.monotonic() + (seconds if until is None else 10)
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        if until is not None and until():
            return True
        time.sleep(0.01)
    return until is None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def states(node):
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def find(root, role, name=None, prefix=None):
    for node in walk(root):
        if node.getRoleName() == role and (name is None or node.name == name) \
                and (prefix is None or node.name.startswith(prefix)):
            return node
    return None


def do(node, action_name=None):
    """Runs an action and says how long the caller waited for the answer."""
    action = node.queryAction()
    index = 0
    if action_name is not None:
        names = [action.getName(i) for i in range(action.nActions)]
        index = names.index(action_name)
    start = time.monotonic()
    try:
        action.doAction(index)
    except GLib.Error as error:  # no answer within the caller's timeout
        check(False, f"{node.name!r} answers its action: {error.message}")
    return time.monotonic() - start


def frame_named(app, title):
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.name == title and "showing" in states(child):
            return child
    return None


def dialog(app):
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.getRoleName() in ("dialog", "alert") and "showing" in states(child):
            return child
    return None


def start(program, workdir, **environment):
    """Starts the program on the X display with its accessibility on, in the environment given
    over the test's own (a value of None takes the variable away)."""
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    # Qt finds the accessibility bus through the session bus.
    env.pop("AT_SPI_BUS_ADDRESS", None)
    for name, value in environment.items():
        if value is None:
            env.pop(name, None)
        else:
            env[name] = value
    return subprocess.Popen([program], cwd=workdir, env=env)


def application(program, title):
    """The program's application on the accessibility bus once its window `title` shows
    (within 10 s), else None."""
    desktop = pyatspi.Registry.getDesktop(0)
    found = []

    def showing():
        for i in range(desktop.childCount):
            child = desktop.getChildAtIndex(i)
            if child is not None and child.name == os.path.basename(program) and frame_named(child, title):
                found.append(child)
                return True
        return False
    pump(until=showing)
    return found[0] if found else None


def selector_of(program, title, what="the program appears on the accessibility bus"):
    """The program's application and its selector window `title`; ends the test where the
    selector does not appear."""
    app = application(program, title)
    if not check(app is not None, what):
        sys.exit(1)
    return app, frame_named(app, title)


def event_record(event):
    """An event as a test keeps it: its type, its source's name and role, and its first detail
    (the source may be gone already)."""
    try:
        source = event.source
        name, role = source.name, source.getRoleName()
    except Exception:
        name, role = "?", "?"
    return (event.type, name, role, event.detail1)


def exit_through(program, item, what):
    """Chooses the menu item that ends the program and checks that it ends cleanly."""
    if check(item is not None, f"{what} is read"):
        do(item)
    try:
        code = program.wait(timeout=20)
        check(code == 0, f"the program ends cleanly (exit code {code})")
    except subprocess.TimeoutExpired:
        check(False, f"the program ends after {what}")


def kill(program):
    """Ends the program if it is still running."""
    if program.poll() is None:
        program.kill()
        program.wait()
