"""What the Wine tests share in one run: the Windows build they test, a work
folder, the display, the isolated network, and the base prefixes (one per
Windows version) that the tests copy."""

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
        self._bases = {}
        if os.path.exists(self.work_dir):
            shutil.rmtree(self.work_dir)
        os.makedirs(self.work_dir)

    def folder(self, name):
        """A new, empty folder of the work folder."""
        path = os.path.join(self.work_dir, name)
        os.makedirs(path)
        return path

    def new_prefix(self, name, version=wine_prefix.WINDOWS_95):
        """A fresh copy of the base prefix of that Windows version (Wine's
        name for it), made on first use: a PC with a web browser installed."""
        return wine_prefix.copy_prefix(self._base(version), os.path.join(self.work_dir, name, "prefix"))

    def _base(self, version):
        if wine_prefix.WINDOWS_95 not in self._bases:
            base = wine_prefix.make_base_prefix(os.path.join(self.work_dir, "base-prefix"), self.display.name)
            browser_standin.install(base, self.build_dir)
            self._bases[wine_prefix.WINDOWS_95] = base
        if version not in self._bases:
            self._bases[version] = wine_prefix.copy_prefix_claiming(
                self._bases[wine_prefix.WINDOWS_95], os.path.join(self.work_dir, "base-prefix-" + version), version)
        return self._bases[version]

    def close(self):
        """Removes the base prefixes; the folders of failed tests stay."""
        for base in self._bases.values():
            shutil.rmtree(base.path, ignore_errors=True)
        self._bases = {}

    def discard(self, name):
        """Removes a test's folder once it has passed (a failed one is kept to
        be looked at)."""
        shutil.rmtree(os.path.join(self.work_dir, name), ignore_errors=True)
