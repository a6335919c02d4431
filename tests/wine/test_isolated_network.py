"""The harness's own network holds: no address outside the machine can be
reached, and the probe host's lookup does what each road's setting says."""

import errno
import socket

import isolated_network
import sample_media
from wine_side import Failure, expect_equal

PROBE_HOST = sample_media.PROBE_HOST
# An address of another machine, and one port of it that a test could try.
OUTSIDE_ADDRESS = ("192.0.2.1", 80)

# (setting, name looked up, expected address or None for a failed lookup)
CASES = [
    (isolated_network.UNKNOWN, PROBE_HOST, None),
    (isolated_network.UNKNOWN, "localhost", "127.0.0.1"),
    (isolated_network.InHosts(PROBE_HOST), PROBE_HOST, "127.0.0.1"),
    (isolated_network.InHosts(PROBE_HOST), "ftp.plaxium.com", None),
    (isolated_network.Slow(PROBE_HOST, answer_after_s=0.5), PROBE_HOST, "127.0.0.1"),
    (isolated_network.Slow(PROBE_HOST, answer_after_s=0.5), "ftp.plaxium.com", None),
]


def _address_of(name):
    try:
        return socket.gethostbyname(name)
    except OSError:
        return None


def check_isolated_network(side):
    try:
        socket.create_connection(OUTSIDE_ADDRESS, timeout=5).close()
    except OSError as error:
        expect_equal("connecting outside", errno.errorcode.get(error.errno, error.errno), "ENETUNREACH")
    else:
        raise Failure("%s:%d was reachable" % OUTSIDE_ADDRESS)
    for setting, name, address in CASES:
        with side.network.lookups(setting):
            expect_equal("%s under %s" % (name, type(setting).__name__), _address_of(name), address)
    return "no route out; %d lookups as set" % len(CASES)


TESTS = [("isolated network: no route out, lookups as each road sets them", check_isolated_network)]
