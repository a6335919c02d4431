"""PlaxiNow.exe's version resource read back under Wine through the system's
version library, as the file's properties show it: maker, product,
description, file and product version."""

import os
import re

import sample_media
from wine_side import Failure, expect_equal

PRODUCT_SETTINGS = os.path.join(sample_media.SOURCE_ROOT, "res", "product_settings.h")
VERSION_PARTS = ("MAJOR", "MINOR", "RELEASE", "BUILD")
NO_VERSION = 1

# The maker is the company in the launcher key's path (Software\<company>\Plaxium\...).
EXPECTED_STRINGS = {
    "CompanyName": "Orvex",
    "ProductName": "Plaxium",
    "FileDescription": "Plaxium start-up and installation launcher",
    "InternalName": "PlaxiNow",
    "OriginalFilename": "PlaxiNow.exe",
}
# A program of Windows 4.0 or later for the 32-bit Windows API, no flags:
# VOS__WINDOWS32, VFT_APP; US English in the Windows ANSI code page.
EXPECTED_FIXED = {"File OS": "00000004", "File Type": "00000001", "File Flags": "00000000",
                  "Translation": "040904E4"}


def settings_version():
    """The version that the product settings give, as dotted text."""
    with open(PRODUCT_SETTINGS, encoding="ascii") as header:
        text = header.read()
    parts = []
    for part in VERSION_PARTS:
        found = re.search(r"^#define PLAXINOW_VERSION_%s (\d+)$" % part, text, re.MULTILINE)
        if found is None:
            raise Failure("%s defines no PLAXINOW_VERSION_%s" % (PRODUCT_SETTINGS, part))
        parts.append(found.group(1))
    return ".".join(parts)


def read_version(prefix, program, file):
    """What the version reader printed for the file: (exit code, {name: value})."""
    code, output = prefix.wine([program, prefix.windows_path(file)])
    fields = dict(line.split("=", 1) for line in output.splitlines() if "=" in line)
    return code, fields, output.strip()


def check_version_resource(side):
    program = os.path.join(side.build_dir, "testbed", "versionreader.exe")
    prefix = side.new_prefix("version-resource")
    prefix.start_server()
    try:
        code, fields, output = read_version(prefix, program, sample_media.launcher_path(side.build_dir))
        if code != 0:
            raise Failure("PlaxiNow.exe: exit code %d: %s" % (code, output))
        version = settings_version()
        expected = dict(EXPECTED_STRINGS, **EXPECTED_FIXED)
        expected.update({"File Version": version, "Product Version": version,
                         "FileVersion": version, "ProductVersion": version})
        differences = ["%s: got %r, expected %r" % (name, fields.get(name), expected.get(name))
                       for name in sorted(set(fields) | set(expected)) if fields.get(name) != expected.get(name)]
        if differences:
            raise Failure("PlaxiNow.exe's version resource: " + "; ".join(differences))
        code, _, output = read_version(prefix, program, sample_media.uidriver_path(side.build_dir))
        expect_equal("a program without a version resource: %r: exit code" % output, code, NO_VERSION)
    finally:
        prefix.stop_server()
    side.discard("version-resource")
    return "%s %s by %s, version %s" % (fields["ProductName"], fields["InternalName"], fields["CompanyName"],
                                        fields["FileVersion"])


TESTS = [("PlaxiNow.exe's version resource: maker, product, description, versions", check_version_resource)]
