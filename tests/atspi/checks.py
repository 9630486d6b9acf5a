# SPDX-License-Identifier: GPL-3.0-or-later
"""The checks of the real-client tests: each failure is said as it happens and counted."""
import sys

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, flush=True)
    return condition


def finish():
    print(f"{len(failures)} failure(s)" if failures else "all checks passed", flush=True)
    sys.exit(1 if failures else 0)
