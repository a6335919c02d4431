"""PlaxiNow.exe under Wine along the roads of a first start, checked by what
the user saw and by what the registry holds after the launcher has ended."""

import os
import subprocess

import registry_file
import sample_media
import ui_driver
from wine_side import Failure, expect_equal

LAUNCHER_KEY = r"Software\Orvex\Plaxium\Main\PlaxiNow"
EXPLORER_POLICY_KEY = r"Software\Microsoft\Windows\CurrentVersion\Policies\Explorer"
LAUNCHER_END_TIMEOUT_S = 60
SERVICE_ADDRESS = "http://www.plaxium.com/"


class Road:
    """One road's PC: a fresh prefix, drive D: and the launcher's folder on C:."""

    def __init__(self, side, name, cd_in_drive, configuration=None):
        self.side = side
        self.name = name
        self.prefix = side.new_prefix(name)
        drive = os.path.join(side.work_dir, name, "drive-d")
        if cd_in_drive:
            sample_media.stage_cd(side.build_dir, drive)
        else:
            sample_media.stage_empty_drive(drive)
        self.prefix.map_cdrom(drive)
        self.folder = self.prefix.drive_c("PlaxiNow")
        sample_media.place_launcher(side.build_dir, self.folder, configuration)
        self.launcher = None

    def __enter__(self):
        self.prefix.start_server()
        self.launcher = self.prefix.start([r"C:\PlaxiNow\PlaxiNow.exe"], cwd=self.folder)
        return self

    def play(self, caption, actions):
        return ui_driver.play(self.prefix, self.side.build_dir, caption, actions)

    def read_text(self, caption, control):
        return ui_driver.read_text(self.prefix, self.side.build_dir, caption, control)

    def wait_for_launcher_end(self):
        try:
            self.launcher.wait(timeout=LAUNCHER_END_TIMEOUT_S)
        except subprocess.TimeoutExpired:
            raise Failure("the launcher was still running %d s later" % LAUNCHER_END_TIMEOUT_S) from None

    def __exit__(self, *unused):
        self.prefix.stop_server()
        if self.launcher.poll() is None:
            self.launcher.kill()
        self.launcher.wait()

    def passed(self):
        self.side.discard(self.name)


def road_cd_welcome_continue(side):
    """CD in the CD-ROM drive, a valid configuration file beside the launcher:
    the welcome dialog, box ticked, Continue."""
    road = Road(side, "road-welcome", cd_in_drive=True,
                configuration=sample_media.configuration_text("WEB_LAUNCH", SERVICE_ADDRESS))
    with road:
        road.play("Connect to Plaxium", ["check", "1000", "click", "1", "wait-gone"])
        road.wait_for_launcher_end()
    machine = road.prefix.machine_registry()
    user = road.prefix.user_registry()
    expect_equal("ZORT", machine.value(LAUNCHER_KEY, "ZORT"), (registry_file.REG_SZ, b"1\0"))
    expect_equal("NoDriveTypeAutoRun", user.value(EXPLORER_POLICY_KEY, "NoDriveTypeAutoRun"),
                 (registry_file.REG_BINARY, b"\x95\0\0\0"))
    road.passed()
    return 'ZORT = 31 00, NoDriveTypeAutoRun = 95 00 00 00'


def road_no_cd_cancel(side):
    """No CD anywhere: the CD prompt, Cancel; the launcher ends having written
    nothing."""
    road = Road(side, "road-no-cd", cd_in_drive=False)
    with road:
        expect_equal("prompt text", road.read_text("Plaxium Install", 65535),
                     "Please Insert The Plaxium Install CD.")
        road.play("Plaxium Install", ["click", "2", "wait-gone"])
        road.wait_for_launcher_end()
    if road.prefix.machine_registry().has_key(LAUNCHER_KEY):
        raise Failure("the launcher key was created")
    written = road.prefix.user_registry().value(EXPLORER_POLICY_KEY, "NoDriveTypeAutoRun")
    if written is not None:
        raise Failure("NoDriveTypeAutoRun was written: %r" % (written,))
    road.passed()
    return "prompted, cancelled, nothing written"


TESTS = [
    ("road: CD in the drive, welcome dialog ticked and continued", road_cd_welcome_continue),
    ("road: no CD anywhere, CD prompt cancelled", road_no_cd_cancel),
]
