"""Checks that each of the repository's scripts answers --help with its usage
on standard output and exit 0, and a wrong argument with a message and the
usage on standard error and exit 2, before it installs or builds anything:
the scripts run from a copy of scripts/ in an empty folder, which must hold
nothing else afterwards. Usage: check_script_arguments.py REPOSITORY_ROOT.
Prints every case that fails and exits 1 when one does."""

import os
import shutil
import subprocess
import sys
import tempfile

# (script, arguments, exit code): --help and the wrong arguments.
CASES = [
    ("demo.sh", ["--help"], 0),
    ("demo.sh", ["--bogus"], 2),
    ("test.sh", ["--help"], 0),
    ("test.sh", ["extra"], 2),
    ("fuzz.sh", ["--help"], 0),
    ("fuzz.sh", ["--seeds", "--help"], 0),
    ("fuzz.sh", ["abc"], 2),
    ("fuzz.sh", ["-5"], 2),
    ("fuzz.sh", ["0"], 2),
    ("fuzz.sh", ["--seeds", "5", "6"], 2),
    ("fuzz.sh", ["--max-len"], 2),
    ("benchmark.sh", ["--help"], 0),
    ("benchmark.sh", ["--rounds"], 2),
    ("benchmark.sh", ["--rounds", "x"], 2),
    ("benchmark.sh", ["--rounds", "0"], 2),
    ("benchmark.sh", ["3"], 2),
    ("make-cd.sh", ["--help"], 0),
    ("make-cd.sh", ["--cd-tree", "/tmp", "--help"], 0),
    ("make-cd.sh", ["--bogus"], 2),
    ("make-cd.sh", ["--cd-tree"], 2),
    ("make-cd.sh", ["--cd-tree", "--out", "x.iso"], 2),
    ("make-cd.sh", ["--cd-tree", "/no/such/folder"], 2),
    ("make-cd.sh", ["--out"], 2),
    ("make-cd.sh", ["--out", "/"], 2),
]


def faults_of(root, script, arguments, expected):
    """What is wrong with one run of the script, as texts."""
    with tempfile.TemporaryDirectory() as folder:
        shutil.copytree(os.path.join(root, "scripts"), os.path.join(folder, "scripts"))
        run = subprocess.run(["bash", os.path.join(folder, "scripts", script)] + arguments,
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True,
                             timeout=60)
        left = sorted(set(os.listdir(folder)) - {"scripts"})
    faults = []
    if run.returncode != expected:
        faults.append("exit %d, not %d" % (run.returncode, expected))
    usage_stream, other = (run.stdout, run.stderr) if expected == 0 else (run.stderr, run.stdout)
    if not usage_stream.startswith("Usage: scripts/" + script) and \
            "\nUsage: scripts/" + script not in usage_stream:
        faults.append("no usage on standard %s" % ("output" if expected == 0 else "error"))
    if other.strip():
        faults.append("printed on the other stream: %r" % other.strip()[:200])
    if left:
        faults.append("left behind: %s" % ", ".join(left))
    return faults


def main(arguments):
    if len(arguments) != 2:
        print(__doc__)
        return 2
    failed = 0
    for script, script_arguments, expected in CASES:
        faults = faults_of(arguments[1], script, script_arguments, expected)
        name = " ".join([script] + script_arguments)
        if faults:
            failed += 1
            print("FAULT: %s: %s" % (name, "; ".join(faults)))
        else:
            print("ok: %s exits %d" % (name, expected))
    if failed:
        return 1
    print("every script answers its arguments at once")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
