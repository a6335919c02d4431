#!/usr/bin/env python3
"""The launcher's demonstration: PlaxiNow.exe under Wine set to Windows 95,
started from the sample CD's image in drive D: as AutoPlay starts it, with
the CD's PLAXINOW.INI beside it so that the welcome dialog greets the user,
on a PC that is already online: a
web browser is installed (testbed's opener.exe, which records what the shell
hands it), and the network's name server answers the lookup of the service's
host after a few seconds, so that the probe's progress dialog shows while it
waits. The service software is not installed yet, so the CD's setup program
runs before the launcher opens the service's web address.

Usage: demo.py WINDOWS_BUILD_DIR SCREENSHOT_DIR [--pictures PICTURE_DIR] [--work WORK_DIR]

Runs in a network of its own (see tests/wine/isolated_network.py), its
prefixes laid over the Wine side's base prefix (tests/wine/base_prefixes.py)
in WORK_DIR (WINDOWS_BUILD_DIR/demo unless given). With a display that
answers (a local one, or one over TCP such as ssh -X sets: see
tests/wine/display_relay.py), the launcher runs there for a person to use and
the demonstration ends with it. Without one, it runs on a virtual display: the
demonstration plays the user through each window below, saves a screenshot
of it, prints what the shell was asked to open, then starts the launcher once
more with no CD anywhere to show the CD prompt. Last, it plays the road of a
PC without Internet access on a PC of its own: no dial-up drivers, modem or
phonebook entry (testbed's stand-ins for Dial-Up Networking and the control
panel); the drivers go in, Windows restarts, the launcher starts again at the
log-on, the modem wizard and the provider's account set-up run, and the
connection dialog dials; once connected, the launcher goes on as on the
online PC.

With --pictures, the screenshots are also saved into PICTURE_DIR as the
README's pictures, one for each window however often it shows, in place of
the pictures there before: cut to the window they show (the desktop around it
trimmed away), with no time stamp, so that a picture changes only when what
the window shows does.

Stopped with Ctrl-C or SIGTERM, it ends the Wine programs it started and
removes its temporary folders first (see tests/wine/stopping.py).
"""

import argparse
import collections
import glob
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "wine"))

import base_prefixes  # noqa: E402
import browser_standin  # noqa: E402
import cd_drive  # noqa: E402
import dial_up_standin  # noqa: E402
import display  # noqa: E402
import display_relay  # noqa: E402
import isolated_network  # noqa: E402
import prefix_layers  # noqa: E402
import sample_media  # noqa: E402
import stopping  # noqa: E402
import ui_driver  # noqa: E402
import wine_prefix  # noqa: E402
import windows_logon  # noqa: E402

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

# The road without Internet access: the password the user types, and the
# dial's pace.
ACCOUNT_PASSWORD = "s3cret"
DIAL_STEP_MS = 1500
# How long the evaluation program takes, so that "Installing Internet
# Drivers" shows while it installs.
EVALUATION_DELAY_MS = 3000
CONNECTION_TIMEOUT_S = 60
# The README's pictures, one for each window that the demonstration saves, in
# the order in which they first show.
PICTURES = ["welcome-dialog", "stage-message", "progress-dialog", "setup-window", "cd-prompt", "sign-up-dialog",
            "driver-message", "installing-drivers", "restart-message", "stage-1-message", "modem-message",
            "modem-wizard", "connection-dialog", "connection-dialog-dialling", "connection-dialog-login-accepted"]

# One window the user meets: the screenshot's name (one of PICTURES), the
# window's caption and class (None: any class), the user's actions once the
# screenshot is taken, and whether the driver waits for the window to be the
# active one first (a window that the launcher shows without activating it
# stays as it is).
Step = collections.namedtuple("Step", "name caption actions window_class activate", defaults=(True,))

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

# The first start on a PC without Internet access, up to the restart message
# (restart_message).
OFFLINE_FIRST_START = [
    Step("welcome-dialog", "Connect to Plaxium", ["check", "1000", "click", "1", "wait-gone"],
         ui_driver.DIALOG_CLASS),
    Step("stage-message", "Plaxium Installation", ["click", "1"], ui_driver.DIALOG_CLASS),
    Step("sign-up-dialog", "Sign up for an Internet Service Account", ["click", "1", "wait-gone"],
         ui_driver.DIALOG_CLASS),
    Step("driver-message", "Install Internet Software Drivers", ["click", "1", "wait-gone"],
         ui_driver.DIALOG_CLASS),
    Step("installing-drivers", "Plaxium Installation", ["wait-gone"], ui_driver.DIALOG_CLASS, False),
    Step("cd-prompt", "Plaxium Install", ["click", "1", "wait-gone"], ui_driver.DIALOG_CLASS),
]



def restart_message(launcher_title):
    """The restart message, whose caption is the launcher's title."""
    return Step("restart-message", launcher_title, ["click", "1"], ui_driver.DIALOG_CLASS)


# After the restart, the launcher started again at the log-on, up to the
# connection dialog.
OFFLINE_AFTER_RESTART = [
    Step("stage-1-message", "Check for Installed Modem", ["click", "1"], ui_driver.DIALOG_CLASS),
    Step("modem-message", "Install Modem", ["click", "1", "wait-gone"], ui_driver.DIALOG_CLASS),
    Step("modem-wizard", "Install New Modem", ["click", "1", "wait-gone"], ui_driver.DIALOG_CLASS),
    Step("connection-dialog", "Select Internet Service Connection", ["type", "1001", ACCOUNT_PASSWORD, "click", "1"],
         ui_driver.DIALOG_CLASS),
]
# After the dial, the setup program's window as on the online PC.
OFFLINE_AFTER_DIAL = [
    Step("setup-window", "Plaxium Setup", ["wait-gone"], None),
]
CONNECT_CAPTION = "Select Internet Service Connection"


class Demo:
    def __init__(self, build_dir, work_dir, screenshot_dir, screen, network, picture_dir=None):
        self.build_dir = os.path.abspath(build_dir)
        self.screenshot_dir = os.path.abspath(screenshot_dir)
        self.picture_dir = picture_dir and os.path.abspath(picture_dir)
        self.screen = screen
        self.network = network
        self.work_dir = work_dir
        if os.path.exists(self.work_dir):
            shutil.rmtree(self.work_dir)
        self.cd = os.path.join(self.work_dir, "cd")
        cd_drive.insert(sample_media.sample_image(self.build_dir, os.path.join(self.work_dir, "sample-cd")), self.cd)
        self.autoplay = cd_drive.autoplay_command(self.cd)
        print("Making a Windows 95 prefix with a web browser and the sample CD in drive D: ...", flush=True)
        base = base_prefixes.BasePrefixes(self.build_dir, screen.name).layers(wine_prefix.WINDOWS_95)
        self.prefix = prefix_layers.lay_over(base, os.path.join(self.work_dir, "prefix"), screen.name)
        self.offline_prefix = prefix_layers.lay_over(base, os.path.join(self.work_dir, "offline-prefix"), screen.name)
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
                self.prefix.start([self.autoplay], cwd=self.cd).wait()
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
                self.answer(self.prefix, steps)
                launcher.wait(timeout=LAUNCHER_END_TIMEOUT_S)
                self.prefix.wait_for_programs(STARTED_PROGRAMS_END_TIMEOUT_S)
        finally:
            self.prefix.stop_server()

    def answer(self, prefix, steps):
        for step in steps:
            # The driver tells the window that it is the active one afresh:
            # Wine draws a message box without owner with an inactive caption
            # (see testbed/uidriver/user_actions.h), and a dialog keeps the
            # caption it had when its controls change.
            ui_driver.play(prefix, self.build_dir, step.caption, ["wait", "activate"] if step.activate else ["wait"],
                           step.window_class)
            if step.name is not None:
                time.sleep(PAINT_DELAY_S)
                self.screenshot(step.name)
            ui_driver.play(prefix, self.build_dir, step.caption, step.actions, step.window_class)

    def play_first_start(self):
        self.play(self.autoplay, self.cd, FIRST_START, self.online)
        self.report_opened()

    def play_without_cd(self):
        empty = sample_media.stage_empty_drive(os.path.join(self.work_dir, "empty-drive"))
        self.prefix.map_cdrom(empty)
        folder = self.prefix.drive_c("PlaxiNow")
        sample_media.place_launcher(self.build_dir, folder)
        self.play(r"C:\PlaxiNow\PlaxiNow.exe", folder, WITHOUT_CD, isolated_network.UNKNOWN)

    def play_offline_first_run(self):
        """The road of a PC without Internet access, across the restart."""
        prefix = self.offline_prefix
        dial_up_standin.install(prefix, self.build_dir)
        prefix.map_cdrom(self.cd)
        connection_file = os.path.join(self.work_dir, "connection")
        lookups = isolated_network.OnceConnected(sample_media.PROBE_HOST, connection_file)
        prefix.start_server()
        try:
            prefix.import_registry("REGEDIT4\n\n" + "\n".join([
                dial_up_standin.NATIVE_LIBRARY, sample_media.evaluation_answer_delay(EVALUATION_DELAY_MS),
                dial_up_standin.dial_settings(dial_up_standin.CONNECTING_DIAL, DIAL_STEP_MS,
                                              prefix.windows_path(connection_file))]))
            with self.network.lookups(lookups):
                launcher = prefix.start([self.autoplay], cwd=self.cd)
                self.answer(prefix, OFFLINE_FIRST_START + [restart_message(sample_media.launcher_title(self.autoplay))])
                launcher.wait(timeout=LAUNCHER_END_TIMEOUT_S)
                print("  Windows restarts; at the log-on the launcher starts again", flush=True)
                resumed = windows_logon.log_on(prefix, windows_logon.restart(prefix))
                self.answer(prefix, OFFLINE_AFTER_RESTART)
                self.shoot_dialling(connection_file)
                self.answer(prefix, OFFLINE_AFTER_DIAL)
                for started in resumed:
                    started.wait(timeout=LAUNCHER_END_TIMEOUT_S)
                prefix.wait_for_programs(STARTED_PROGRAMS_END_TIMEOUT_S)
        finally:
            prefix.stop_server()
        self.report_opened(prefix)

    def shoot_dialling(self, connection_file):
        """The connection dialog while it dials, and once connected: the
        stand-in library keeps the connection file from the moment it reports
        the connection, and the dialog stays for 2 s with "Connected to" on
        its status line. Wine puts a window's new drawing on the screen only
        when its program next waits for messages, and the launcher waits for
        none in that pause, so the screen still shows the step before,
        "Login Accepted."."""
        time.sleep(3 * DIAL_STEP_MS / 1000)
        self.screenshot("connection-dialog-dialling")
        deadline = time.monotonic() + CONNECTION_TIMEOUT_S
        while not os.path.exists(connection_file):
            if time.monotonic() > deadline:
                raise ui_driver.UiFailure("no connection %d s after Connect" % CONNECTION_TIMEOUT_S)
            time.sleep(0.1)
        time.sleep(PAINT_DELAY_S / 2)
        self.screenshot("connection-dialog-login-accepted")

    def report_opened(self, prefix=None):
        opened = browser_standin.opened((prefix or self.prefix).machine_registry())
        print("  the shell was asked to open: %s" % (", ".join(opened) or "nothing"), flush=True)

    def screenshot(self, name):
        os.makedirs(self.screenshot_dir, exist_ok=True)
        path = os.path.join(self.screenshot_dir, "%02d-%s.png" % (len(self.screenshots) + 1, name))
        self.screen.screenshot(path)
        self.screenshots.append(path)
        print("  %s" % path, flush=True)
        picture = self.picture_dir and os.path.join(self.picture_dir, name + ".png")
        if picture and name in PICTURES and not os.path.exists(picture):
            subprocess.run(["convert", path, "-trim", "+repage", "-strip", picture], check=True,
                           stdin=subprocess.DEVNULL)


    def clear_pictures(self):
        """Removes the pictures of an earlier run, those of windows that no
        longer show among them."""
        if self.picture_dir:
            for picture in glob.glob(os.path.join(self.picture_dir, "*.png")):
                os.remove(picture)
            os.makedirs(self.picture_dir, exist_ok=True)


def parse(arguments):
    parser = argparse.ArgumentParser(description="Runs PlaxiNow.exe under Wine set to Windows 95.")
    parser.add_argument("build_dir", help="the Windows build's folder")
    parser.add_argument("screenshot_dir", help="where the screenshots go")
    parser.add_argument("--pictures", metavar="PICTURE_DIR", help="where the README's pictures go")
    parser.add_argument("--work", metavar="WORK_DIR", help="the demonstration's work folder")
    return parser.parse_args(arguments)


def demonstrate(demo, screenshot_dir):
    """Lets a person use the launcher on the display, or plays both roads on
    the virtual one; returns the exit status."""
    if not demo.screen.virtual:
        demo.run_for_a_person()
        return 0
    if os.path.exists(screenshot_dir):
        shutil.rmtree(screenshot_dir)
    demo.clear_pictures()
    print("No display: PlaxiNow runs on a virtual one, and the windows it shows are saved as:", flush=True)
    try:
        demo.play_first_start()
        demo.play_without_cd()
        demo.play_offline_first_run()
    except (ui_driver.UiFailure, subprocess.TimeoutExpired) as failure:
        print("The demonstration stopped: %s" % failure, file=sys.stderr)
        return 1
    print("Screenshots of the windows PlaxiNow showed are in %s" % os.path.abspath(screenshot_dir))
    return 0


def main(arguments):
    options = parse(arguments)
    work_dir = os.path.abspath(options.work or os.path.join(options.build_dir, "demo"))
    os.environ.update(display_relay.relay_outside(os.environ.get("DISPLAY")))
    network = isolated_network.enter([os.path.abspath(__file__)] + arguments)
    with network, display.Display(wine_prefix.DESKTOP_SIZE) as screen:
        try:
            return demonstrate(Demo(options.build_dir, work_dir, options.screenshot_dir, screen, network,
                                    options.pictures), options.screenshot_dir)
        finally:
            # What a stop left running in the demonstration's prefixes.
            wine_prefix.end_processes_in(work_dir)


if __name__ == "__main__":
    stopping.run(main, sys.argv[1:], "demo")
