"""The X display that Wine draws on: the person's own when there is one that
answers (one over TCP relayed from outside the namespaces, see
display_relay.py), otherwise a virtual one (Xvfb) that lives as long as this
object."""

import os
import re
import socket
import subprocess
import tempfile

X_SOCKETS = "/tmp/.X11-unix"
# Display N over TCP listens on this port plus N.
X_PORT = 6000
# Set by display_relay.py, in the environment of the program once it runs in
# its namespaces, to the folder of the relayed display's socket.
RELAYED_FOLDER = "PLAXINOW_RELAYED_DISPLAY"


def _parts(name):
    """(host, display number) of a display name (":0", "host:1.0"), or None."""
    match = re.fullmatch(r"(?P<host>[^:]*):(?P<number>\d+)(\.\d+)?", name or "")
    return match and (match.group("host"), int(match.group("number")))


def tcp_address(name):
    """(host, display number) of a display reached over TCP, or None for a
    local one (its socket in X_SOCKETS) or a name that is no display's."""
    parts = _parts(name)
    return parts if parts and parts[0] not in ("", "unix") else None


def reachable(name):
    """True when an X server answers on the display name."""
    parts = _parts(name)
    if not parts:
        return False
    try:
        address = tcp_address(name)
        if address:
            socket.create_connection((address[0], X_PORT + address[1]), timeout=2).close()
        else:
            with socket.socket(socket.AF_UNIX) as connection:
                connection.settimeout(2)
                connection.connect(os.path.join(X_SOCKETS, "X%d" % parts[1]))
    except OSError:
        return False
    return True


# How often a virtual display is started before its failure counts: on a
# busy machine with several starting at once, an Xvfb has been seen, rarely,
# to end at once with "Failed to compile keymap" and no message of the
# keymap compiler's, where the next start of the same command came up.
SERVER_STARTS = 3


def start_server(size, options):
    """Starts a virtual display (Xvfb) of that size ("WIDTHxHEIGHT") with the
    further options, on the first free display number; returns (its process,
    the number as text). Raises RuntimeError with Xvfb's messages when none
    of SERVER_STARTS starts came up."""
    for unused_start in range(SERVER_STARTS - 1):
        try:
            return _start_server_once(size, options)
        except RuntimeError:
            pass
    return _start_server_once(size, options)


def _start_server_once(size, options):
    read_end, write_end = os.pipe()
    with tempfile.TemporaryFile() as messages:
        server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", size + "x24"] + options,
                                  pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                  stderr=messages)
        os.close(write_end)
        try:
            with os.fdopen(read_end) as announcement:
                number = announcement.readline().strip()
            if not number.isdigit():
                server.wait()
                messages.seek(0)
                raise RuntimeError("Xvfb did not start: %s" %
                                   messages.read().decode("utf-8", errors="replace").strip()[-400:])
        except BaseException:
            # Stopped too: the caller gets no server to end.
            server.terminate()
            server.wait()
            raise
    return server, number


class Display:
    def __init__(self, size):
        """size: "WIDTHxHEIGHT" of the virtual display, when one is needed."""
        self._server = None
        relayed = os.environ.get(RELAYED_FOLDER)
        if relayed:
            os.makedirs(X_SOCKETS, exist_ok=True)
            subprocess.run(["mount", "--bind", relayed, X_SOCKETS], stdin=subprocess.DEVNULL, check=True)
        existing = os.environ.get("DISPLAY", "")
        self.virtual = not reachable(existing)
        self.name = self._start_virtual(size) if self.virtual else existing

    def _start_virtual(self, size):
        self._server, number = start_server(size, ["-nolisten", "tcp"])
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
