"""The PC's web browser, as on a PC that is already online: testbed's
opener.exe, installed on drive C: and registered as the shell's program for
web addresses ("http") and for launch documents (".pxi"), with an Internet
Explorer version that the launcher counts as usable. Whatever the shell opens
is recorded by opener.exe in the registry (opened_list.h) instead of being
shown, and Wine's own winebrowser, which the base prefix keeps from running
any Linux program, is never reached for these.
"""

import os
import shutil

import registry_file

BUILT_OPENER = os.path.join("testbed", "opener.exe")
INSTALL_FOLDER = ("Program Files", "PlaxiNow Testbed")
OPENER_PATH = "C:\\" + "\\".join(INSTALL_FOLDER) + "\\opener.exe"
OPENED_KEY = r"Software\PlaxiNow Testbed\Opened"
LAUNCH_DOCUMENT_CLASS = "Plaxium.LaunchDocument"
INTERNET_EXPLORER_VERSION = "103"


def _quoted_for_regedit(text):
    return text.replace("\\", "\\\\").replace('"', '\\"')


def registration():
    """The REGEDIT4 text that registers opener.exe and the browser version."""
    command = _quoted_for_regedit('"%s" "%%1"' % OPENER_PATH)
    return "\r\n".join([
        "REGEDIT4",
        "",
        r"[HKEY_CLASSES_ROOT\http\shell\open\command]",
        '@="%s"' % command,
        "",
        r"[HKEY_CLASSES_ROOT\.pxi]",
        '@="%s"' % LAUNCH_DOCUMENT_CLASS,
        "",
        r"[HKEY_CLASSES_ROOT\%s\shell\open\command]" % LAUNCH_DOCUMENT_CLASS,
        '@="%s"' % command,
        "",
        r"[HKEY_LOCAL_MACHINE\Software\Microsoft\Internet Explorer]",
        '"IVer"="%s"' % INTERNET_EXPLORER_VERSION,
        "",
    ])


def install(prefix, build_dir):
    """Copies opener.exe onto drive C: and registers it; the prefix's
    wineserver is stopped afterwards."""
    folder = prefix.drive_c(*INSTALL_FOLDER)
    os.makedirs(folder, exist_ok=True)
    shutil.copy2(os.path.join(build_dir, BUILT_OPENER), os.path.join(folder, "opener.exe"))
    try:
        prefix.import_registry(registration())
    finally:
        prefix.stop_server()


def opened(machine):
    """What the shell opened, in order: the texts opener.exe recorded, read
    from the machine hive of a prefix whose wineserver has stopped."""
    recorded = machine.values(OPENED_KEY)
    texts = []
    for number in sorted(recorded, key=lambda name: int(name) if name.isdigit() else 0):
        value_type, data = recorded[number]
        if value_type != registry_file.REG_SZ or not data.endswith(b"\0"):
            texts.append("%r" % (recorded[number],))
        else:
            texts.append(data[:-1].decode(registry_file.ANSI_CODE_PAGE))
    return texts
