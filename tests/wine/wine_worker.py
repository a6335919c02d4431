#!/usr/bin/env python3
"""One worker of the Wine side (run_tests.py starts them): it runs tests of
wine_tests.py in an isolated network and on a virtual display of its own.

Usage: wine_worker.py WINDOWS_BUILD_DIR WORK_DIR

Reads the name of a test from standard input, runs it, and writes one line
of JSON to standard output: {"name", "passed", "seen" (what was seen, or
why the test failed), "seconds"}; then the next, until standard input ends.
Whatever else is written to standard output goes to standard error. Work
files go to WORK_DIR; those of a failed test are kept. Stopped with SIGINT
or SIGTERM, it ends the test's Wine programs and its virtual display first.
"""

import json
import os
import subprocess
import sys
import time
import traceback

import display
import isolated_network
import stopping
import ui_driver
import wine_prefix
import wine_tests
from wine_side import Failure, WineSide

# What a test may raise for a plain failure: its message is the reason.
EXPECTED_FAILURES = (Failure, ui_driver.UiFailure, wine_prefix.WineError, OSError)


def own_x_sockets():
    """Gives this worker's mount namespace a folder of X sockets of its own.
    The workers' virtual displays all take the first free display number,
    and an X server makes its socket there in place of any that was there
    before: in a shared folder the workers would take each other's sockets
    (and those of any other X server on the machine)."""
    try:
        os.mkdir(display.X_SOCKETS)
        os.chmod(display.X_SOCKETS, 0o1777)
    except FileExistsError:
        pass
    subprocess.run(["mount", "-t", "tmpfs", "-o", "mode=1777", "tmpfs", display.X_SOCKETS], stdin=subprocess.DEVNULL,
                   check=True)


def run_one(side, test):
    """(passed, what was seen or why it failed)."""
    try:
        return True, str(test(side))
    except EXPECTED_FAILURES as failure:
        return False, str(failure)
    except Exception:  # a fault of the harness itself: show where
        return False, traceback.format_exc().strip()


def main(arguments):
    if len(arguments) != 2:
        sys.exit(__doc__.strip())
    build_dir, work_dir = arguments
    network = isolated_network.enter([os.path.abspath(__file__)] + arguments)
    own_x_sockets()
    results = os.fdopen(os.dup(sys.stdout.fileno()), "w", buffering=1)
    os.dup2(sys.stderr.fileno(), sys.stdout.fileno())
    tests = dict(wine_tests.TESTS)
    with network, display.Display(wine_prefix.DESKTOP_SIZE) as screen:
        side = WineSide(build_dir, work_dir, screen, network)
        try:
            for line in sys.stdin:
                name = line.rstrip("\n")
                started = time.monotonic()
                passed, seen = run_one(side, tests[name])
                results.write(json.dumps({"name": name, "passed": passed, "seen": seen,
                                          "seconds": time.monotonic() - started}) + "\n")
        finally:
            side.close()
    return 0


if __name__ == "__main__":
    stopping.run(main, sys.argv[1:])
