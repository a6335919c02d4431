"""A 32-bit Wine prefix set to Windows 95, in which the launcher runs.

A base prefix is made once (its first start takes seconds; see
base_prefixes.py) and every road's prefix is laid over it
(prefix_layers.py), so that every road starts from the same fresh PC. A
road's prefix keeps its wineserver running between the steps of the road and
stops it at the end, which is when the server writes the registry files that
the checks read back.
"""

import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

import registry_file

# The Windows version a prefix claims, by Wine's name for it: "win95" makes
# GetVersion report 4.0 on the Windows 95 platform; "win31" 3.10 (Win32s),
# "win98" 4.10, "nt40" 4.0 on NT, "winxp" 5.1 and "win10" 6.2 (what Windows
# 10 reports to a program that does not declare that it knows it). Wine
# takes a name it does not know for its default version.
WINDOWS_95 = "win95"
WINDOWS_VERSION_SETTING = r"""[HKEY_CURRENT_USER\Software\Wine]
"Version"="{version}"
"""

# The registry of a new prefix, besides what wineboot writes: Windows 95 (so
# that GetVersion reports 4.0 on the Windows 95 platform), drive D: as a
# CD-ROM drive, one virtual desktop in which Wine draws the window frames as
# Windows does, the colours of the Windows 95 standard scheme, and empty
# lists of the Linux browsers and mail programs that Wine's winebrowser may
# start, so that whatever reaches it starts nothing outside the test.
PREFIX_SETTINGS = "REGEDIT4\n\n" + WINDOWS_VERSION_SETTING + r"""
[HKEY_CURRENT_USER\Software\Wine\WineBrowser]
"Browsers"=""
"Mailers"=""

[HKEY_LOCAL_MACHINE\Software\Wine\Drives]
"d:"="cdrom"

[HKEY_CURRENT_USER\Software\Wine\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]
"Default"="{desktop}"

[HKEY_CURRENT_USER\Control Panel\Colors]
"ActiveBorder"="192 192 192"
"ActiveTitle"="0 0 128"
"AppWorkSpace"="128 128 128"
"Background"="0 128 128"
"ButtonAlternateFace"="192 192 192"
"ButtonDkShadow"="0 0 0"
"ButtonFace"="192 192 192"
"ButtonHilight"="255 255 255"
"ButtonLight"="192 192 192"
"ButtonShadow"="128 128 128"
"ButtonText"="0 0 0"
"GradientActiveTitle"="0 0 128"
"GradientInactiveTitle"="128 128 128"
"GrayText"="128 128 128"
"Hilight"="0 0 128"
"HilightText"="255 255 255"
"InactiveBorder"="192 192 192"
"InactiveTitle"="128 128 128"
"InactiveTitleText"="192 192 192"
"Menu"="192 192 192"
"MenuText"="0 0 0"
"Scrollbar"="192 192 192"
"TitleText"="255 255 255"
"Window"="255 255 255"
"WindowFrame"="0 0 0"
"WindowText"="0 0 0"
"""

# Wine's own fonts, from Debian's fonts-wine, that Windows 95 keeps in its
# fonts folder: the symbol font in which Windows draws the glyphs of the
# caption buttons (the close box's cross is its letter "r"), and the bitmap
# fonts "System" (the bold font of dialogs that name no other) and "MS Sans
# Serif" (the dialogs' and message boxes' font), in the sizes for 96 dots per
# inch. Debian's Wine never reads the folder where fonts-wine puts them, and
# fontconfig knows no font of those names, so without copies in the prefix's
# fonts folder the close box shows a plain "r" and the dialogs' texts come in
# whatever font fontconfig offers in their place, of other widths.
WINE_FONTS_FOLDER = "/usr/share/wine/fonts"
WINDOWS_FONTS = ("marlett.ttf", "vgasys.fon", "sserife.fon")

DESKTOP_SIZE = "800x600"
BOOT_TIMEOUT_S = 300
STEP_TIMEOUT_S = 120
PROGRAMS_POLL_S = 0.2
# Wine shows a Windows process as a Linux process whose command line is the
# Windows one; Wine's own programs run from the Windows directory.
WINDOWS_PROGRAM = re.compile(r"^[A-Za-z]:\\")
WINE_OWN_PROGRAM = re.compile(r"^c:\\windows\\", re.IGNORECASE)


class WineError(Exception):
    pass


class Prefix:
    """One Wine prefix and the programs run in it."""

    def __init__(self, path, display):
        self.path = os.path.abspath(path)
        self.display = display

    def environment(self):
        environment = dict(os.environ)
        environment.update({
            "WINEPREFIX": self.path,
            "WINEARCH": "win32",
            "WINEDEBUG": "-all",
            # No offer to install the .NET and HTML engines into a new prefix.
            "WINEDLLOVERRIDES": "mscoree,mshtml=",
            "DISPLAY": self.display,
        })
        return environment

    def drive_c(self, *parts):
        return os.path.join(self.path, "drive_c", *parts)

    def run(self, arguments, cwd=None, timeout=STEP_TIMEOUT_S):
        """Runs a command in the prefix to its end; returns (exit code, output).

        The output goes through a file, not a pipe: the wineserver and the
        background programs that a first command starts in a prefix inherit
        it and keep it open long after the command has ended."""
        with tempfile.TemporaryFile() as output:
            completed = subprocess.run(arguments, cwd=cwd, env=self.environment(), stdin=subprocess.DEVNULL,
                                       stdout=output, stderr=subprocess.STDOUT, timeout=timeout, check=False)
            output.seek(0)
            return completed.returncode, output.read().decode("utf-8", errors="replace")

    def start(self, arguments, cwd=None, output=None):
        """Starts a Windows program without waiting for it."""
        return subprocess.Popen(["wine"] + arguments, cwd=cwd, env=self.environment(), stdin=subprocess.DEVNULL,
                                stdout=output or subprocess.DEVNULL, stderr=subprocess.STDOUT)

    def wine(self, arguments, cwd=None, timeout=STEP_TIMEOUT_S):
        return self.run(["wine"] + arguments, cwd=cwd, timeout=timeout)

    def running_programs(self):
        """The command lines of the Windows programs running in the prefix
        now, other than Wine's own."""
        return [command for _, command in self.running_processes()]

    def running_processes(self):
        """The programs of running_programs as (Linux process id, command
        line)."""
        return [(process, command) for process, command in _processes_of_prefixes(lambda path: path == self.path)
                if WINDOWS_PROGRAM.match(command) and not WINE_OWN_PROGRAM.match(command)]

    def wait_for_programs(self, timeout_s):
        """Waits until no program of running_programs is left, and a moment
        more, so that one that was just being started is seen too. Returns
        those still running at the time-out (empty when all ended)."""
        deadline = time.monotonic() + timeout_s
        quiet_polls = 0
        while quiet_polls < 2:
            running = self.running_programs()
            if running and time.monotonic() >= deadline:
                return running
            quiet_polls = 0 if running else quiet_polls + 1
            time.sleep(PROGRAMS_POLL_S)
        return []

    def start_server(self):
        """Keeps the wineserver up until stop_server, so that the steps of a
        road do not each pay for starting it."""
        self._checked(self.run(["wineserver", "--persistent"]), "wineserver --persistent")

    def stop_server(self):
        """Ends every program of the prefix and the wineserver, which writes
        the registry files on its way out."""
        self.run(["wineserver", "--kill"])
        self.run(["wineserver", "--wait"])

    def map_cdrom(self, folder):
        """Puts the folder in drive D: (the base prefix makes D: a CD-ROM
        drive). Must happen while the wineserver is down."""
        link = os.path.join(self.path, "dosdevices", "d:")
        if os.path.lexists(link):
            os.remove(link)
        os.symlink(os.path.abspath(folder), link)

    def import_registry(self, text):
        """Adds the keys and values of a REGEDIT4 text."""
        settings = os.path.join(self.path, "import.reg")
        with open(settings, "w", encoding="ascii", newline="\r\n") as registry:
            registry.write(text)
        try:
            self._checked(self.wine(["regedit", "/S", self.windows_path(settings)]), "regedit")
        finally:
            os.remove(settings)

    def windows_path(self, unix_path):
        """The path by which Windows programs in the prefix reach a Linux file."""
        return "Z:" + os.path.abspath(unix_path).replace("/", "\\")

    def machine_registry(self):
        return registry_file.Hive(os.path.join(self.path, "system.reg"))

    def user_registry(self):
        return registry_file.Hive(os.path.join(self.path, "user.reg"))

    @staticmethod
    def _checked(result, what):
        code, output = result
        if code != 0:
            raise WineError("%s failed with %d: %s" % (what, code, output.strip()[-400:]))
        return output


def run_command(command):
    """Runs one of the harness's own Linux commands (mount, umount) to its end;
    raises WineError with what it said when it fails."""
    completed = subprocess.run(command, stdin=subprocess.DEVNULL, capture_output=True, text=True, check=False)
    if completed.returncode != 0:
        raise WineError("%s failed: %s" % (" ".join(command), completed.stderr.strip()))


def _processes_of_prefixes(chosen):
    """(Linux process id, first word of the command line) of every process
    that Wine runs for a prefix whose path chosen(path) accepts."""
    processes = []
    for process in os.listdir("/proc"):
        if not process.isdigit():
            continue
        try:
            with open(os.path.join("/proc", process, "environ"), "rb") as environ:
                settings = environ.read().split(b"\0")
            paths = [setting[len(b"WINEPREFIX="):].decode("utf-8", errors="replace") for setting in settings
                     if setting.startswith(b"WINEPREFIX=")]
            if not paths or not chosen(paths[0]):
                continue
            with open(os.path.join("/proc", process, "cmdline"), "rb") as cmdline:
                command = cmdline.read().split(b"\0")[0].decode("utf-8", errors="replace")
        except OSError:
            continue
        processes.append((int(process), command))
    return processes


def processes_in(folder):
    """(Linux process id, command) of every process, Wine's own among them,
    of the prefixes in the folder."""
    return _processes_of_prefixes(lambda path: path.startswith(os.path.join(folder, "")))


def end_processes_in(folder):
    """Ends every process of the prefixes in the folder: what a run that was
    itself ended at once (killed, say) left running there."""
    for process, _ in processes_in(folder):
        try:
            os.kill(process, signal.SIGKILL)
        except ProcessLookupError:
            pass


def make_base_prefix(path, display):
    """A new prefix with the settings above, its wineserver stopped."""
    if os.path.exists(path):
        shutil.rmtree(path)
    prefix = Prefix(path, display)
    try:
        prefix._checked(prefix.run(["wineboot", "--init"], timeout=BOOT_TIMEOUT_S), "wineboot --init")
        prefix.import_registry(PREFIX_SETTINGS.format(version=WINDOWS_95, desktop=DESKTOP_SIZE))
        for font in WINDOWS_FONTS:
            install_font(prefix, os.path.join(WINE_FONTS_FOLDER, font))
    finally:
        prefix.stop_server()
    return prefix


def install_font(prefix, font_file):
    """Copies a font file into the prefix's fonts folder, which Wine reads
    when a program starts."""
    if not os.path.isfile(font_file):
        raise WineError("%s is missing (Debian's fonts-wine package installs it)" % font_file)
    shutil.copy(font_file, prefix.drive_c("windows", "Fonts"))
