"""The size of PlaxiNow.exe as it would ship, stripped of its symbols, and
what it is made of, read from the file's section table and resources."""

import collections
import os
import shutil
import subprocess

import pe_image
from wine_side import Failure

STRIP = "i686-w64-mingw32-strip"
GOAL_BYTES = 100000
CODE_SECTIONS = (".text",)
UNWIND_SECTIONS = (".eh_frame", ".pdata", ".xdata")
RESOURCE_SECTIONS = (".rsrc",)
# The welcome dialog's picture: bitmap resource 106 (res/resource.h).
RT_BITMAP = 2
PICTURE_ID = 106

# Bytes in the file: the whole, and its code, unwind data, resources (of
# them, the picture) and the rest (the headers and the sections named in
# other_sections).
ImageSize = collections.namedtuple("ImageSize", "total code unwind resources picture rest other_sections")


def stripped(program, work_dir):
    """The ImageSize of a stripped copy of the program, made in work_dir."""
    copy = os.path.join(work_dir, "stripped-" + os.path.basename(program))
    shutil.copy2(program, copy)
    subprocess.run([STRIP, copy], check=True)
    image = pe_image.PeImage(copy)
    sections = image.section_sizes
    picture = image.resource_size(RT_BITMAP, PICTURE_ID)
    if picture is None:
        raise Failure("%s holds no bitmap %d" % (program, PICTURE_ID))
    total = os.path.getsize(copy)

    def bytes_in(names):
        return sum(size for name, size in sections if name in names)

    code, unwind, resources = (bytes_in(names) for names in (CODE_SECTIONS, UNWIND_SECTIONS, RESOURCE_SECTIONS))
    counted = CODE_SECTIONS + UNWIND_SECTIONS + RESOURCE_SECTIONS
    others = [name for name, size in sections if name not in counted and size > 0]
    return ImageSize(total, code, unwind, resources, picture, total - code - unwind - resources, others)
