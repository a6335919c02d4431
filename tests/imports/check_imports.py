"""Checks that PlaxiNow.exe would load on a bare Windows 95 (4.00.950): an
i386 GUI program for system and subsystem version 4.0 whose every import is on
the list of Windows 95 exports that the launcher uses, from the five DLLs a
program may link against at load time, and none on the list of functions that
came later. Usage: check_imports.py PROGRAM. Prints the import table; exits 1
naming every import that fails."""

import sys

import import_rules
import pe_image


def faults_of(image, allowed, later):
    faults = []
    if image.machine != pe_image.IMAGE_FILE_MACHINE_I386:
        faults.append("machine %#x is not i386" % image.machine)
    if image.subsystem != pe_image.IMAGE_SUBSYSTEM_WINDOWS_GUI:
        faults.append("subsystem %d is not the Windows GUI" % image.subsystem)
    for field, version in (("system", image.os_version), ("subsystem", image.subsystem_version)):
        if version != (4, 0):
            faults.append("%s version %d.%d is not 4.0" % ((field,) + version))
    for dll, functions in image.imports():
        key = import_rules.dll_key(dll)
        if key not in import_rules.LOAD_TIME_DLLS:
            faults.append("%s is not one of the libraries a program may import from: %s" %
                          (dll, ", ".join(import_rules.LOAD_TIME_DLLS)))
            continue
        for function in functions:
            if isinstance(function, int):
                faults.append("%s: ordinal %d imported by number" % (dll, function))
            elif (key, function) in later:
                faults.append("%s %s came after Windows 95" % (key, function))
            elif (key, function) not in allowed:
                faults.append("%s %s is not on the list of Windows 95 exports (%s)" %
                              (key, function, import_rules.ALLOWED_LIST))
    for key, function in sorted(allowed & later):
        faults.append("the list of Windows 95 exports holds %s %s, which came later" % (key, function))
    return faults


def main(arguments):
    if len(arguments) != 2:
        print(__doc__)
        return 2
    image = pe_image.PeImage(arguments[1])
    for dll, functions in image.imports():
        print("%s: %s" % (dll, " ".join(str(function) for function in functions)))
    faults = faults_of(image, import_rules.read_pairs(import_rules.ALLOWED_LIST),
                       import_rules.read_pairs(import_rules.LATER_LIST))
    for fault in faults:
        print("FAULT: " + fault)
    if faults:
        return 1
    print("every import is a Windows 95 export")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
