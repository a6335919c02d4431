"""A program's start as first_window.exe in the prefix takes it: the time to
its first window shown, that window's caption, and the program's resident
memory while the window is up. The launcher on the benchmark's road (from its
folder on C:) and on the welcome road (as AutoPlay starts it from the CD),
and message_box.exe, which shows nothing but a message box."""

import collections
import os
import re
import subprocess
import tempfile
import time

import cd_drive
import test_roads
from processor_time import find_process
from wine_side import Failure

FIRST_WINDOW = os.path.join("benchmark", "first_window.exe")
MESSAGE_BOX = os.path.join("benchmark", "message_box.exe")
CD_ROOT = "D:\\"
TIMEOUT_S = 90
POLL_S = 0.01
REPORT = re.compile(r"^(?P<ms>\d+(\.\d+)?) (?P<caption>.*)$")
KIB_PER_MB = 1024.0

# One start: milliseconds to the first window, its caption, and the resident
# memory of the program's process with that window up (Linux's VmRSS, in MB).
Start = collections.namedtuple("Start", "ms caption resident_mb")


def _resident_mb(pid):
    with open("/proc/%d/status" % pid, encoding="ascii", errors="replace") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / KIB_PER_MB
    raise Failure("process %d shows no resident memory" % pid)


def _report_lines(output):
    output.seek(0)
    text = output.read().decode("utf-8", errors="replace")
    return [line.rstrip("\r") for line in text.splitlines() if line.strip()]


def _first_window(road, folder, program):
    """The Start of the program. first_window.exe holds the program until its
    standard input ends, so the memory is read while the window is shown.
    Its output goes through a file: the programs it starts inherit what it
    writes to and may keep it open."""
    name = program.rsplit("\\", 1)[-1]
    with tempfile.TemporaryFile() as output:
        timer = subprocess.Popen(["wine", os.path.join(road.side.build_dir, FIRST_WINDOW), folder, program],
                                 env=road.prefix.environment(), stdin=subprocess.PIPE, stdout=output,
                                 stderr=subprocess.STDOUT)
        try:
            deadline = time.monotonic() + TIMEOUT_S
            while not _report_lines(output) and timer.poll() is None and time.monotonic() < deadline:
                time.sleep(POLL_S)
            lines = _report_lines(output)
            match = REPORT.match(lines[-1]) if lines else None
            resident_mb = _resident_mb(find_process(road.prefix, name, TIMEOUT_S)) if match else None
            timer.stdin.close()
            code = timer.wait(timeout=TIMEOUT_S)
        finally:
            if timer.poll() is None:
                timer.kill()
                timer.wait()
    if code != 0 or match is None:
        raise Failure("first_window.exe on %s exited with %d: %s" % (program, code, " | ".join(lines)))
    return Start(float(match.group("ms")), match.group("caption"), resident_mb)


def launcher(road):
    """The launcher from its folder on C:, as the road placed it."""
    return _first_window(road, test_roads.HARD_DISK, road.command)


def launcher_from_cd(road):
    """The program that the road's CD names for AutoPlay, from the CD's root."""
    return _first_window(road, CD_ROOT, cd_drive.autoplay_command(road.drive))


def message_box(road):
    program = road.prefix.windows_path(os.path.join(road.side.build_dir, MESSAGE_BOX))
    return _first_window(road, program.rsplit("\\", 1)[0], program)
