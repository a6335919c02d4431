"""The stand-ins of the road's last steps keep the contracts the launcher
relies on: the setup program's window outlives the process that was started
and the verdict is written before the window goes; the shell hands web
addresses and launch documents to opener.exe, which records each of them."""

import os

import browser_standin
import registry_file
import ui_driver
from wine_side import Failure, expect_equal

LAUNCHER_KEY = r"Software\Orvex\Plaxium\Main\PlaxiNow"
PRODUCT_KEY = r"Software\Orvex\Plaxium\Main"
SETUP_RECORD_KEY = r"Software\PlaxiNow Testbed\Setup"
SETUP_CAPTION = "Plaxium Setup"

# What the shell is asked to open, in order; the document is on drive C:.
OPENED = ["http://www.plaxium.com/", r"C:\Plaxium Test\Game Night.pxi"]


def check_setup_standin(side):
    prefix = side.new_prefix("setup")
    program = os.path.join(side.build_dir, "testbed", "Setup.exe")
    prefix.start_server()
    try:
        expect_equal("exit code of the started process", prefix.wine([program, "PLaxiNow"])[0], 0)
        # The started process has ended: the window is still to come, or shown.
        seen = ui_driver.play(prefix, side.build_dir, SETUP_CAPTION, ["wait", "wait-gone"], window_class=None)
    finally:
        prefix.stop_server()
    machine = prefix.machine_registry()
    expect_equal("InstallSuccessful", machine.value(LAUNCHER_KEY, "InstallSuccessful"), (registry_file.REG_SZ, b"1\0"))
    expect_equal("Current Version", machine.value(PRODUCT_KEY, "Current Version"), (registry_file.REG_SZ, b"1.0\0"))
    if machine.value(SETUP_RECORD_KEY, "Command Line") is None:
        raise Failure("the command line was not recorded")
    side.discard("setup")
    return " | ".join(seen)


def check_shell_opens_with_opener(side):
    prefix = side.new_prefix("opener")
    document = prefix.drive_c("Plaxium Test", "Game Night.pxi")
    os.makedirs(os.path.dirname(document))
    with open(document, "w", encoding="ascii") as launch_document:
        launch_document.write("[Plaxium]\r\n")
    prefix.start_server()
    try:
        for target in OPENED:
            expect_equal("start /wait %s" % target, prefix.wine(["start", "/wait", target])[0], 0)
    finally:
        prefix.stop_server()
    expect_equal("opened", browser_standin.opened(prefix.machine_registry()), OPENED)
    side.discard("opener")
    return "opened " + ", ".join(OPENED)


TESTS = [
    ("Setup.exe stand-in: the window outlives the started process, the verdict before it goes", check_setup_standin),
    ("opener.exe: the shell opens web addresses and launch documents with it", check_shell_opens_with_opener),
]
