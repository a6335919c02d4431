"""The rules a Windows 95 program's imports must keep, shared by the check and
by the tool that writes the list of allowed imports."""

import os

# The libraries of a bare Windows 95 that the launcher links against at load
# time; every other one, the shell's included, is loaded at run time by its
# full path when it is needed, so that start-up maps none of it.
LOAD_TIME_DLLS = ("KERNEL32", "USER32", "GDI32", "ADVAPI32")

HERE = os.path.dirname(os.path.abspath(__file__))
ALLOWED_LIST = os.path.join(HERE, "win95_imports.txt")
LATER_LIST = os.path.join(HERE, "later_functions.txt")


def dll_key(name):
    """"kernel32.dll" -> "KERNEL32"."""
    base = name.upper()
    return base[:-4] if base.endswith(".DLL") else base


def read_pairs(path):
    """The (DLL, function) lines of a list; '#' starts a comment."""
    pairs = set()
    with open(path) as listing:
        for line in listing:
            line = line.split("#", 1)[0].strip()
            if line:
                dll, function = line.split()
                pairs.add((dll.upper(), function))
    return pairs
