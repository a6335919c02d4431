"""A CD in drive D:, the CD-ROM drive: the files of a CD's image read back
into a folder that a read-only bind mount turns into a CD, which no program
writes to, root's included (the programs get the error of a read-only file
system, as a CD gives them). Mounting needs root rights, which the Wine side
and the demo have in their own namespaces (isolated_network.py); the mount
is gone when the namespace ends."""

import filecmp
import os

import sample_media
import wine_prefix

cd_image = sample_media.cd_image


def insert(image, folder):
    """Puts the image's files into the new folder, and makes it read-only."""
    cd_image.extract(image, folder)
    wine_prefix.run_command(["mount", "--bind", folder, folder])
    wine_prefix.run_command(["mount", "-o", "remount,bind,ro", folder])


def eject(folder):
    """Takes the read-only mount off the folder; its files stay."""
    if os.path.ismount(folder):
        wine_prefix.run_command(["umount", "--lazy", folder])


def autoplay_command(folder):
    """What AutoPlay starts when the CD in the folder is inserted in D:: the
    program that its AUTORUN.INF names, from the root of D:."""
    return "D:\\" + cd_image.autorun_program(folder)


def differences(folder, image, read_back):
    """How the CD in the folder differs from the image's files (read back into
    the new folder read_back), as texts: a file missing, added or changed."""
    cd_image.extract(image, read_back)
    found = []
    comparisons = [filecmp.dircmp(folder, read_back)]
    while comparisons:
        comparison = comparisons.pop()
        place = os.path.relpath(comparison.left, folder)
        found += ["missing: %s" % os.path.join(place, name) for name in comparison.right_only]
        found += ["added: %s" % os.path.join(place, name) for name in comparison.left_only]
        _, changed, unreadable = filecmp.cmpfiles(comparison.left, comparison.right, comparison.common_files,
                                                  shallow=False)
        found += ["changed: %s" % os.path.join(place, name) for name in changed + unreadable]
        comparisons += comparison.subdirs.values()
    return found
