"""What the Wine tests share in one run: the Windows build they test, a work
folder, the display, the isolated network, and the base prefix that each
test copies."""

import os
import shutil

import browser_standin
import wine_prefix


class Failure(Exception):
    """A check did not hold; the message says what was seen."""


def expect_equal(what, actual, expected):
    if actual != expected:
        raise Failure("%s: got %r, expected %r" % (what, actual, expected))


class WineSide:
    def __init__(self, build_dir, work_dir, display, network):
        self.build_dir = os.path.abspath(build_dir)
        self.work_dir = os.path.abspath(work_dir)
        self.display = display
        self.network = network
        self._base = None
        if os.path.exists(self.work_dir):
            shutil.rmtree(self.work_dir)
        os.makedirs(self.work_dir)

    def folder(self, name):
        """A new, empty folder of the work folder."""
        path = os.path.join(self.work_dir, name)
        os.makedirs(path)
        return path

    def new_prefix(self, name):
        """A fresh copy of the base prefix, made on first use: a Windows 95 PC
        with a web browser installed."""
        if self._base is None:
            self._base = wine_prefix.make_base_prefix(os.path.join(self.work_dir, "base-prefix"), self.display.name)
            browser_standin.install(self._base, self.build_dir)
        return wine_prefix.copy_prefix(self._base, os.path.join(self.work_dir, name, "prefix"))

    def close(self):
        """Removes the base prefix; the folders of failed tests stay."""
        if self._base is not None:
            shutil.rmtree(self._base.path, ignore_errors=True)
            self._base = None

    def discard(self, name):
        """Removes a test's folder once it has passed (a failed one is kept to
        be looked at)."""
        shutil.rmtree(os.path.join(self.work_dir, name), ignore_errors=True)
