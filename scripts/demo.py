#!/usr/bin/env python3
"""The launcher's demonstration: PlaxiNow.exe under Wine set to Windows 95,
started as D:\\PlaxiNow.exe from the sample CD, with PLAXINOW.INI beside it so
that the welcome dialog greets the user.

Usage: demo.py WINDOWS_BUILD_DIR SCREENSHOT_DIR

With a display that answers, the launcher runs there for a person to use and
the demonstration ends with it. Without one, it runs on a virtual display:
the demonstration plays the user through each dialog below, saves a
screenshot of it, then starts the launcher once more with no CD anywhere to
show the CD prompt.
"""

import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "wine"))

import display  # noqa: E402
import sample_media  # noqa: E402
import ui_driver  # noqa: E402
import wine_prefix  # noqa: E402

SERVICE_ADDRESS = "http://www.plaxium.com/"
LAUNCHER_END_TIMEOUT_S = 60
# Time for a dialog that has just been shown to paint itself.
PAINT_DELAY_S = 1.0

# The user's answers on a first start from the CD: (screenshot name, window
# caption, actions once the screenshot is taken).
FIRST_START = [
    ("welcome-dialog", "Connect to Plaxium", ["check", "1000", "click", "1", "wait-gone"]),
]

# A start with no CD anywhere.
WITHOUT_CD = [
    ("cd-prompt", "Plaxium Install", ["click", "2", "wait-gone"]),
]


class Demo:
    def __init__(self, build_dir, screenshot_dir, screen):
        self.build_dir = os.path.abspath(build_dir)
        self.screenshot_dir = os.path.abspath(screenshot_dir)
        self.screen = screen
        self.work_dir = os.path.join(self.build_dir, "demo")
        if os.path.exists(self.work_dir):
            shutil.rmtree(self.work_dir)
        self.cd = os.path.join(self.work_dir, "cd")
        sample_media.stage_cd(self.build_dir, self.cd)
        sample_media.place_launcher(self.build_dir, self.cd,
                                    sample_media.configuration_text("WEB_LAUNCH", SERVICE_ADDRESS))
        print("Making a Windows 95 prefix with the sample CD in drive D: ...", flush=True)
        self.prefix = wine_prefix.make_base_prefix(os.path.join(self.work_dir, "prefix"), screen.name)
        self.prefix.map_cdrom(self.cd)
        self.screenshots = []

    def run_for_a_person(self):
        print("PlaxiNow is running on %s; the demonstration ends with it." % self.screen.name, flush=True)
        self.prefix.start_server()
        try:
            self.prefix.start([r"D:\PlaxiNow.exe"], cwd=self.cd).wait()
        finally:
            self.prefix.stop_server()

    def play(self, program, cwd, steps):
        """Starts the launcher and answers each dialog of steps in turn."""
        self.prefix.start_server()
        try:
            launcher = self.prefix.start([program], cwd=cwd)
            for name, caption, actions in steps:
                ui_driver.play(self.prefix, self.build_dir, caption, ["wait"])
                time.sleep(PAINT_DELAY_S)
                self.screenshot(name)
                ui_driver.play(self.prefix, self.build_dir, caption, actions)
            launcher.wait(timeout=LAUNCHER_END_TIMEOUT_S)
        finally:
            self.prefix.stop_server()

    def play_without_cd(self):
        empty = sample_media.stage_empty_drive(os.path.join(self.work_dir, "empty-drive"))
        self.prefix.map_cdrom(empty)
        folder = self.prefix.drive_c("PlaxiNow")
        sample_media.place_launcher(self.build_dir, folder)
        self.play(r"C:\PlaxiNow\PlaxiNow.exe", folder, WITHOUT_CD)

    def screenshot(self, name):
        os.makedirs(self.screenshot_dir, exist_ok=True)
        path = os.path.join(self.screenshot_dir, "%02d-%s.png" % (len(self.screenshots) + 1, name))
        self.screen.screenshot(path)
        self.screenshots.append(path)
        print("  %s" % path, flush=True)


def main(arguments):
    if len(arguments) != 2:
        sys.exit(__doc__.strip())
    build_dir, screenshot_dir = arguments
    with display.Display(wine_prefix.DESKTOP_SIZE) as screen:
        demo = Demo(build_dir, screenshot_dir, screen)
        if not screen.virtual:
            demo.run_for_a_person()
            return 0
        if os.path.exists(screenshot_dir):
            shutil.rmtree(screenshot_dir)
        print("No display: PlaxiNow runs on a virtual one, and the dialogs it shows are saved as:", flush=True)
        try:
            demo.play(r"D:\PlaxiNow.exe", demo.cd, FIRST_START)
            demo.play_without_cd()
        except (ui_driver.UiFailure, subprocess.TimeoutExpired) as failure:
            print("The demonstration stopped: %s" % failure, file=sys.stderr)
            return 1
    print("Screenshots of the dialogs PlaxiNow showed are in %s" % os.path.abspath(screenshot_dir))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
