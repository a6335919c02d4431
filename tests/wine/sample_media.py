"""The sample CD's image and the launcher's own folder, as a road needs them.

The image is made as scripts/make-cd.sh makes the release's (release/
cd_image.py), from the launcher of the build under test, stripped, and the
sample CD: testbed/cd with the built stand-in programs. The launcher's folder
on the hard disk holds PlaxiNow.exe alone. The network components that the
CD's evaluation program reports, and how long it takes to answer, are set in
the registry.
"""

import ntpath
import os
import shutil
import sys

SOURCE_ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(SOURCE_ROOT, "release"))

import cd_image  # noqa: E402  (the image maker of the release, found through the path above)

# The launcher's product settings (res/product_settings.h) that the roads
# meet: the web address a configuration file names, the host the probe looks up.
SERVICE_ADDRESS = "http://www.plaxium.com/"
PROBE_HOST = "www.plaxium.com"

# Where the stand-in evaluation program keeps its bit set (component_store.h).
COMPONENTS_KEY = r"Software\PlaxiNow Testbed\Evaluation"


def launcher_title(command):
    """The launcher's title, the caption of the message boxes it shows with
    the application's name: the file name of the program as it was started,
    without its extension (D:\\PLAXINOW.EXE: "PLAXINOW")."""
    return ntpath.splitext(ntpath.basename(command))[0]


def launcher_path(build_dir):
    return os.path.join(build_dir, "PlaxiNow.exe")


def uidriver_path(build_dir):
    return os.path.join(build_dir, "testbed", "uidriver.exe")


def sample_image(build_dir, work_dir):
    """Makes the sample CD's image in the new folder work_dir; returns its path."""
    image = os.path.join(work_dir, cd_image.IMAGE_NAME)
    cd_image.make_image(launcher_path(build_dir), cd_image.sample_tree(build_dir, os.path.join(work_dir, "tree")),
                        image)
    return image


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


def place_launcher(build_dir, folder):
    """Copies PlaxiNow.exe into the folder."""
    os.makedirs(folder, exist_ok=True)
    shutil.copy2(launcher_path(build_dir), os.path.join(folder, "PlaxiNow.exe"))
