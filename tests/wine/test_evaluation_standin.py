"""The stand-in evaluation program keeps the contract the launcher relies on:
"-e" exits with the kept component bit set, "-i N" adds N to it and exits
with 0, and any other command line changes nothing."""

import os

import sample_media
from wine_side import expect_equal

COMPONENT_KEY = r"HKEY_LOCAL_MACHINE\Software\PlaxiNow Testbed\Evaluation"
USAGE_EXIT_CODE = 87

# (preset bit set or None for none, arguments, expected exit code, bit set
# reported by "-e" afterwards)
CASES = [
    (None, ["-e"], 0, 0),
    (13, ["-e"], 13, 13),
    (13, ["-i", "16"], 0, 29),
    (16, ["-i", "29"], 0, 29),
    (None, ["-i", "16"], 0, 16),
    (4, [], USAGE_EXIT_CODE, 4),
    (4, ["-x"], USAGE_EXIT_CODE, 4),
    (4, ["-i"], USAGE_EXIT_CODE, 4),
    (4, ["-i", "sixteen"], USAGE_EXIT_CODE, 4),
    (4, ["-i", "16x"], USAGE_EXIT_CODE, 4),
    (4, ["-e", "-i", "16"], USAGE_EXIT_CODE, 4),
]


def _preset(prefix, components):
    if components is None:
        prefix.wine(["reg", "delete", COMPONENT_KEY, "/f"])
        return
    prefix.wine(["reg", "add", COMPONENT_KEY, "/v", "Components", "/t", "REG_DWORD", "/d", str(components), "/f"])


def check_evaluation_standin(side):
    prefix = side.new_prefix("evaluation")
    program = os.path.join(side.build_dir, "testbed", "pxnetsue.exe")
    prefix.start_server()
    try:
        for preset, arguments, exit_code, reported in CASES:
            row = "preset %s, pxnetsue %s" % (preset, " ".join(arguments))
            _preset(prefix, preset)
            expect_equal(row + ": exit code", prefix.wine([program] + arguments)[0], exit_code)
            expect_equal(row + ": then -e", prefix.wine([program, "-e"])[0], reported)
    finally:
        prefix.stop_server()
    side.discard("evaluation")
    return "%d cases" % len(CASES)


TESTS = [("pxnetsue stand-in: -e, -i N and other command lines", check_evaluation_standin)]
