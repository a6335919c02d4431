#!/usr/bin/env python3
"""The launcher's demonstration: PlaxiNow.exe under Wine set to Windows 95,
started as D:\\PlaxiNow.exe from the sample CD, with PLAXINOW.INI beside it so
that the welcome dialog greets the user, on a PC that is already online: a
web browser is installed (testbed's opener.exe, which records what the shell
hands it), and the network's name server answers the lookup of the service's
host after a few seconds, so that the probe's progress dialog shows while it
waits. The service software is not installed yet, so the CD's setup program
runs before the launcher opens the service's web address.

Usage: demo.py WINDOWS_BUILD_DIR SCREENSHOT_DIR

Runs in a network of its own (see tests/wine/isolated_network.py). With a
display that answers, the launcher runs there for a person to use and the
demonstration ends with it. Without one, it runs on a virtual display: the
demonstration plays the user through each window below, saves a screenshot
of it, prints what the shell was asked to open, then starts the launcher once
more with no CD anywhere to show the CD prompt.
"""

import collections
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "wine"))

import browser_standin  # noqa: E402
import display  # noqa: E402
import isolated_network  # noqa: E402
import sample_media  # noqa: E402
import ui_driver  # noqa: E402
import wine_prefix  # noqa: E402

LAUNCHER_END_TIMEOUT_S = 90
# The program the shell opens may still be recording when the launcher ends.
STARTED_PROGRAMS_END_TIMEOUT_S = 30
# Time for a window that has just been shown to paint itself.
PAINT_DELAY_S = 1.0
# The name server's delay: the progress dialog shows from the first second of
# the probe until the answer, well before the six-second time-out.
LOOKUP_ANSWER_AFTER_S = 4
# The PC has every network component that the evaluation program checks for.
ALL_COMPONENTS = 29

# One window the user meets: the screenshot's name, the window's caption and
# class (None: any class), and the user's actions once the screenshot is taken.
Step = collections.namedtuple("Step", "name caption actions window_class")

# The first start from the CD.
FIRST_START = [
    Step("welcome-dialog", "Connect to Plaxium", ["check", "1000", "click", "1", "wait-gone"],
         ui_driver.DIALOG_CLASS),
    Step("stage-message", "Plaxium Installation", ["click", "1"], ui_driver.DIALOG_CLASS),
    Step("progress-dialog", "Plaxium Internet Connection Test", ["wait-gone"], ui_driver.DIALOG_CLASS),
    Step("setup-window", "Plaxium Setup", ["wait-gone"], None),
]

# A start with no CD anywhere.
WITHOUT_CD = [
    Step("cd-prompt", "Plaxium Install", ["click", "2", "wait-gone"], ui_driver.DIALOG_CLASS),
]


class Demo:
    def __init__(self, build_dir, screenshot_dir, screen, network):
        self.build_dir = os.path.abspath(build_dir)
        self.screenshot_dir = os.path.abspath(screenshot_dir)
        self.screen = screen
        self.network = network
        self.work_dir = os.path.join(self.build_dir, "demo")
        if os.path.exists(self.work_dir):
            shutil.rmtree(self.work_dir)
        self.cd = os.path.join(self.work_dir, "cd")
        sample_media.stage_cd(self.build_dir, self.cd)
        sample_media.place_launcher(self.build_dir, self.cd,
                                    sample_media.configuration_text("WEB_LAUNCH", sample_media.SERVICE_ADDRESS))
        print("Making a Windows 95 prefix with a web browser and the sample CD in drive D: ...", flush=True)
        self.prefix = wine_prefix.make_base_prefix(os.path.join(self.work_dir, "prefix"), screen.name)
        browser_standin.install(self.prefix, self.build_dir)
        self.prefix.map_cdrom(self.cd)
        try:
            self.prefix.import_registry("REGEDIT4\n\n" + sample_media.evaluation_components(ALL_COMPONENTS))
        finally:
            self.prefix.stop_server()
        self.online = isolated_network.Slow(sample_media.PROBE_HOST, LOOKUP_ANSWER_AFTER_S)
        self.screenshots = []

    def run_for_a_person(self):
        print("PlaxiNow is running on %s; the demonstration ends with it." % self.screen.name, flush=True)
        self.prefix.start_server()
        try:
            with self.network.lookups(self.online):
                self.prefix.start([r"D:\PlaxiNow.exe"], cwd=self.cd).wait()
                self.prefix.wait_for_programs(STARTED_PROGRAMS_END_TIMEOUT_S)
        finally:
            self.prefix.stop_server()
        self.report_opened()

    def play(self, program, cwd, steps, lookups):
        """Starts the launcher and answers each window of steps in turn."""
        self.prefix.start_server()
        try:
            with self.network.lookups(lookups):
                launcher = self.prefix.start([program], cwd=cwd)
                for step in steps:
                    # The driver makes the window the active one afresh: Wine
                    # draws a message box without owner with an inactive
                    # caption (see testbed/uidriver/user_actions.h).
                    ui_driver.play(self.prefix, self.build_dir, step.caption, ["wait", "activate"],
                                   step.window_class)
                    time.sleep(PAINT_DELAY_S)
                    self.screenshot(step.name)
                    ui_driver.play(self.prefix, self.build_dir, step.caption, step.actions, step.window_class)
                launcher.wait(timeout=LAUNCHER_END_TIMEOUT_S)
                self.prefix.wait_for_programs(STARTED_PROGRAMS_END_TIMEOUT_S)
        finally:
            self.prefix.stop_server()

    def play_first_start(self):
        self.play(r"D:\PlaxiNow.exe", self.cd, FIRST_START, self.online)
        self.report_opened()

    def play_without_cd(self):
        empty = sample_media.stage_empty_drive(os.path.join(self.work_dir, "empty-drive"))
        self.prefix.map_cdrom(empty)
        folder = self.prefix.drive_c("PlaxiNow")
        sample_media.place_launcher(self.build_dir, folder)
        self.play(r"C:\PlaxiNow\PlaxiNow.exe", folder, WITHOUT_CD, isolated_network.UNKNOWN)

    def report_opened(self):
        opened = browser_standin.opened(self.prefix.machine_registry())
        print("  the shell was asked to open: %s" % (", ".join(opened) or "nothing"), flush=True)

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
    network = isolated_network.enter([os.path.abspath(__file__)] + arguments)
    with network, display.Display(wine_prefix.DESKTOP_SIZE) as screen:
        demo = Demo(build_dir, screenshot_dir, screen, network)
        if not screen.virtual:
            demo.run_for_a_person()
            return 0
        if os.path.exists(screenshot_dir):
            shutil.rmtree(screenshot_dir)
        print("No display: PlaxiNow runs on a virtual one, and the windows it shows are saved as:", flush=True)
        try:
            demo.play_first_start()
            demo.play_without_cd()
        except (ui_driver.UiFailure, subprocess.TimeoutExpired) as failure:
            print("The demonstration stopped: %s" % failure, file=sys.stderr)
            return 1
    print("Screenshots of the windows PlaxiNow showed are in %s" % os.path.abspath(screenshot_dir))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
