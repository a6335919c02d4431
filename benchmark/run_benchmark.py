#!/usr/bin/env python3
"""Prints the launcher's figures in one table: PlaxiNow.exe's stripped size
and its parts against the size goal; the processor time the launcher spends
while it waits for a CD program that takes five seconds, against busy_wait,
which waits for the same program by polling; and the time from its start to
its first window and its resident memory then, on the benchmark's road and on
the welcome road, against message_box, which only shows a message box.

Usage: run_benchmark.py WINDOWS_BUILD_DIR [--rounds N]

Each round runs on a fresh PC, N rounds (5 unless told), under Wine set to
Windows 95 in the Wine side's own network and display (rounds.py says what a
round holds); the table shows the medians, and under them each round's
values. Work files go to WINDOWS_BUILD_DIR/benchmark-work. Exits with 1 when a
measurement could not be taken. Stopped with Ctrl-C or SIGTERM, it ends the
Wine programs it started and removes its temporary folders first.
"""

import argparse
import os
import sys

SOURCE_ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
sys.path[1:1] = [os.path.join(SOURCE_ROOT, "tests", "wine"), os.path.join(SOURCE_ROOT, "tests", "imports")]

import display  # noqa: E402  (the Wine side's helpers, found through the path above)
import image_size  # noqa: E402
import isolated_network  # noqa: E402
import rounds  # noqa: E402
import stopping  # noqa: E402
import table  # noqa: E402
import ui_driver  # noqa: E402
import wine_prefix  # noqa: E402
from wine_side import Failure, WineSide  # noqa: E402

DEFAULT_ROUNDS = 5
MEASUREMENT_FAILURES = (Failure, ui_driver.UiFailure, wine_prefix.WineError, OSError)


def parse(arguments):
    parser = argparse.ArgumentParser(description="Prints PlaxiNow.exe's size, waiting, start-up and memory figures.")
    parser.add_argument("build_dir", help="the Windows build's folder")
    parser.add_argument("--rounds", type=int, default=DEFAULT_ROUNDS, help="rounds of the measured pairs")
    options = parser.parse_args(arguments)
    if options.rounds < 1:
        parser.error("--rounds must be at least 1")
    return options


def main(arguments):
    options = parse(arguments)
    network = isolated_network.enter([os.path.abspath(__file__)] + arguments)
    build_dir = os.path.abspath(options.build_dir)
    with network, display.Display(wine_prefix.DESKTOP_SIZE) as screen:
        side = WineSide(build_dir, os.path.join(build_dir, "benchmark-work"), screen, network)
        try:
            size = image_size.stripped(os.path.join(build_dir, "PlaxiNow.exe"), side.work_dir)
            results = []
            for number in range(options.rounds):
                results.append(rounds.run(side, number + 1))
                print("round %d of %d done" % (number + 1, options.rounds), flush=True)
        except MEASUREMENT_FAILURES as failure:
            print("benchmark: %s (work files kept in %s)" % (failure, side.work_dir), file=sys.stderr)
            return 1
        finally:
            side.close()
    print(table.render(size, results))
    return 0


if __name__ == "__main__":
    stopping.run(main, sys.argv[1:], "benchmark")
