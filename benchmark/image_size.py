"""The size of PlaxiNow.exe as it would ship, stripped of its symbols, and
what it is made of, read from the file's section table."""

import collections
import os
import shutil
import subprocess

import pe_image

STRIP = "i686-w64-mingw32-strip"
GOAL_BYTES = 110000
CODE_SECTIONS = (".text",)
UNWIND_SECTIONS = (".eh_frame", ".pdata", ".xdata")
RESOURCE_SECTIONS = (".rsrc",)

# Bytes in the file: the whole, and its code, unwind data, resources and the
# rest (the headers and the sections named in other_sections).
ImageSize = collections.namedtuple("ImageSize", "total code unwind resources rest other_sections")


def stripped(program, work_dir):
    """The ImageSize of a stripped copy of the program, made in work_dir."""
    copy = os.path.join(work_dir, "stripped-" + os.path.basename(program))
    shutil.copy2(program, copy)
    subprocess.run([STRIP, copy], check=True)
    sections = pe_image.PeImage(copy).section_sizes
    total = os.path.getsize(copy)

    def bytes_in(names):
        return sum(size for name, size in sections if name in names)

    code, unwind, resources = (bytes_in(names) for names in (CODE_SECTIONS, UNWIND_SECTIONS, RESOURCE_SECTIONS))
    counted = CODE_SECTIONS + UNWIND_SECTIONS + RESOURCE_SECTIONS
    others = [name for name, size in sections if name not in counted and size > 0]
    return ImageSize(total, code, unwind, resources, total - code - unwind - resources, others)
