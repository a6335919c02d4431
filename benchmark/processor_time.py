"""Processor time of the programs in a Wine prefix, read from Linux: Wine
runs each Windows process as a Linux process, whose user and system time
count all its threads and none of its children."""

import collections
import os
import time

from wine_side import Failure

TICK_MS = 1000.0 / os.sysconf("SC_CLK_TCK")
POLL_S = 0.005
# Fields of /proc/PID/stat after the program name: the state, and the user
# and system time in clock ticks (the stat file's fields 3, 14 and 15).
STATE_FIELD = 0
USER_TIME_FIELD = 11
SYSTEM_TIME_FIELD = 12

# What a process spent while a program it had started ran: the seconds the
# program was seen running and the waiting process's processor time meanwhile.
Wait = collections.namedtuple("Wait", "waited_s processor_ms")


def _stat_fields(pid):
    with open("/proc/%d/stat" % pid, encoding="ascii", errors="replace") as stat:
        return stat.read().rsplit(")", 1)[1].split()


def processor_ms(pid):
    """User and system time of the process so far, in milliseconds."""
    fields = _stat_fields(pid)
    return (int(fields[USER_TIME_FIELD]) + int(fields[SYSTEM_TIME_FIELD])) * TICK_MS


def _ended(pid):
    try:
        return _stat_fields(pid)[STATE_FIELD] in ("Z", "X")
    except FileNotFoundError:
        return True


def program_name(command):
    """The file name, in lower case, of the program a Windows command line
    starts."""
    path = command[1:].split('"', 1)[0] if command.startswith('"') else command.split(" ", 1)[0]
    return path.rsplit("\\", 1)[-1].lower()


def find_process(prefix, name, timeout_s):
    """The Linux process id of the prefix's program with that file name, as
    soon as it runs."""
    deadline = time.monotonic() + timeout_s
    while True:
        for pid, command in prefix.running_processes():
            if program_name(command) == name.lower():
                return pid
        if time.monotonic() >= deadline:
            raise Failure("%s did not start within %d s" % (name, timeout_s))
        time.sleep(POLL_S)


def while_child_runs(prefix, waiter_pid, child_name, timeout_s):
    """The Wait of the waiting process for its child program, from the moment
    the child is seen to the moment it has ended. The waiter's time is read
    before each look at the child, so a waiter that ends with its child is
    still counted."""
    child = find_process(prefix, child_name, timeout_s)
    start_ms = spent_ms = processor_ms(waiter_pid)
    start_s = time.monotonic()
    while True:
        try:
            spent_ms = processor_ms(waiter_pid)
        except FileNotFoundError:  # the waiter has ended with its child
            pass
        if _ended(child):
            return Wait(time.monotonic() - start_s, spent_ms - start_ms)
        if time.monotonic() - start_s >= timeout_s:
            raise Failure("%s still ran after %d s" % (child_name, timeout_s))
        time.sleep(POLL_S)
