"""Stopping the demonstration, the Wine side or the benchmark with Ctrl-C
(SIGINT) or SIGTERM.

The signal raises Stopped in the main thread wherever the program is, so the
same finally blocks and context managers that end a run in any other way
stop the prefixes' wineservers (which end every program of their prefix),
stop the virtual display and remove the temporary folders. Then the program
ends by that signal, as a stopped program does: a shell sees the exit status
130 after SIGINT and 143 after SIGTERM.
"""

import signal
import sys

SIGNALS = (signal.SIGINT, signal.SIGTERM)


class Stopped(BaseException):
    """Not an Exception, so that what takes a test's or a step's failures
    lets it through."""

    def __init__(self, signal_number):
        super().__init__("stopped by %s" % signal.Signals(signal_number).name)
        self.signal_number = signal_number


def _raise_stopped(signal_number, unused_frame):
    # A second Ctrl-C while the run cleans up does not cut the clean-up short.
    for number in SIGNALS:
        signal.signal(number, _ignore)
    raise Stopped(signal_number)


def _ignore(unused_signal_number, unused_frame):
    """A handler of Python's, not SIG_IGN: the programs started meanwhile
    still get the signals' default actions."""


def run(main, arguments, program=None):
    """Exits with main(arguments)'s status, or, stopped by a signal, by that
    signal once main has unwound. program: the name under which a stop is
    reported on standard error (None: nothing is printed)."""
    for number in SIGNALS:
        signal.signal(number, _raise_stopped)
    try:
        status = main(arguments)
    except Stopped as stopped:
        if program:
            print("%s: %s" % (program, stopped), file=sys.stderr)
        sys.stdout.flush()
        sys.stderr.flush()
        signal.signal(stopped.signal_number, signal.SIG_DFL)
        signal.raise_signal(stopped.signal_number)
        raise AssertionError("the signal's default action did not end the program")
    sys.exit(status)
