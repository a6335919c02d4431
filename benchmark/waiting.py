"""The processor time a program spends waiting for a CD program it started:
the launcher waiting for the evaluation program on its road, and busy_wait
starting the same program and asking for its exit code without pause."""

import os

import test_roads
from processor_time import find_process, while_child_runs
from wine_side import Failure, expect_equal

CHILD = "pxnetsue.exe"
CHILD_COMMAND = [r"D:\plaxium\pxnetsue.exe", "-e"]
BUSY_WAIT = os.path.join("benchmark", "busy_wait.exe")
TIMEOUT_S = 60


def launcher(road):
    """The launcher, just started on the road: the stage greeting, OK; then
    the Wait while the evaluation program runs; then its end."""
    launcher_pid = find_process(road.prefix, "PlaxiNow.exe", TIMEOUT_S)
    road.play(test_roads.STAGE_CAPTION, ["click", test_roads.OK])
    wait = while_child_runs(road.prefix, launcher_pid, CHILD, TIMEOUT_S)
    road.wait_for_launcher_end()
    return wait


def busy_wait(road, components):
    """busy_wait.exe running the evaluation program from the road's CD: its
    Wait, once it has ended with the bit set as the program's exit code."""
    # Started by its Windows path, which is how the prefix's processes are named.
    program = road.prefix.start([road.prefix.windows_path(os.path.join(road.side.build_dir, BUSY_WAIT))] +
                                CHILD_COMMAND)
    try:
        wait = while_child_runs(road.prefix, find_process(road.prefix, "busy_wait.exe", TIMEOUT_S), CHILD, TIMEOUT_S)
        expect_equal("busy_wait's exit code", program.wait(timeout=TIMEOUT_S), components)
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
    return wait


def check_delay(wait, delay_s):
    """A wait much shorter than the child's delay measured something else."""
    if wait.waited_s < delay_s * 0.8:
        raise Failure("the evaluation program ran %.1f s, not the %.1f s it was set to take" % (wait.waited_s, delay_s))
    return wait
