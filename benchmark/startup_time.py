"""The time from a program's start to its first window shown, taken by
first_window.exe in the prefix: the launcher on its road, and message_box.exe,
which shows nothing but a message box."""

import os
import re

from wine_side import Failure

FIRST_WINDOW = os.path.join("benchmark", "first_window.exe")
MESSAGE_BOX = os.path.join("benchmark", "message_box.exe")
LAUNCHER_FOLDER = r"C:\PlaxiNow"
TIMEOUT_S = 90
REPORT = re.compile(r"^(?P<ms>\d+(\.\d+)?) (?P<caption>.*)$")


def _first_window(road, folder, program):
    """(milliseconds, caption of the window) of the program's first window."""
    code, output = road.prefix.wine([os.path.join(road.side.build_dir, FIRST_WINDOW), folder, program],
                                    timeout=TIMEOUT_S)
    lines = [line.rstrip("\r") for line in output.splitlines() if line.strip()]
    match = REPORT.match(lines[-1]) if code == 0 and lines else None
    if match is None:
        raise Failure("first_window.exe on %s exited with %d: %s" % (program, code, " | ".join(lines)))
    return float(match.group("ms")), match.group("caption")


def launcher(road):
    return _first_window(road, LAUNCHER_FOLDER, LAUNCHER_FOLDER + r"\PlaxiNow.exe")


def message_box(road):
    program = road.prefix.windows_path(os.path.join(road.side.build_dir, MESSAGE_BOX))
    return _first_window(road, program.rsplit("\\", 1)[0], program)
