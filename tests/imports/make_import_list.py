"""Writes win95_imports.txt: the functions PlaxiNow.exe imports, each looked up
in the lists of what Windows 95's system DLLs export (one text file per DLL,
"KERNEL32.txt", one function name a line). Refuses, naming them, imports that
those lists lack or that the list of later functions holds, so that only
Windows 95 exports are ever written. Usage:
make_import_list.py PROGRAM EXPORTS_FOLDER"""

import os
import sys

import import_rules
import pe_image

HEADER = """\
# The Windows 95 (4.00.950) exports that PlaxiNow.exe imports, one function a
# line with its library. Written by make_import_list.py from the program's
# import table, each function found in the exports of Windows 95's DLL as the
# public record gives them (KERNEL32's list is firm; the others lean to
# supersets, hence later_functions.txt beside this one). check_imports.py
# fails on any import that is not here.
"""


def exports_of(folder, key):
    path = os.path.join(folder, key + ".txt")
    if not os.path.exists(path):
        return set()
    with open(path) as listing:
        return {line.strip() for line in listing if line.strip()}


def main(arguments):
    if len(arguments) != 3:
        print(__doc__)
        return 2
    image = pe_image.PeImage(arguments[1])
    later = import_rules.read_pairs(import_rules.LATER_LIST)
    pairs, refused = [], []
    for dll, functions in image.imports():
        key = import_rules.dll_key(dll)
        exported = exports_of(arguments[2], key)
        for function in functions:
            if key not in import_rules.LOAD_TIME_DLLS or isinstance(function, int):
                refused.append("%s %s: not a load-time import" % (key, function))
            elif function not in exported or (key, function) in later:
                refused.append("%s %s: not a Windows 95 export" % (key, function))
            else:
                pairs.append((key, function))
    for line in refused:
        print("REFUSED: " + line)
    if refused:
        return 1
    with open(import_rules.ALLOWED_LIST, "w") as listing:
        listing.write(HEADER)
        for key, function in sorted(pairs):
            listing.write("%s %s\n" % (key, function))
    print("wrote %d functions to %s" % (len(pairs), import_rules.ALLOWED_LIST))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
