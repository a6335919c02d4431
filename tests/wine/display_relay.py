"""A display reached over TCP (DISPLAY=host:N, as ssh -X sets it), brought
into the isolated network, where only the loopback interface exists.

Outside the namespaces, before isolated_network.enter, relay_outside starts
this module as a program of its own: it listens on the socket X<N> of a
temporary folder of its own and carries each connection made there to the
display's TCP port, and it ends, removing the folder, when the program that
started it has ended (the pipe on its standard input closes). The display's
cookie goes into an authority file of the folder as an entry for display N
at any address. Inside, display.Display puts the folder in place of
/tmp/.X11-unix in its mount namespace and draws on ":N".

Usage (started by relay_outside): display_relay.py FOLDER HOST PORT NUMBER
"""

import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading

import display

AUTHORITY_FILE = "Xauthority"
READY = "ready"
# xauth's numeric entries: family, then four fields of a length and its bytes
# (address, display number, name and data of the cookie); a family that
# matches any address.
ANY_ADDRESS_FAMILY = "ffff"
CHUNK_BYTES = 65536


class RelayError(Exception):
    pass


def relay_outside(name):
    """The environment under which this program, once in its namespaces,
    reaches the display name: empty for a display that is not over TCP or
    does not answer (a local one is reached through its socket file)."""
    address = display.tcp_address(name)
    if address is None or not display.reachable(name):
        return {}
    host, number = address
    folder = tempfile.mkdtemp(prefix="plaxinow-display-")
    read_end, write_end = os.pipe()
    relay = subprocess.Popen([sys.executable, os.path.abspath(__file__), folder, host, str(display.X_PORT + number),
                              str(number)], stdin=read_end, stdout=subprocess.PIPE, text=True,
                             start_new_session=True)
    os.close(read_end)
    # Kept open through the exec into the namespaces: the relay ends with it.
    os.set_inheritable(write_end, True)
    if relay.stdout.readline().strip() != READY:
        shutil.rmtree(folder, ignore_errors=True)
        raise RelayError("the relay of display %s did not start" % name)
    relay.stdout.close()
    environment = {"DISPLAY": ":%d" % number, display.RELAYED_FOLDER: folder}
    authority = os.path.join(folder, AUTHORITY_FILE)
    if _copy_cookie(name, number, authority):
        environment["XAUTHORITY"] = authority
    return environment


def _copy_cookie(name, number, authority):
    """Writes the cookie that xauth finds for the display name into the
    authority file, as an entry for display number at any address; False
    when xauth finds none."""
    found = subprocess.run(["xauth", "nlist", name], stdin=subprocess.DEVNULL, capture_output=True, text=True,
                           check=False)
    entries = [line.split() for line in found.stdout.splitlines() if len(line.split()) == 9]
    if found.returncode != 0 or not entries:
        return False
    digits = str(number).encode("ascii").hex()
    _, _, _, _, _, name_length, cookie_name, data_length, data = entries[0]
    entry = " ".join([ANY_ADDRESS_FAMILY, "0000", "", "%04x" % (len(digits) // 2), digits, name_length, cookie_name,
                      data_length, data])
    subprocess.run(["xauth", "-f", authority, "nmerge", "-"], input=entry + "\n", capture_output=True, text=True,
                   check=True)
    return True


def _carry(source, target):
    """Copies what arrives on source to target until either side closes."""
    try:
        while True:
            chunk = source.recv(CHUNK_BYTES)
            if not chunk:
                break
            target.sendall(chunk)
    except OSError:
        pass
    for connection in (source, target):
        try:
            connection.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass


def _serve(listener, host, port):
    while True:
        client, _ = listener.accept()
        try:
            server = socket.create_connection((host, port))
        except OSError:
            client.close()
            continue
        for source, target in ((client, server), (server, client)):
            threading.Thread(target=_carry, args=(source, target), daemon=True).start()


def main(arguments):
    if len(arguments) != 4:
        sys.exit(__doc__.strip())
    folder, host, port, number = arguments
    signal.signal(signal.SIGTERM, lambda *unused: sys.exit(0))
    try:
        listener = socket.socket(socket.AF_UNIX)
        listener.bind(os.path.join(folder, "X%s" % number))
        listener.listen()
        threading.Thread(target=_serve, args=(listener, host, int(port)), daemon=True).start()
        print(READY, flush=True)
        sys.stdout.close()
        while sys.stdin.buffer.read(CHUNK_BYTES):
            pass
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
