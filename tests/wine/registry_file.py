"""Reads the registry files of a Wine prefix (system.reg, user.reg).

The wineserver writes them when it exits. Values come back as their type and
the bytes a Windows program's RegQueryValueExA would return: text values are
kept as UTF-16 in the file and are converted back to the ANSI code page here,
so a text stored with its terminator ends in one zero byte and one stored
without it does not.
"""

import re

REG_SZ = 1
REG_EXPAND_SZ = 2
REG_BINARY = 3
REG_DWORD = 4
REG_MULTI_SZ = 7

TEXT_TYPES = (REG_SZ, REG_EXPAND_SZ, REG_MULTI_SZ)
ANSI_CODE_PAGE = "cp1252"

_SIMPLE_ESCAPES = {"a": "\a", "b": "\b", "e": "\x1b", "f": "\f", "n": "\n", "r": "\r", "t": "\t", "v": "\v"}
_KEY_LINE = re.compile(r"^\[(?P<name>(?:[^\]\\]|\\.)*)\]")


class RegistryFileError(Exception):
    pass


def unescape(text, start, delimiter):
    """Reads an escaped string from text[start:] up to delimiter; returns it
    and the index just past the delimiter."""
    characters = []
    index = start
    while index < len(text):
        character = text[index]
        if character == delimiter:
            return "".join(characters), index + 1
        if character != "\\":
            characters.append(character)
            index += 1
            continue
        index += 1
        escaped = text[index] if index < len(text) else ""
        if escaped in _SIMPLE_ESCAPES:
            characters.append(_SIMPLE_ESCAPES[escaped])
            index += 1
        elif escaped == "x":
            digits = re.match(r"[0-9a-fA-F]{1,4}", text[index + 1:])
            if not digits:
                raise RegistryFileError("bad \\x escape in %r" % text)
            characters.append(chr(int(digits.group(0), 16)))
            index += 1 + len(digits.group(0))
        elif escaped and escaped in "01234567":
            digits = re.match(r"[0-7]{1,3}", text[index:]).group(0)
            characters.append(chr(int(digits, 8)))
            index += len(digits)
        else:
            characters.append(escaped)
            index += 1
    raise RegistryFileError("unterminated string in %r" % text)


def _hex_bytes(text):
    text = text.replace("\\", "").replace(" ", "").replace("\t", "").strip(",")
    return bytes(int(byte, 16) for byte in text.split(",")) if text else b""


def _ansi(utf16):
    return utf16.decode("utf-16-le").encode(ANSI_CODE_PAGE, errors="replace")


def _parse_data(data):
    """(type, ANSI bytes) of a value's data as written after the '='."""
    if data.startswith('"'):
        text, _ = unescape(data, 1, '"')
        return REG_SZ, text.encode(ANSI_CODE_PAGE, errors="replace") + b"\0"
    match = re.match(r"str\((?P<type>[0-9a-fA-F]+)\):\"", data)
    if match:
        text, _ = unescape(data, match.end(), '"')
        return int(match.group("type"), 16), text.encode(ANSI_CODE_PAGE, errors="replace") + b"\0"
    if data.startswith("dword:"):
        return REG_DWORD, int(data[6:14], 16).to_bytes(4, "little")
    if data.startswith("hex:"):
        return REG_BINARY, _hex_bytes(data[4:])
    match = re.match(r"hex\((?P<type>[0-9a-fA-F]+)\):", data)
    if match:
        value_type = int(match.group("type"), 16)
        raw = _hex_bytes(data[match.end():])
        return value_type, (_ansi(raw) if value_type in TEXT_TYPES else raw)
    raise RegistryFileError("unknown value data %r" % data[:40])


def _logical_lines(lines):
    """Joins the lines that a trailing backslash continues (long hex data)."""
    pending = ""
    for line in lines:
        line = line.rstrip("\r\n")
        if pending:
            line = pending + line.lstrip()
        if re.search(r"(hex(\([0-9a-fA-F]+\))?:[0-9a-fA-F,]*)\\$", line):
            pending = line[:-1]
            continue
        pending = ""
        yield line


def parse(text):
    """Keys of a registry file: {key path (lower case): {value name (lower
    case, "" for the default value): (type, bytes)}}. Key paths are relative
    to the file's root and separated by single backslashes."""
    keys = {}
    values = None
    for line in _logical_lines(text.splitlines()):
        key = _KEY_LINE.match(line)
        if key:
            name, _ = unescape(key.group("name") + "]", 0, "]")
            values = keys.setdefault(name.lower(), {})
            continue
        if values is None or not line or line.startswith(("#", ";")):
            continue
        if line.startswith("@="):
            values[""] = _parse_data(line[2:])
        elif line.startswith('"'):
            name, end = unescape(line, 1, '"')
            if line[end:end + 1] != "=":
                raise RegistryFileError("bad value line %r" % line[:60])
            values[name.lower()] = _parse_data(line[end + 1:])
    return keys


def load(path):
    with open(path, encoding="utf-8", errors="surrogateescape") as registry:
        return parse(registry.read())


class Hive:
    """One registry file, looked up by key path and value name."""

    def __init__(self, path):
        self.keys = load(path)

    def has_key(self, key):
        return key.lower() in self.keys

    def value(self, key, name):
        """(type, bytes) of the value, or None when the key or value is missing."""
        return self.keys.get(key.lower(), {}).get(name.lower())

    def values(self, key):
        """{value name (lower case): (type, bytes)} of the key; empty when the
        key is missing."""
        return dict(self.keys.get(key.lower(), {}))

    def subkeys(self, key):
        """The names (lower case) of the key's direct subkeys, sorted; empty
        when there are none."""
        prefix = key.lower() + "\\"
        return sorted({path[len(prefix):] for path in self.keys
                       if path.startswith(prefix) and "\\" not in path[len(prefix):]})
