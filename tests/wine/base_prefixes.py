"""The base prefixes that the tests' prefixes are laid over (prefix_layers.py),
kept between runs in the Windows build's folder (WINDOWS_BUILD_DIR/wine-base).

The Windows 95 base is a PC with a web browser installed: a new prefix with
wine_prefix's settings and testbed's opener.exe (browser_standin.py). It is
kept under a name made from everything it is made of: Wine's version, the
source of the modules that make it, the fonts copied into it and the built
opener.exe. When any of them changes the next run makes a new base and
removes the old one; a clean clone, whose build folder is new, makes it
afresh. The base of another Windows version is the changes that make the
Windows 95 base claim it, laid over that base, made once beside it.

The tests of one run may run side by side, each in a process of its own: a
lock file lets one of them make a base while the others wait for it.
"""

import fcntl
import hashlib
import os
import shutil
import subprocess

import browser_standin
import prefix_layers
import wine_prefix

FOLDER = "wine-base"
LOCK = ".lock"
PARTIAL = ".partial"
MADE_FROM_SOURCES = (wine_prefix.__file__, browser_standin.__file__, prefix_layers.__file__, __file__)


class BasePrefixes:
    def __init__(self, build_dir, display):
        """display: the X display name that a base is made on."""
        self.build_dir = os.path.abspath(build_dir)
        self.folder = os.path.join(self.build_dir, FOLDER)
        self.display = display
        self._name = None

    def layers(self, version):
        """The folders, the top one first, that a prefix claiming the Windows
        version (Wine's name for it) is laid over."""
        base = self._ready(self._windows_95_name(), self._make_windows_95)
        if version == wine_prefix.WINDOWS_95:
            return [base]
        return [self._ready("%s-%s" % (self._windows_95_name(), version),
                            lambda path: self._make_claiming(base, version, path)), base]

    def _windows_95_name(self):
        if self._name is None:
            made_from = hashlib.sha256(_wine_version())
            fonts = tuple(os.path.join(wine_prefix.WINE_FONTS_FOLDER, font) for font in wine_prefix.WINDOWS_FONTS)
            for path in MADE_FROM_SOURCES + fonts + (os.path.join(self.build_dir, browser_standin.BUILT_OPENER),):
                with open(path, "rb") as part:
                    made_from.update(part.read())
            self._name = "win95-" + made_from.hexdigest()[:16]
        return self._name

    def _ready(self, name, make):
        """The folder of the base of that name, made first by make(path) if
        no run has made it yet."""
        path = os.path.join(self.folder, name)
        if os.path.isdir(path):
            return path
        os.makedirs(self.folder, exist_ok=True)
        with open(os.path.join(self.folder, LOCK), "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            if not os.path.isdir(path):
                self._remove_old_bases()
                partial = path + PARTIAL
                shutil.rmtree(partial, ignore_errors=True)
                make(partial)
                os.rename(partial, path)
        return path

    def _remove_old_bases(self):
        """Removes what is neither a base of this run's Windows 95 base nor
        the lock."""
        current = self._windows_95_name()
        for entry in os.listdir(self.folder):
            if entry != LOCK and entry != current and not entry.startswith(current + "-"):
                shutil.rmtree(os.path.join(self.folder, entry), ignore_errors=True)

    def _make_windows_95(self, path):
        base = wine_prefix.make_base_prefix(path, self.display)
        browser_standin.install(base, self.build_dir)

    def _make_claiming(self, base, version, path):
        """The changes that make the base claim the version, at path."""
        work = path + ".prefix"
        prefix = prefix_layers.lay_over([base], work, self.display)
        try:
            prefix.import_registry("REGEDIT4\n\n" + wine_prefix.WINDOWS_VERSION_SETTING.format(version=version))
        finally:
            prefix.stop_server()
            prefix_layers.unmount(work)
        os.rename(prefix_layers.changes(work), path)
        prefix_layers.remove(work)


def _wine_version():
    completed = subprocess.run(["wine", "--version"], stdin=subprocess.DEVNULL, capture_output=True, check=True)
    return completed.stdout
