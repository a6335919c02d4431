"""The X display that Wine draws on: the person's own when there is one that
answers, otherwise a virtual one (Xvfb) that lives as long as this object."""

import os
import re
import socket
import subprocess


def reachable(name):
    """True when an X server answers on the display name (":0", "host:1.0")."""
    match = re.fullmatch(r"(?P<host>[^:]*):(?P<number>\d+)(\.\d+)?", name or "")
    if not match:
        return False
    number = int(match.group("number"))
    host = match.group("host")
    try:
        if host in ("", "unix"):
            with socket.socket(socket.AF_UNIX) as connection:
                connection.settimeout(2)
                connection.connect("/tmp/.X11-unix/X%d" % number)
        else:
            socket.create_connection((host, 6000 + number), timeout=2).close()
    except OSError:
        return False
    return True


class Display:
    def __init__(self, size):
        """size: "WIDTHxHEIGHT" of the virtual display, when one is needed."""
        self._server = None
        existing = os.environ.get("DISPLAY", "")
        self.virtual = not reachable(existing)
        self.name = self._start_virtual(size) if self.virtual else existing

    def _start_virtual(self, size):
        read_end, write_end = os.pipe()
        self._server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", size + "x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as announcement:
            number = announcement.readline().strip()
        if not number.isdigit():
            self.close()
            raise RuntimeError("Xvfb did not start")
        return ":" + number

    def screenshot(self, path):
        """Saves the whole screen as a PNG file."""
        subprocess.run(["import", "-display", self.name, "-window", "root", path], check=True,
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)

    def close(self):
        if self._server is not None:
            self._server.terminate()
            self._server.wait()
            self._server = None

    def __enter__(self):
        return self

    def __exit__(self, *unused):
        self.close()
