"""Reads a running Wine program's memory from Linux, as another program of
the same user (or root) can: every readable range that /proc/PID/maps lists,
through /proc/PID/mem."""

import re

# "start-end perms offset device inode path"
_RANGE = re.compile(r"^([0-9a-f]+)-([0-9a-f]+) (\S{4})")
CHUNK_BYTES = 1 << 24


def readable_ranges(pid):
    """(start, end) of each range of the process that can be read."""
    ranges = []
    with open("/proc/%d/maps" % pid, encoding="ascii", errors="replace") as maps:
        for line in maps:
            match = _RANGE.match(line)
            if match and match.group(3)[0] == "r":
                ranges.append((int(match.group(1), 16), int(match.group(2), 16)))
    return ranges


def find(pid, patterns):
    """{name: [address, ...]} of every place where each pattern (bytes, by
    name) occurs in the process's readable memory. A range that cannot be
    read (a device's, or one unmapped meanwhile) is left out."""
    longest = max(len(pattern) for pattern in patterns.values())
    found = {name: [] for name in patterns}
    with open("/proc/%d/mem" % pid, "rb", buffering=0) as memory:
        for start, end in readable_ranges(pid):
            at = start
            tail = b""
            while at < end:
                size = min(CHUNK_BYTES, end - at)
                try:
                    memory.seek(at)
                    block = memory.read(size)
                except (OSError, OverflowError):
                    break
                data = tail + block
                base = at - len(tail)
                for name, pattern in patterns.items():
                    index = data.find(pattern)
                    while index >= 0:
                        if index + len(pattern) > len(tail):
                            found[name].append(base + index)
                        index = data.find(pattern, index + 1)
                tail = data[-(longest - 1):] if longest > 1 else b""
                at += size
    return found


def text_patterns(text):
    """The text as a program keeps it: in the ANSI code page and in UTF-16."""
    return {"ANSI": text.encode("ascii"), "UTF-16": text.encode("utf-16-le")}
