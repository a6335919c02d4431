"""A prefix laid over a base prefix: Linux's overlay file system shows the
base's files, and whatever a program writes goes to a folder of the prefix's
own changes, never to the base. Laying a prefix over the base takes no time
and no room, where a copy of the base takes both.

A prefix at PATH keeps its changes in PATH.changes and the overlay's own
files in PATH.work. Mounting needs root rights, which the Wine side has in
its own namespaces (isolated_network.py); the mount is gone when the
namespace ends, and the changes stay until the prefix is removed.
"""

import os
import shutil

import wine_prefix

# The overlay's options separate folders with these.
OPTION_SEPARATORS = (",", ":")


def lay_over(layers, path, display):
    """A prefix at path (replacing one there before) that shows the layers,
    folders of prefixes from the top one down: the base last, above it the
    changes of prefixes made from it."""
    remove(path)
    for folder in layers + [path]:
        if any(separator in folder for separator in OPTION_SEPARATORS):
            raise wine_prefix.WineError("no prefix can be laid over or at %s: the overlay's options cannot hold %s"
                                        % (folder, " or ".join(OPTION_SEPARATORS)))
    for folder in (path, changes(path), _work(path)):
        os.makedirs(folder)
    wine_prefix.run_command(["mount", "-t", "overlay", "overlay", "-o",
                             "lowerdir=%s,upperdir=%s,workdir=%s" % (":".join(layers), changes(path), _work(path)),
                             path])
    return wine_prefix.Prefix(path, display)


def changes(path):
    """The folder of the changes of the prefix at path."""
    return path + ".changes"


def unmount(path):
    """Takes the prefix at path off its layers; its changes stay. A program
    of the prefix that is still ending keeps what it has open until it has
    ended."""
    if os.path.ismount(path):
        wine_prefix.run_command(["umount", "--lazy", path])


def remove(path):
    """Removes the prefix at path and its changes."""
    unmount(path)
    for folder in (path, changes(path), _work(path)):
        shutil.rmtree(folder, ignore_errors=True)


def _work(path):
    return path + ".work"
