"""The sample CD and the launcher's own folder, laid out as a road needs them.

The CD is testbed/cd from the source tree with the built stand-in programs
put into its "plaxium" folder, and the provider's account set-up program and
helper library into "plaxium\\PSI"; the launcher's folder holds PlaxiNow.exe and,
when the road asks for one, its configuration file PLAXINOW.INI. The network
components that the CD's evaluation program reports, and how long it takes
to answer, are set in the registry.
"""

import os
import shutil

SOURCE_ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CD_TREE = os.path.join(SOURCE_ROOT, "testbed", "cd")

# The launcher's product settings (res/product_settings.h) that the roads
# meet: the web address a configuration file names, the host the probe looks up.
SERVICE_ADDRESS = "http://www.plaxium.com/"
PROBE_HOST = "www.plaxium.com"

# Where the stand-in evaluation program keeps its bit set (component_store.h).
COMPONENTS_KEY = r"Software\PlaxiNow Testbed\Evaluation"

# Built programs of the Windows build that go onto the CD: (path in the build
# directory, path on the CD).
CD_PROGRAMS = [
    (os.path.join("testbed", "pxnetsue.exe"), os.path.join("plaxium", "pxnetsue.exe")),
    (os.path.join("testbed", "Setup.exe"), os.path.join("plaxium", "Setup.exe")),
    (os.path.join("testbed", "Psisetup.exe"), os.path.join("plaxium", "PSI", "Psisetup.exe")),
    (os.path.join("testbed", "rnaph.dll"), os.path.join("plaxium", "PSI", "rnaph.dll")),
]


def launcher_path(build_dir):
    return os.path.join(build_dir, "PlaxiNow.exe")


def uidriver_path(build_dir):
    return os.path.join(build_dir, "testbed", "uidriver.exe")


def stage_cd(build_dir, destination):
    """A copy of the sample CD with the built programs in place."""
    shutil.copytree(CD_TREE, destination)
    for built, on_cd in CD_PROGRAMS:
        shutil.copy2(os.path.join(build_dir, built), os.path.join(destination, on_cd))
    return destination


def stage_empty_drive(destination):
    os.makedirs(destination)
    return destination


def _evaluation_number(name, number):
    """A REGEDIT4 section with one REG_DWORD value of the evaluation program's key."""
    return "[HKEY_LOCAL_MACHINE\\%s]\n\"%s\"=dword:%08x\n" % (COMPONENTS_KEY, name, number)


def evaluation_components(bits):
    """A REGEDIT4 section that makes the evaluation program report the bit set."""
    return _evaluation_number("Components", bits)


def evaluation_answer_delay(milliseconds):
    """A REGEDIT4 section that makes the evaluation program wait that long
    before it answers (component_store.h)."""
    return _evaluation_number("Answer Delay ms", milliseconds)


def configuration_text(mode, param):
    """PLAXINOW.INI with its section "PLAXINOW" and the keys MODE and PARAM."""
    return "[PLAXINOW]\r\nMODE=%s\r\nPARAM=%s\r\n" % (mode, param)


def place_launcher(build_dir, folder, configuration=None):
    """Copies PlaxiNow.exe into the folder, with PLAXINOW.INI beside it when a
    configuration text is given."""
    os.makedirs(folder, exist_ok=True)
    shutil.copy2(launcher_path(build_dir), os.path.join(folder, "PlaxiNow.exe"))
    if configuration is not None:
        with open(os.path.join(folder, "PLAXINOW.INI"), "w", encoding="ascii", newline="") as ini:
            ini.write(configuration)
