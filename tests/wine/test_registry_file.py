"""The registry files are read back as the bytes a program would query: every
form in which the wineserver writes a value, with its escapes and its long
lines continued."""

import registry_file
from registry_file import REG_BINARY, REG_DWORD, REG_EXPAND_SZ, REG_MULTI_SZ, REG_SZ
from wine_side import expect_equal

FIXTURE = r"""WINE REGISTRY Version 2
;; All keys relative to \\Machine

#arch=win32

[Software\\Orvex\\Plaxium\\Main\\PlaxiNow] 1797902690
#time=1dd91b33d5b403a
"ZORT"="1"
"TROZ"=""
"Quoted"="say \"hi\"\\ \xe9\n"
"NARF"=hex(1):32,00
"Unterminated"=hex(1):32,00,33,00
"Policy"=hex:95,00,00,00
"Count"=dword:0000001d
"Path"=str(2):"%windir%\\system"
"List"=str(7):"a\0b\0"
"Long"=hex:00,01,02,03,\
  04,05
@="default"

[Software\\Empty Key] 1797902690
"""

# (value name, expected (type, bytes))
CASES = [
    ("ZORT", (REG_SZ, b"1\0")),
    ("TROZ", (REG_SZ, b"\0")),
    ("Quoted", (REG_SZ, b'say "hi"\\ \xe9\n\0')),
    ("NARF", (REG_SZ, b"2")),
    ("Unterminated", (REG_SZ, b"23")),
    ("Policy", (REG_BINARY, b"\x95\0\0\0")),
    ("Count", (REG_DWORD, b"\x1d\0\0\0")),
    ("Path", (REG_EXPAND_SZ, b"%windir%\\system\0")),
    ("List", (REG_MULTI_SZ, b"a\0b\0\0")),
    ("Long", (REG_BINARY, bytes(range(6)))),
    ("", (REG_SZ, b"default\0")),
    ("Missing", None),
]


def check_registry_file_forms(_side):
    keys = registry_file.parse(FIXTURE)
    launcher_key = keys[r"software\orvex\plaxium\main\plaxinow"]
    for name, expected in CASES:
        expect_equal("value %r" % name, launcher_key.get(name.lower()), expected)
    expect_equal("empty key", keys.get(r"software\empty key"), {})
    return "%d value forms" % len(CASES)


TESTS = [("registry files: every value form read back byte for byte", check_registry_file_forms)]
