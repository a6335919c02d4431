"""Checks that the launcher's folders form one stack: every project include
("folder/file.h") of a folder's sources names its own folder or one below it.
start-up (app) -> main dialog and sequence -> steps, network detection,
dial-up, launch -> base (common) -> framework; the shipped program's runtime
stands alone. Usage: check_includes.py REPOSITORY_ROOT. Prints every include
that runs up the stack or sideways and exits 1 when there is one."""

import os
import re
import sys

BELOW_STEPS = ["common", "framework", "res"]
STEP_FOLDERS = ["steps", "netdetect", "dialup", "launch"]

# The folders each folder's files may include besides their own.
MAY_INCLUDE = {
    "runtime": [],
    "framework": [],
    "common": ["framework", "res"],
    "steps": BELOW_STEPS,
    "netdetect": BELOW_STEPS,
    "dialup": BELOW_STEPS,
    "launch": BELOW_STEPS,
    "sequence": STEP_FOLDERS + BELOW_STEPS,
    "app": ["sequence"] + STEP_FOLDERS + BELOW_STEPS,
}

PROJECT_INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]+"', re.MULTILINE)


def faults_in(root):
    faults = []
    for folder, allowed in sorted(MAY_INCLUDE.items()):
        path = os.path.join(root, folder)
        if not os.path.isdir(path):
            continue
        for name in sorted(os.listdir(path)):
            if not name.endswith((".h", ".cpp")):
                continue
            with open(os.path.join(path, name)) as source:
                text = source.read()
            for included in PROJECT_INCLUDE.findall(text):
                if included != folder and included not in allowed:
                    faults.append("%s/%s includes %s/, which %s/ may not include" % (folder, name, included, folder))
    return faults


def main(arguments):
    if len(arguments) != 2:
        print(__doc__)
        return 2
    faults = faults_in(arguments[1])
    for fault in faults:
        print("FAULT: " + fault)
    if faults:
        return 1
    print("every include runs down the stack")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
