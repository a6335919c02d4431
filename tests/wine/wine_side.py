"""What the Wine tests of one process share: the Windows build they test, a
work folder, the display, the isolated network, the base prefixes (one per
Windows version) that the tests' prefixes are laid over, and the sample CD's
image that their CD-ROM drives hold."""

import os
import shutil

import base_prefixes
import cd_drive
import prefix_layers
import sample_media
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
        self._bases = base_prefixes.BasePrefixes(self.build_dir, display.name)
        self._prefixes = []
        self._drives = []
        self._sample_image = None
        if os.path.exists(self.work_dir):
            shutil.rmtree(self.work_dir)
        os.makedirs(self.work_dir)

    def folder(self, name):
        """A new, empty folder of the work folder."""
        path = os.path.join(self.work_dir, name)
        os.makedirs(path)
        return path

    def new_prefix(self, name, version=wine_prefix.WINDOWS_95):
        """A fresh prefix of that Windows version (Wine's name for it), laid
        over its base: a PC with a web browser installed."""
        path = os.path.join(self.work_dir, name, "prefix")
        prefix = prefix_layers.lay_over(self._bases.layers(version), path, self.display.name)
        if path not in self._prefixes:
            self._prefixes.append(path)
        return prefix

    def sample_image(self):
        """The sample CD's image, made from the build's launcher at the first
        call."""
        if self._sample_image is None:
            self._sample_image = sample_media.sample_image(self.build_dir, os.path.join(self.work_dir, "sample-cd"))
        return self._sample_image

    def insert_cd(self, folder):
        """The sample CD's files in the new folder, read-only as on a CD."""
        cd_drive.insert(self.sample_image(), folder)
        self._drives.append(folder)

    def close(self):
        """Ends what still runs in the work folder's prefixes (what a stop
        left running), takes the prefixes off their bases and the CDs out of
        their drives; the folders of failed tests stay, each prefix as its
        changes."""
        wine_prefix.end_processes_in(self.work_dir)
        for path in self._prefixes:
            prefix_layers.unmount(path)
        for folder in self._drives:
            cd_drive.eject(folder)
        self._prefixes = []
        self._drives = []

    def discard(self, name):
        """Removes a test's folder once it has passed (a failed one is kept to
        be looked at)."""
        folder = os.path.join(self.work_dir, name)
        for path in [path for path in self._prefixes if path.startswith(folder + os.sep)]:
            prefix_layers.remove(path)
            self._prefixes.remove(path)
        for drive in [drive for drive in self._drives if drive.startswith(folder + os.sep)]:
            cd_drive.eject(drive)
            self._drives.remove(drive)
        shutil.rmtree(folder, ignore_errors=True)
