"""The Plaxium CD and its image: the files the CD holds (files.txt beside this
file), the CD's tree laid out from the launcher and a folder of the CD's
programs, and the ISO 9660 image with Joliet names that xorriso writes of it
and reads back.

make_cd.py makes the release's image with it (scripts/make-cd.sh); the Wine
side and the demo make theirs the same way, from the launcher they run and
the sample CD.
"""

import configparser
import os
import shutil
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_ROOT = os.path.dirname(HERE)
FILE_LIST = os.path.join(HERE, "files.txt")
BUILT_IN_CONFIGURATION = os.path.join(HERE, "PLAXINOW.INI")
# The sample CD: testbed's tree, and the stand-in programs that the Windows
# build makes in its testbed folder under their names on the CD.
SAMPLE_TREE = os.path.join(SOURCE_ROOT, "testbed", "cd")
STAND_IN_FOLDER = "testbed"

IMAGE_NAME = "PLAXIUM.ISO"
VOLUME_ID = "PLAXIUM"
LAUNCHER = "PlaxiNow.exe"
AUTORUN = "AUTORUN.INF"
CONFIGURATION = "PLAXINOW.INI"
PROGRAMS_FOLDER = "plaxium"
# What Windows reads when the CD is inserted: AutoPlay starts the program
# that open= names, from the CD's root, and the drive shows the icon that
# icon= names.
AUTORUN_TEXT = "[autorun]\r\nopen=PLAXINOW.EXE\r\nicon=PLAXINOW.EXE,0\r\n"
STRIP = "i686-w64-mingw32-strip"
XORRISO = "xorriso"


class CdError(Exception):
    """The CD could not be made or read; the message says what failed."""


def listed_files():
    """The CD's files, as paths from its root with backslashes, in the list's
    order."""
    with open(FILE_LIST, encoding="ascii") as listing:
        return [line.strip() for line in listing if line.strip() and not line.startswith("#")]


def find(tree, path):
    """The file of the tree at a path from the CD's root (backslashes), its
    letter case ignored as Windows ignores it; None when there is none."""
    current = tree
    for part in path.split("\\"):
        try:
            names = [name for name in os.listdir(current) if name.lower() == part.lower()]
        except (FileNotFoundError, NotADirectoryError):
            return None
        if not names:
            return None
        current = os.path.join(current, names[0])
    return current if os.path.isfile(current) else None


def missing_files(tree):
    """The listed files that the tree lacks."""
    return [path for path in listed_files() if find(tree, path) is None]


def sample_tree(build_dir, destination):
    """The sample CD's programs at destination: testbed's tree, and each listed
    file in plaxium\\ that it lacks from the Windows build's stand-ins. A
    stand-in that is not built stays missing."""
    shutil.copytree(SAMPLE_TREE, destination)
    for path in listed_files():
        built = os.path.join(build_dir, STAND_IN_FOLDER, path.rsplit("\\", 1)[-1])
        if path.split("\\")[0] != PROGRAMS_FOLDER or find(destination, path) or not os.path.isfile(built):
            continue
        on_cd = os.path.join(destination, *path.split("\\"))
        os.makedirs(os.path.dirname(on_cd), exist_ok=True)
        shutil.copy2(built, on_cd)
    return destination


def lay_out(launcher, programs_tree, destination):
    """The CD's tree at destination: the files of programs_tree, the launcher
    stripped of its symbols, AUTORUN.INF, and the built-in PLAXINOW.INI unless
    programs_tree holds one. Raises CdError naming every listed file that the
    tree then lacks."""
    shutil.copytree(programs_tree, destination)
    _run([STRIP, "-o", os.path.join(destination, LAUNCHER), launcher], "stripping %s" % launcher)
    with open(os.path.join(destination, AUTORUN), "w", encoding="ascii", newline="") as autorun:
        autorun.write(AUTORUN_TEXT)
    if find(destination, CONFIGURATION) is None:
        shutil.copyfile(BUILT_IN_CONFIGURATION, os.path.join(destination, CONFIGURATION))
    missing = missing_files(destination)
    if missing:
        raise CdError("the CD lacks %s" % ", ".join(missing))


def write_image(tree, image):
    """Writes the tree's image to the file image, whole or not at all: xorriso
    writes beside it, and its file takes image's name only once complete."""
    os.makedirs(os.path.dirname(os.path.abspath(image)), exist_ok=True)
    partial = image + ".part"
    if os.path.exists(partial):
        os.remove(partial)
    try:
        _run([XORRISO, "-report_about", "FAILURE", "-outdev", partial, "-volid", VOLUME_ID, "-joliet", "on",
              "-rockridge", "off", "-map", tree, "/", "-commit"], "writing %s" % image)
    except CdError:
        if os.path.exists(partial):
            os.remove(partial)
        raise
    os.replace(partial, image)


def make_image(launcher, programs_tree, image):
    """Lays out the CD and writes its image; returns [(path on the CD, bytes)]
    of its files. On a CdError no image is written."""
    with tempfile.TemporaryDirectory() as work:
        tree = os.path.join(work, "cd")
        lay_out(launcher, programs_tree, tree)
        write_image(tree, image)
        return [(path, os.path.getsize(find(tree, path))) for path in listed_files()]


def extract(image, destination):
    """The image's files read back into the new folder destination, by their
    Joliet names; xorriso leaves every file and folder read-only."""
    _run([XORRISO, "-report_about", "FAILURE", "-osirrox", "on", "-indev", image, "-extract", "/", destination],
         "reading %s" % image)


def autorun_program(tree):
    """The program that AUTORUN.INF at the tree's root names in open=."""
    path = find(tree, AUTORUN)
    if path is None:
        raise CdError("no %s in %s" % (AUTORUN, tree))
    autorun = configparser.ConfigParser(interpolation=None)
    autorun.read(path, encoding="ascii")
    if not autorun.has_option("autorun", "open"):
        raise CdError("%s names no program to open" % path)
    return autorun.get("autorun", "open")


def _run(command, what):
    completed = subprocess.run(command, stdin=subprocess.DEVNULL, capture_output=True, text=True, check=False)
    if completed.returncode != 0:
        raise CdError("%s failed: %s" % (what, (completed.stderr or completed.stdout).strip()[-400:]))
