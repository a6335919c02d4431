"""Checks that the README's pictures stay in step with what the demo saves:
the pictures that README.md shows, in their order, are the list PICTURES of
scripts/demo.py, docs/pictures/ holds exactly those files, and every window
the demo saves a screenshot of is one of them. Usage: check_pictures.py
REPOSITORY_ROOT. Prints each difference and exits 1 when there is one."""

import glob
import importlib.util
import os
import re
import sys


def load_demo(root):
    sys.path.insert(0, os.path.join(root, "tests", "wine"))
    module_place = importlib.util.spec_from_file_location("demo", os.path.join(root, "scripts", "demo.py"))
    demo = importlib.util.module_from_spec(module_place)
    module_place.loader.exec_module(demo)
    return demo


def faults_of(root):
    demo = load_demo(root)
    with open(os.path.join(root, "README.md"), encoding="utf-8") as readme:
        shown = re.findall(r"\]\(docs/pictures/([^)/]+)\.png\)", readme.read())
    files = sorted(os.path.basename(path)[:-len(".png")]
                   for path in glob.glob(os.path.join(root, "docs", "pictures", "*.png")))
    shot = {step.name for road in (demo.FIRST_START, demo.WITHOUT_CD, demo.OFFLINE_FIRST_START,
                                   demo.OFFLINE_AFTER_RESTART, demo.OFFLINE_AFTER_DIAL) for step in road}
    faults = []
    if shown != demo.PICTURES:
        faults.append("the README shows %s, PICTURES lists %s" % (shown, demo.PICTURES))
    if files != sorted(demo.PICTURES):
        faults.append("docs/pictures holds %s, PICTURES lists %s" % (files, sorted(demo.PICTURES)))
    if not shot <= set(demo.PICTURES):
        faults.append("windows saved without a picture: %s" % sorted(shot - set(demo.PICTURES)))
    return faults


def main(arguments):
    if len(arguments) != 2:
        print(__doc__)
        return 2
    faults = faults_of(arguments[1])
    for fault in faults:
        print("FAULT: %s" % fault)
    if faults:
        return 1
    print("the README's pictures, PICTURES and docs/pictures agree")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
