#!/usr/bin/env python3
"""The Windows side's tests: PlaxiNow.exe and testbed's programs, built by
the Windows build, run under Wine set to Windows 95.

Usage: run_tests.py WINDOWS_BUILD_DIR

Runs in a network of its own (isolated_network.py), so that nothing the
tests start reaches another machine. Prints a line per test, "PASS <test>:
<what was seen>" or "FAIL <test>: <why>", then "N passed, N failed"; exits
with 1 when any test failed. Work files go to WINDOWS_BUILD_DIR/wine-tests;
those of a failed test are kept, and a failed road's folder holds a
screenshot of the screen at the moment it failed (screen-at-failure.png).
"""

import os
import sys
import traceback

import display
import isolated_network
import test_conformance
import test_evaluation_standin
import test_isolated_network
import test_password_memory
import test_registry_file
import test_roads
import test_standins
import test_ui_driver
import test_version_resource
import test_versions
import ui_driver
import wine_prefix
from wine_side import Failure, WineSide

TESTS = (test_registry_file.TESTS + test_isolated_network.TESTS +
         test_evaluation_standin.TESTS + test_standins.TESTS + test_ui_driver.TESTS + test_conformance.TESTS +
         test_version_resource.TESTS + test_roads.TESTS + test_password_memory.TESTS + test_versions.TESTS)

# What a test may raise for a plain failure: its message is the reason.
EXPECTED_FAILURES = (Failure, ui_driver.UiFailure, wine_prefix.WineError, OSError)


def run_one(side, name, test):
    try:
        seen = test(side)
    except EXPECTED_FAILURES as failure:
        print("FAIL %s: %s" % (name, failure), flush=True)
        return False
    except Exception:  # a fault of the harness itself: show where
        print("FAIL %s: %s" % (name, traceback.format_exc().strip()), flush=True)
        return False
    print("PASS %s: %s" % (name, seen), flush=True)
    return True


def main(arguments):
    if len(arguments) != 1:
        sys.exit(__doc__.strip())
    build_dir = arguments[0]
    network = isolated_network.enter([os.path.abspath(__file__)] + arguments)
    with network, display.Display(wine_prefix.DESKTOP_SIZE) as screen:
        side = WineSide(build_dir, os.path.join(build_dir, "wine-tests"), screen, network)
        try:
            results = [run_one(side, name, test) for name, test in TESTS]
        finally:
            side.close()
    passed = results.count(True)
    print("%d passed, %d failed" % (passed, len(results) - passed))
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
