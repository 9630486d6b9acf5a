# SPDX-License-Identifier: GPL-3.0-or-later
"""The selector's circuits as the build lists them in circuits.txt beside the program (see
tools/listing/circuits.cpp), so that the scripts walk the circuit table and keep no copy of it."""
import os
from collections import namedtuple

Circuit = namedtuple("Circuit", "index radio x y width height caption window opening")


def circuits(program):
    """Every circuit in the selector's order; the listing must be there, or the walk means nothing."""
    path = os.path.join(os.path.dirname(os.path.abspath(program)), "circuits.txt")
    with open(path, encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f]
    listed = [Circuit(int(r[1]), r[2], *map(int, r[3:7]), *r[7:10]) for r in rows if r[0] == "circuit"]
    if not listed:
        raise SystemExit(f"FAIL: {path} lists no circuit")
    return listed


def index_of(listed, window):
    """The index of the circuit whose window is `window`; a table without it fails by name."""
    for c in listed:
        if c.window == window:
            return c.index
    raise SystemExit(f"FAIL: no circuit of the table opens the window {window} (circuits.txt)")
