"""PlaxiNow.exe under Wine set to Windows versions other than Windows 95.

Windows 3.1 (a major version below 4) is turned away before anything else
happens: the refusal, and nothing of the launcher's own in the registry.
Every version from 4 on passes the system check, so on Windows 98, NT 4.0,
XP and 10 the launcher takes the roads of a first start as on Windows 95.
First, each prefix is seen to claim its version, so that a road that passes
has really run on it."""

import functools
import os

import test_roads
from test_roads import MESSAGE_TEXT, OK, Road, expect_values
from wine_side import Failure, expect_equal

RUN_ONCE_KEY = r"Software\Microsoft\Windows\CurrentVersion\RunOnce"
REFUSAL_CAPTION = "Error Installing Plaxium"
NOT_WINDOWS_95 = ("We are sorry, but Plaxuim has detected you are not running Windows 95. Plaxium does not run on "
                  "earlier versions of windows and cannot be installed")

WINDOWS_31 = "win31"
# (what the road's name calls it, Wine's name) of the versions that pass.
LATER_VERSIONS = [("Windows 98", "win98"), ("Windows NT 4.0", "nt40"), ("Windows XP", "winxp"),
                  ("Windows 10", "win10")]
# What GetVersion reports to a 32-bit program in a prefix of each version.
REPORTED_VERSIONS = {WINDOWS_31: "3.10 Win32s", "win98": "4.10 Windows", "nt40": "4.0 NT", "winxp": "5.1 NT",
                     "win10": "6.2 NT"}
# The roads of Windows 95 that run again on each later version.
LATER_VERSION_ROADS = (test_roads.road_cd_welcome_continue, test_roads.road_no_cd_cancel)


def check_claimed_versions(side):
    """Each version's prefix makes GetVersion report that version."""
    program = os.path.join(side.build_dir, "testbed", "systemversion.exe")
    reported = {}
    for version in REPORTED_VERSIONS:
        name = "claims-" + version
        prefix = side.new_prefix(name, version)
        prefix.start_server()
        try:
            code, output = prefix.wine([program])
        finally:
            prefix.stop_server()
        expect_equal("%s: exit code of systemversion.exe" % version, code, 0)
        reported[version] = output.strip()
        side.discard(name)
    expect_equal("GetVersion reports", reported, REPORTED_VERSIONS)
    return ", ".join("%s %s" % pair for pair in reported.items())


def road_windows_31_refused(side):
    """Windows 3.1, which has no AutoPlay, the CD in the drive and the
    launcher started from the hard disk with no configuration file: the
    system check's refusal, OK; the launcher ends having written nothing of
    its own. Start-up still sets the CD AutoRun policy to its standard value
    after the main dialog, as it does whatever ended the dialog."""
    road = Road(side, "road-refused", cd_in_drive=True, start=test_roads.HARD_DISK, version=WINDOWS_31)
    with road:
        expect_equal("refusal text", road.read_text(REFUSAL_CAPTION, MESSAGE_TEXT), NOT_WINDOWS_95)
        road.play(REFUSAL_CAPTION, ["click", OK, "wait-gone"])
        road.wait_for_launcher_end()
    if road.prefix.machine_registry().has_key(test_roads.LAUNCHER_KEY):
        raise Failure("the launcher key was created")
    user = road.prefix.user_registry()
    expect_values(user, RUN_ONCE_KEY, {"PLaxiNow": None})
    expect_values(user, test_roads.INTERNET_SETTINGS_KEY, {"EnableAutoDial": None})
    expect_values(user, test_roads.EXPLORER_POLICY_KEY, test_roads.AUTORUN_POLICY_RESTORED)
    test_roads.expect_opened(road, [])
    road.passed()
    return "refused with %r, nothing written" % REFUSAL_CAPTION


def later_version_roads():
    """The Windows 95 roads of LATER_VERSION_ROADS on each later version,
    named as test_roads names them."""
    names = {road: name for name, road in test_roads.TESTS}
    return [("%s, on %s" % (names[road], label), functools.partial(road, version=version))
            for label, version in LATER_VERSIONS for road in LATER_VERSION_ROADS]


TESTS = ([("Wine set to each Windows version: GetVersion reports it", check_claimed_versions),
          ("road on Windows 3.1: the system check refuses, nothing written", road_windows_31_refused)] +
         later_version_roads())
