"""Checks the CD's image as release/make_cd.py writes it, from the Windows
build's launcher: the sample CD read back holds exactly the listed files by
their Joliet names, with the stripped launcher, AUTORUN.INF to the byte and the
built-in PLAXINOW.INI, under the volume id PLAXIUM; a CD tree's own
PLAXINOW.INI replaces the built-in one; a tree that lacks a listed file is
refused by name, and no image, not even a part of one, is written.

Usage: check_cd_image.py WINDOWS_BUILD_DIR. Prints every fault and exits 1
when there is one."""

import os
import shutil
import subprocess
import sys
import tempfile

RELEASE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "release")
sys.path.insert(0, RELEASE)

import cd_image  # noqa: E402

MAKE_CD = os.path.join(RELEASE, "make_cd.py")
SECTOR = 2048
# The volume descriptors from sector 16 on: the primary one (type 1) with
# its volume id, a supplementary one (type 2) whose escape sequence names
# Joliet's UCS-2 level 3, and the set terminator (type 255).
FIRST_DESCRIPTOR = 16
PRIMARY, SUPPLEMENTARY, TERMINATOR = 1, 2, 255
VOLUME_ID_FIELD = slice(40, 72)
ESCAPE_FIELD = slice(88, 91)
JOLIET_LEVEL_3 = b"%/E"
OWN_CONFIGURATION = b"[PLAXINOW]\r\nMODE=PXI_LAUNCH\r\nPARAM=D:\\plaxium\\NewAccnt.pxi\r\n"


def make_cd(launcher, programs, image):
    """(exit code, standard output, standard error) of make_cd.py."""
    run = subprocess.run([sys.executable, MAKE_CD, "--launcher", launcher] + programs + ["--out", image],
                         capture_output=True, text=True, check=False)
    return run.returncode, run.stdout, run.stderr


def descriptors(image):
    """{type: the descriptor's bytes} of the image's volume descriptors."""
    found = {}
    with open(image, "rb") as iso:
        iso.seek(FIRST_DESCRIPTOR * SECTOR)
        while True:
            sector = iso.read(SECTOR)
            if len(sector) < SECTOR:
                return found
            found.setdefault(sector[0], sector)
            if sector[0] == TERMINATOR:
                return found


def files_of(tree):
    """The tree's files as paths from its root with backslashes."""
    return sorted(os.path.relpath(os.path.join(folder, name), tree).replace(os.sep, "\\")
                  for folder, _, names in os.walk(tree) for name in names)


def read(path):
    with open(path, "rb") as content:
        return content.read()


def symbol_count(program):
    """NumberOfSymbols of the program's COFF header: 0 once stripped."""
    data = read(program)
    header = int.from_bytes(data[0x3C:0x40], "little") + 4
    return int.from_bytes(data[header + 12:header + 16], "little")


def sample_faults(build_dir, work):
    launcher = os.path.join(build_dir, "PlaxiNow.exe")
    image = os.path.join(work, "sample", "PLAXIUM.ISO")
    code, output, errors = make_cd(launcher, ["--sample", build_dir], image)
    if code != 0:
        return ["the sample CD: exit %d: %s" % (code, errors.strip())]
    faults = []
    if not output.rstrip("\n").endswith("\n%s (%s bytes)" % (image, format(os.path.getsize(image), ","))):
        faults.append("the last line is not the image's path and size: %r" % output[-200:])
    found = descriptors(image)
    if PRIMARY not in found or found[PRIMARY][VOLUME_ID_FIELD].rstrip(b" ") != b"PLAXIUM":
        faults.append("volume id: %r" % found.get(PRIMARY, b"")[VOLUME_ID_FIELD])
    if SUPPLEMENTARY not in found or found[SUPPLEMENTARY][ESCAPE_FIELD] != JOLIET_LEVEL_3:
        faults.append("no Joliet volume descriptor")
    tree = os.path.join(work, "sample", "read-back")
    cd_image.extract(image, tree)
    if files_of(tree) != sorted(cd_image.listed_files()):
        faults.append("files read back: %r, listed: %r" % (files_of(tree), sorted(cd_image.listed_files())))
        return faults
    if read(os.path.join(tree, "AUTORUN.INF")) != b"[autorun]\r\nopen=PLAXINOW.EXE\r\nicon=PLAXINOW.EXE,0\r\n":
        faults.append("AUTORUN.INF: %r" % read(os.path.join(tree, "AUTORUN.INF")))
    if read(os.path.join(tree, "PLAXINOW.INI")) != read(cd_image.BUILT_IN_CONFIGURATION):
        faults.append("PLAXINOW.INI is not the built-in one")
    shipped = os.path.join(tree, "PlaxiNow.exe")
    if symbol_count(launcher) == 0 or symbol_count(shipped) != 0:
        faults.append("symbols: %d in the build's launcher, %d in the CD's" % (symbol_count(launcher),
                                                                           symbol_count(shipped)))
    return faults


def own_configuration_faults(build_dir, work):
    programs = cd_image.sample_tree(build_dir, os.path.join(work, "own", "tree"))
    with open(os.path.join(programs, "plaxinow.ini"), "wb") as configuration:
        configuration.write(OWN_CONFIGURATION)
    image = os.path.join(work, "own", "PLAXIUM.ISO")
    code, _, errors = make_cd(os.path.join(build_dir, "PlaxiNow.exe"), ["--cd-tree", programs], image)
    if code != 0:
        return ["a tree with its own PLAXINOW.INI: exit %d: %s" % (code, errors.strip())]
    tree = os.path.join(work, "own", "read-back")
    cd_image.extract(image, tree)
    configurations = [path for path in files_of(tree) if path.lower() == "plaxinow.ini"]
    if len(configurations) != 1 or read(os.path.join(tree, configurations[0])) != OWN_CONFIGURATION:
        return ["a tree with its own PLAXINOW.INI: the CD holds %r" % configurations]
    return []


def missing_file_faults(build_dir, work):
    programs = cd_image.sample_tree(build_dir, os.path.join(work, "missing", "tree"))
    shutil.rmtree(os.path.join(programs, "plaxium", "MSIE"))
    image = os.path.join(work, "missing", "out", "PLAXIUM.ISO")
    code, _, errors = make_cd(os.path.join(build_dir, "PlaxiNow.exe"), ["--cd-tree", programs], image)
    faults = []
    if code != 1 or "plaxium\\MSIE\\msie20.exe" not in errors:
        faults.append("a tree without the browser installer: exit %d: %r" % (code, errors.strip()))
    written = os.listdir(os.path.dirname(image)) if os.path.isdir(os.path.dirname(image)) else []
    if written:
        faults.append("a tree without the browser installer: written %r" % written)
    return faults


def main(arguments):
    if len(arguments) != 2:
        print(__doc__)
        return 2
    build_dir = os.path.abspath(arguments[1])
    with tempfile.TemporaryDirectory() as work:
        faults = (sample_faults(build_dir, work) + own_configuration_faults(build_dir, work) +
                  missing_file_faults(build_dir, work))
    for fault in faults:
        print("FAULT: %s" % fault)
    if faults:
        return 1
    print("the CD's image holds every listed file, and a tree that lacks one writes none")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
