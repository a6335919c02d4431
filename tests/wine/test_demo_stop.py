"""The demonstration on a person's display, a local one (its socket file) and
one over TCP at an address of another interface than loopback, each behind a
cookie: the launcher's welcome dialog shows there; stopped then with Ctrl-C's
signal or SIGTERM, the demonstration ends by that signal without a
traceback, no process of its prefixes is left, and the temporary folders it
made are gone."""

import contextlib
import os
import secrets
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import display
import isolated_network
import wine_prefix
from wine_side import Failure, expect_equal

DEMO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "demo.py")
# (display, the signal that stops the demonstration)
CASES = [("local", signal.SIGINT), ("tcp", signal.SIGTERM)]
# Every colour of the welcome picture shows on the screen with it, and
# hardly one of them without it.
WELCOME_PICTURE = os.path.join("res", "artwork", "welcome.bmp")
SHOWN_TIMEOUT_S = 90
END_TIMEOUT_S = 60
# The relay of a TCP display removes its folder a moment after the
# demonstration has ended.
GONE_TIMEOUT_S = 10
POLL_S = 0.5
# The TCP display's address, one more address of the worker's loopback
# interface for the test's time. A client looks up the cookie of a display at
# an address other than 127.0.0.1 by the address, where it looks up that of a
# local display by the machine's name: the cookie has to be carried to the
# display relayed into the demonstration's own network.
DISPLAY_ADDRESS = "198.51.100.7"


@contextlib.contextmanager
def _display_address():
    _ip("addr", "add", DISPLAY_ADDRESS + "/32", "dev", "lo")
    try:
        yield
    finally:
        _ip("addr", "del", DISPLAY_ADDRESS + "/32", "dev", "lo")


def _ip(*arguments):
    subprocess.run(("ip",) + arguments, stdin=subprocess.DEVNULL, capture_output=True, check=True)


@contextlib.contextmanager
def persons_display(folder, over_tcp):
    """A display of the worker's namespace that only a client with its cookie
    may use; yields (display name, authority file with the cookie)."""
    cookie = secrets.token_hex(16)
    server_authority = os.path.join(folder, "server-authority")
    client_authority = os.path.join(folder, "client-authority")
    _xauth(server_authority, ":0", cookie)
    server, number = display.start_server(wine_prefix.DESKTOP_SIZE, ["-auth", server_authority] +
                                          (["-listen", "tcp"] if over_tcp else []))
    try:
        name = ("%s:%s" % (DISPLAY_ADDRESS, number)) if over_tcp else ":" + number
        _xauth(client_authority, name, cookie)
        yield name, client_authority
    finally:
        server.terminate()
        server.wait()


def _xauth(authority, name, cookie):
    subprocess.run(["xauth", "-f", authority, "add", name, ".", cookie], stdin=subprocess.DEVNULL,
                   capture_output=True, check=True)


def _colours(image):
    listing = subprocess.run(["convert", image, "-depth", "8", "-unique-colors", "txt:-"], stdin=subprocess.DEVNULL,
                             capture_output=True, text=True, check=True).stdout
    return {line.split()[2] for line in listing.splitlines()[1:]}


def _wait_for_welcome_picture(side, name, authority, screenshot, demo):
    picture = _colours(os.path.join(side.build_dir, WELCOME_PICTURE))
    deadline = time.monotonic() + SHOWN_TIMEOUT_S
    while time.monotonic() < deadline and demo.poll() is None:
        shot = subprocess.run(["import", "-display", name, "-window", "root", screenshot],
                              env=_with_display(name, XAUTHORITY=authority), stdin=subprocess.DEVNULL,
                              capture_output=True, check=False)
        if shot.returncode == 0 and picture <= _colours(screenshot):
            return
        time.sleep(POLL_S)
    raise Failure("the welcome picture never showed on %s (demonstration %s)" %
                  (name, "running" if demo.poll() is None else "ended with %s" % demo.returncode))


def _with_display(name, **settings):
    environment = {key: value for key, value in os.environ.items() if key != isolated_network.INSIDE_MARK}
    environment.update(DISPLAY=name, **settings)
    return environment


def _left_after(work, temporary):
    """What the ended demonstration left: processes of its prefixes, and
    entries of its temporary folder."""
    deadline = time.monotonic() + GONE_TIMEOUT_S
    while True:
        left = [command for _, command in wine_prefix.processes_in(work)] + os.listdir(temporary)
        if not left or time.monotonic() > deadline:
            return left
        time.sleep(POLL_S)


def stop_demo_on(side, kind, signal_number):
    folder = side.folder("demo-" + kind)
    work = os.path.join(folder, "work")
    # Short: the folders that Wine's server makes in it hold its socket.
    temporary = tempfile.mkdtemp(prefix="plaxinow-demo-stop-")
    try:
        return _stop_demo_on(side, kind, signal_number, folder, work, temporary)
    finally:
        shutil.rmtree(temporary, ignore_errors=True)


def _stop_demo_on(side, kind, signal_number, folder, work, temporary):
    with _display_address() if kind == "tcp" else contextlib.nullcontext(), \
            persons_display(folder, kind == "tcp") as (name, authority), \
            open(os.path.join(folder, "demo.log"), "w+") as log:
        demo = subprocess.Popen([sys.executable, DEMO, side.build_dir, os.path.join(folder, "screenshots"),
                                 "--work", work], env=_with_display(name, XAUTHORITY=authority, TMPDIR=temporary),
                                stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)
        try:
            _wait_for_welcome_picture(side, name, authority, os.path.join(folder, "screen.png"), demo)
            demo.send_signal(signal_number)
            demo.wait(timeout=END_TIMEOUT_S)
        finally:
            if demo.poll() is None:
                demo.kill()
                demo.wait()
        log.seek(0)
        output = log.read()
    expect_equal("%s display: exit status" % kind, demo.returncode, -signal_number)
    if "Traceback" in output:
        raise Failure("%s display: the demonstration printed a traceback: %s" % (kind, output[-600:]))
    expect_equal("%s display: left behind" % kind, _left_after(work, temporary), [])
    return "%s on %s" % (signal.Signals(signal_number).name, name)


def check_demo_stops(side):
    return "; ".join(stop_demo_on(side, kind, signal_number) for kind, signal_number in CASES)


TESTS = [("demo on a local and a TCP display, stopped with SIGINT and SIGTERM: nothing left", check_demo_stops)]
