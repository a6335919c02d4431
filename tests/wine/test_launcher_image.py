"""PlaxiNow.exe is a 32-bit GUI program that needs nothing but Windows' own
DLLs: the C++ runtime is linked into it."""

import pe_image
import sample_media
from wine_side import Failure, expect_equal

SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "advapi32.dll", "shell32.dll", "comctl32.dll",
               "msvcrt.dll"}


def check_launcher_image(side):
    image = pe_image.PeImage(sample_media.launcher_path(side.build_dir))
    expect_equal("machine", image.machine, pe_image.IMAGE_FILE_MACHINE_I386)
    expect_equal("subsystem", image.subsystem, pe_image.IMAGE_SUBSYSTEM_WINDOWS_GUI)
    imported = image.imported_dlls()
    foreign = [name for name in imported if name.lower() not in SYSTEM_DLLS]
    if foreign:
        raise Failure("imports DLLs that are not Windows system DLLs: %s" % ", ".join(foreign))
    return "imports " + ", ".join(imported)


TESTS = [("PlaxiNow.exe: i386, GUI subsystem, imports only system DLLs", check_launcher_image)]
