"""The network that the Wine side runs in.

The harness runs in a network namespace of its own, where only the loopback
interface exists, so that nothing a test starts can reach another machine,
and in a mount namespace of its own, where the files that steer name lookups
are the harness's: /etc/hosts is a file it rewrites for each road,
/etc/nsswitch.conf looks names up in the hosts file and then by DNS, and
/etc/resolv.conf sends DNS queries to the loopback address, where a road may
run a name server of its own (name_server.py).

Wine resolves WSAAsyncGetHostByName through the C library, so what a road
chooses here (a Lookups value) is what the launcher's probe finds:
UNKNOWN fails at once, as on a PC without a connection; InHosts succeeds at
once; Slow answers after a delay, or never; OnceConnected fails at once until
the PC has dialled a connection, and succeeds at once afterwards.
"""

import contextlib
import os
import shutil
import subprocess
import sys
import tempfile

import name_server

# Set in the environment of the program once it runs in its namespaces.
INSIDE_MARK = "PLAXINOW_ISOLATED_NETWORK"

LOCALHOST_ENTRIES = "127.0.0.1\tlocalhost\n::1\tlocalhost ip6-localhost ip6-loopback\n"
# Every query goes to the loopback address: answered by a road's name server,
# refused at once when none runs. A server that keeps silent holds the
# lookup for the whole timeout.
RESOLVER_SETTINGS = "nameserver %s\noptions timeout:30 attempts:1\n" % name_server.ADDRESS
HOSTS_SWITCH = "hosts:          files dns\n"


def enter(arguments):
    """Makes sure that this program runs in an isolated network. Outside one,
    runs the program again (this Python with the arguments, sys.argv as a rule)
    in new network and mount namespaces, with root rights mapped when it is
    not root, and does not return. Inside, returns the Network."""
    if os.environ.get(INSIDE_MARK) == "1":
        return Network()
    command = ["unshare", "--net", "--mount"]
    if os.geteuid() != 0:
        command.append("--map-root-user")
    sys.stdout.flush()
    sys.stderr.flush()
    os.execvpe("unshare", command + ["--", sys.executable] + arguments, dict(os.environ, **{INSIDE_MARK: "1"}))
    raise AssertionError("exec returned")


class NetworkError(Exception):
    pass


class Network:
    """The lookups of the namespace: made once per run, set for each road.
    Its folder is the temporary folder (TMPDIR) of the programs started
    after it is made: Wine's server keeps its socket in a folder there and
    leaves that folder behind when it ends, and the network's close removes
    it with the rest."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="plaxinow-network-")
        os.environ["TMPDIR"] = self.folder
        self._hosts = os.path.join(self.folder, "hosts")
        self._write_hosts(())
        self._stand_in("/etc/hosts", self._hosts, required=True)
        self._stand_in("/etc/resolv.conf", self._write("resolv.conf", RESOLVER_SETTINGS), required=False)
        self._stand_in("/etc/nsswitch.conf", self._write("nsswitch.conf", self._hosts_by_file_then_dns()),
                       required=False)
        self._run(["ip", "link", "set", "lo", "up"])

    def lookups(self, setting):
        """A context in which lookups behave as the setting says; afterwards
        they fail at once again."""
        return setting.applied(self)

    @contextlib.contextmanager
    def hosts(self, names=()):
        """A context in which the hosts file maps the names to loopback."""
        self._write_hosts(names)
        try:
            yield
        finally:
            self._write_hosts(())

    def close(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *unused):
        self.close()

    def _write_hosts(self, names):
        # Rewritten in place: the bind mount holds on to this very file.
        with open(self._hosts, "w", encoding="ascii") as hosts:
            hosts.write(LOCALHOST_ENTRIES + "".join("127.0.0.1\t%s\n" % name for name in names))

    def _write(self, name, text):
        path = os.path.join(self.folder, name)
        with open(path, "w", encoding="ascii") as settings:
            settings.write(text)
        return path

    @staticmethod
    def _hosts_by_file_then_dns():
        """The system's name service switch with its hosts line replaced."""
        try:
            with open("/etc/nsswitch.conf", encoding="utf-8") as switch:
                lines = switch.readlines()
        except FileNotFoundError:
            lines = []
        kept = "".join(line for line in lines if not line.lstrip().startswith("hosts:"))
        return kept + HOSTS_SWITCH

    def _stand_in(self, system_file, own_file, required):
        """Mounts own_file over system_file in this mount namespace. A missing
        system file that the C library can do without is left missing."""
        if not os.path.exists(system_file):
            if required:
                raise NetworkError("%s is missing: there is nothing to put the harness's own in place of" %
                                   system_file)
            return
        self._run(["mount", "--bind", own_file, system_file])

    @staticmethod
    def _run(command):
        completed = subprocess.run(command, stdin=subprocess.DEVNULL, capture_output=True, text=True, check=False)
        if completed.returncode != 0:
            raise NetworkError("%s failed: %s" % (" ".join(command), completed.stderr.strip()))


class _Unknown:
    """No hosts entry and no name server: the lookup fails at once."""

    def applied(self, network):
        return network.hosts()


UNKNOWN = _Unknown()


class InHosts:
    """A hosts entry maps the name to loopback: the lookup succeeds at once,
    without any traffic."""

    def __init__(self, name):
        self.name = name

    def applied(self, network):
        return network.hosts([self.name])


class Slow:
    """No hosts entry; the name server answers the name after a delay, or
    never (answer_after_s None). queried lists the names it was asked for."""

    def __init__(self, name, answer_after_s):
        self.name = name
        self.answer_after_s = answer_after_s
        self.queried = []

    @contextlib.contextmanager
    def applied(self, network):
        with network.hosts(), name_server.NameServer(self.name, self.answer_after_s, self.queried):
            yield


class OnceConnected:
    """No hosts entry; the name server answers the name at once, as unknown
    until the file exists and with the address afterwards (the stand-in
    dial-up library keeps the file while its connection is up). queried lists
    the names the server was asked for; answers has, for each query of the
    name in turn, whether it was answered with the address."""

    def __init__(self, name, connection_file):
        self.name = name
        self.connection_file = connection_file
        self.queried = []
        self.answers = []

    def _online(self):
        self.answers.append(os.path.exists(self.connection_file))
        return self.answers[-1]

    @contextlib.contextmanager
    def applied(self, network):
        with network.hosts(), name_server.NameServer(self.name, 0, self.queried, known=self._online):
            yield
