"""The PC's Dial-Up Networking and control panel, as testbed's stand-ins: the
RAS library rasapi32.dll in the system directory, loaded by Wine in place of
its own through a DLL override, with its phonebook and dial script in the
registry (testbed/common/phonebook_store.h); the control panel CONTROL.EXE
and its modem wizard modemwiz.exe in the Windows directory. What the
stand-ins did is read back from the registry once the prefix's wineserver
has stopped: the programs they ran as (testbed/common/run_log.h), the last
dial's parameters, the modems registered.
"""

import os
import shutil

import registry_file

BUILT_LIBRARY = os.path.join("testbed", "rasapi32.dll")
# Wine's system directory in a 32-bit prefix, where GetSystemDirectoryA points.
SYSTEM_FOLDER = ("windows", "system32")
WINDOWS_FOLDER = ("windows",)
WINDOWS_PROGRAMS = [(os.path.join("testbed", "CONTROL.exe"), "CONTROL.EXE"),
                    (os.path.join("testbed", "modemwiz.exe"), "modemwiz.exe")]
DIAL_UP_KEY = r"Software\PlaxiNow Testbed\Dial-Up"
PHONEBOOK_KEY = DIAL_UP_KEY + r"\Phonebook"
RUN_LOG_KEY = r"Software\PlaxiNow Testbed\Programs Run"
MODEM_CLASS_KEY = r"System\CurrentControlSet\Services\Class\Modem"
# Wine takes its own library unless told to load the one in the folder.
NATIVE_LIBRARY = "[HKEY_CURRENT_USER\\Software\\Wine\\DllOverrides]\n\"rasapi32\"=\"native\"\n"

# The connection states of RASCONNSTATE that a dial script names.
OPEN_PORT, PORT_OPENED, CONNECT_DEVICE, DEVICE_CONNECTED, AUTHENTICATE, AUTHENTICATED = 0, 1, 2, 3, 5, 14
CONNECTED = 0x2000
DISCONNECTED = 0x2001
# The states of a dial that connects, as a modem's reports them.
CONNECTING_DIAL = [OPEN_PORT, PORT_OPENED, CONNECT_DEVICE, DEVICE_CONNECTED, AUTHENTICATE, AUTHENTICATED, CONNECTED]


def install(prefix, build_dir):
    """Copies the stand-ins into the prefix (its wineserver down or up); the
    registry section NATIVE_LIBRARY must be imported too."""
    shutil.copy2(os.path.join(build_dir, BUILT_LIBRARY), prefix.drive_c(*SYSTEM_FOLDER, "rasapi32.dll"))
    for built, name in WINDOWS_PROGRAMS:
        shutil.copy2(os.path.join(build_dir, built), prefix.drive_c(*WINDOWS_FOLDER, name))


def _quoted(text):
    return '"%s"' % text.replace("\\", "\\\\").replace('"', '\\"')


def dial_settings(states, step_ms, connection_file):
    """A REGEDIT4 section: each dial reports the states (numbers, or (state,
    error) pairs), step_ms apart, and keeps connection_file (a Windows path)
    while it is connected."""
    script = " ".join("%d:%d" % state if isinstance(state, tuple) else "%d" % state for state in states)
    return "[HKEY_LOCAL_MACHINE\\%s]\n\"Dial Script\"=%s\n\"Step ms\"=dword:%08x\n\"Connection File\"=%s\n" % (
        DIAL_UP_KEY, _quoted(script), step_ms, _quoted(connection_file))


def phonebook_entry(entry, user_name):
    """A REGEDIT4 section: the phonebook holds the entry with its user name
    and no stored password."""
    return "[HKEY_LOCAL_MACHINE\\%s\\%s]\n\"User Name\"=%s\n" % (PHONEBOOK_KEY, entry, _quoted(user_name))


def _text(hive, key, name):
    value = hive.value(key, name)
    if value is None or value[0] != registry_file.REG_SZ:
        return None if value is None else repr(value)
    return value[1].rstrip(b"\0").decode(registry_file.ANSI_CODE_PAGE)


def programs_run(machine):
    """The command lines the stand-in programs recorded, in order."""
    recorded = machine.values(RUN_LOG_KEY)
    return [_text(machine, RUN_LOG_KEY, name) for name in sorted(recorded, key=lambda name: int(name))]


def last_dial(machine):
    """(entry, user name, password) of the last dial, or None."""
    if _text(machine, DIAL_UP_KEY, "Dialled Entry") is None:
        return None
    return tuple(_text(machine, DIAL_UP_KEY, name) for name in ("Dialled Entry", "Dialled User Name",
                                                                  "Dialled Password"))


def phonebook(machine):
    """{entry name (lower case): stored user name}."""
    return {entry: _text(machine, PHONEBOOK_KEY + "\\" + entry, "User Name")
            for entry in machine.subkeys(PHONEBOOK_KEY)}


def modems(machine):
    """{subkey name (lower case): (model, reset command)} of the modem class
    key."""
    return {number: (_text(machine, MODEM_CLASS_KEY + "\\" + number, "Model"),
                     _text(machine, MODEM_CLASS_KEY + "\\" + number, "Reset"))
            for number in machine.subkeys(MODEM_CLASS_KEY)}
