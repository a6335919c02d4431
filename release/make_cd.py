#!/usr/bin/env python3
"""Makes the Plaxium CD's image (cd_image.py), as scripts/make-cd.sh asks.

Usage: make_cd.py --launcher EXE (--cd-tree DIR | --sample BUILD_DIR) --out FILE

EXE is the launcher, which goes onto the CD stripped; DIR a folder laid out as
the CD (plaxium\\ and below; a PLAXINOW.INI in it replaces the built-in one),
or with --sample the sample CD: testbed's tree with the stand-in programs of
the Windows build BUILD_DIR. Prints each of the CD's files with its size, and
last the image's path with its size. When a listed file is missing it names
it and exits with 1, having written no image.
"""

import argparse
import os
import sys
import tempfile

import cd_image


def parse(arguments):
    parser = argparse.ArgumentParser(description="Makes the Plaxium CD's image.")
    parser.add_argument("--launcher", required=True, help="the launcher to put onto the CD")
    programs = parser.add_mutually_exclusive_group(required=True)
    programs.add_argument("--cd-tree", help="a folder laid out as the CD")
    programs.add_argument("--sample", metavar="BUILD_DIR", help="the sample CD, with this Windows build's stand-ins")
    parser.add_argument("--out", required=True, help="the image file to write")
    return parser.parse_args(arguments)


def make(options, programs_tree):
    files = cd_image.make_image(options.launcher, programs_tree, options.out)
    for path, size in files:
        print("  %-28s %10s bytes" % (path, format(size, ",")))
    print("%s (%s bytes)" % (os.path.abspath(options.out), format(os.path.getsize(options.out), ",")))


def main(arguments):
    options = parse(arguments)
    try:
        if options.cd_tree:
            make(options, options.cd_tree)
        else:
            with tempfile.TemporaryDirectory() as work:
                make(options, cd_image.sample_tree(options.sample, os.path.join(work, "sample")))
    except cd_image.CdError as failure:
        print("make_cd.py: %s; no image written" % failure, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
