"""The UI driver fails when a user could not have done what it was asked:
a road that passes has really been played."""

import sample_media
from wine_side import Failure, expect_equal

USAGE = 2
FAILED = 1

# (arguments, exit code, what its last line begins with)
CASES = [
    ([], USAGE, "uidriver: no window caption"),
    (["Some Window"], USAGE, "uidriver: no action"),
    (["Some Window", "click"], USAGE, 'uidriver: "click" is missing its operands'),
    (["Some Window", "type", "1000"], USAGE, 'uidriver: "type" is missing its operands'),
    (["Some Window", "press", "1"], USAGE, 'uidriver: unknown action "press"'),
    (["--timeout", "soon", "Some Window", "wait"], USAGE, "uidriver: --timeout takes a number of seconds"),
    (["--timeout", "1", "No Such Window", "wait"], FAILED, 'wait: FAILED no window "No Such Window" within 1 s'),
    (["--timeout", "1", "No Such Window", "wait-gone"], 0, 'wait-gone: "No Such Window" is gone'),
]


def check_ui_driver_failures(side):
    prefix = side.new_prefix("uidriver")
    program = sample_media.uidriver_path(side.build_dir)
    prefix.start_server()
    try:
        for arguments, exit_code, line in CASES:
            code, output = prefix.wine([program] + arguments)
            row = "uidriver %s" % " ".join(arguments)
            expect_equal(row + ": exit code", code, exit_code)
            lines = output.strip().splitlines()
            if not lines or not lines[-1].startswith(line):
                raise Failure("%s: printed %r, expected a line beginning %r" % (row, output.strip(), line))
    finally:
        prefix.stop_server()
    side.discard("uidriver")
    return "%d cases" % len(CASES)


TESTS = [("uidriver: usage errors and a window that never shows", check_ui_driver_failures)]
