"""PlaxiNow.exe under Wine along the roads of a first start, checked by what
the user saw and by what the registry holds after the launcher has ended."""

import contextlib
import os
import subprocess
import time

import browser_standin
import cd_drive
import dial_up_standin
import isolated_network
import registry_file
import sample_media
import ui_driver
import windows_logon
import wine_prefix
from registry_file import REG_BINARY, REG_DWORD, REG_SZ
from wine_side import Failure, expect_equal

LAUNCHER_KEY = r"Software\Orvex\Plaxium\Main\PlaxiNow"
PRODUCT_KEY = r"Software\Orvex\Plaxium\Main"
EXPLORER_POLICY_KEY = r"Software\Microsoft\Windows\CurrentVersion\Policies\Explorer"
INTERNET_SETTINGS_KEY = r"Software\Microsoft\Windows\CurrentVersion\Internet Settings"
SETUP_RECORD_KEY = r"Software\PlaxiNow Testbed\Setup"
LAUNCHER_END_TIMEOUT_S = 60
# A second start of the launcher while one runs: how long after the first,
# and how long it may take to end by itself.
SECOND_START_DELAY_S = 0.3
SECOND_START_END_TIMEOUT_S = 30
# What the launcher started last (the program the shell opens) may still be
# recording when the launcher ends.
STARTED_PROGRAMS_END_TIMEOUT_S = 30
PROBE_HOST = sample_media.PROBE_HOST
SERVICE_ADDRESS = sample_media.SERVICE_ADDRESS

# Captions and texts of what the user meets.
WELCOME_CAPTION = "Connect to Plaxium"
SIGN_UP_CAPTION = "Sign up for an Internet Service Account"
STAGE_CAPTION = "Plaxium Installation"
STAGE_0_OPENING = "Welcome to Plaxium, the place for fast multiplayer games over the Internet."
CD_PROMPT_CAPTION = "Plaxium Install"
DEFAULT_CD_PHRASE = "Please Insert The Plaxium Install CD."
PROBE_CAPTION = "Plaxium Internet Connection Test"
PROBE_TEXT = "Looking for an Internet connection..."
SETUP_CAPTION = "Plaxium Setup"
SIGN_UP_CAPTION = "Sign up for an Internet Service Account"
DRIVERS_CAPTION = "Install Internet Software Drivers"
DRIVERS_OPENING = "Plaxium has detected that your computer does not have the software drivers installed"
INSTALLING_DRIVERS_TEXT = "Installing Internet Drivers"
INSTALL_STATUS = 1006
RESTART_TEXT = "Your system will now reboot.  Exit all programs and then click 'OK'."
STAGE_1_CAPTION = "Check for Installed Modem"
STAGE_1_OPENING = "We have successfully installed the drivers required to make a connection to the Internet."
MODEM_CAPTION = "Install Modem"
MODEM_OPENING = "To play games over Plaxium, you need to have a modem installed."
MODEM_WIZARD_CAPTION = "Install New Modem"
# The launcher looks for the modem wizard's window every 100 ms and waits for
# the process that shows it; a wizard closed before it has looked is not
# waited for, and the launcher goes on only after its 30 s search. A person
# reads the wizard for longer than that before clicking.
WIZARD_READING_S = 1
CONNECT_CAPTION = "Select Internet Service Connection"
SERVICE_LIST, USER_NAME, PASSWORD, DIAL_STATUS = 1024, 1000, 1001, 1012
MESSAGE_TEXT = 65535
OK = "1"
CANCEL = "2"

# What the PC holds before the launcher starts, as REGEDIT4 sections.
WELCOME_CHOICE_KEPT = "[HKEY_LOCAL_MACHINE\\%s]\n\"ZORT\"=\"1\"\n" % LAUNCHER_KEY
RESUME_VALUE = "PLaxiNow"

# The provider's entry that the account set-up program creates, and the dial.
PROVIDER_ENTRY = "PSINet Interramp"
ACCOUNT_USER_NAME = "plaxium.player"
ACCOUNT_PASSWORD = "s3cret"
DIAL_STEP_MS = 700
# The dial takes DIAL_STEP_MS for each state.
DIAL_TIMEOUT_S = 30
SLOW_STEPS_TIMEOUT_S = 90
# The texts the connection dialog shows for dial_up_standin.CONNECTING_DIAL, in order.
DIAL_TEXTS = ["Establishing Connection...", "Initializing Modem...", "Modem initialized.",
              "Connecting to %s..." % PROVIDER_ENTRY, "Sending %s Login..." % PROVIDER_ENTRY, "Login Accepted.",
              "Connected to %s." % PROVIDER_ENTRY]
SERVICE_INSTALLED = "[HKEY_LOCAL_MACHINE\\%s]\n\"Current Version\"=\"1.0\"\n" % PRODUCT_KEY


def text(characters):
    """A REG_SZ value as Windows 95 stores it: with its terminator."""
    return (REG_SZ, characters.encode(registry_file.ANSI_CODE_PAGE) + b"\0")


AUTORUN_POLICY_RESTORED = {"NoDriveTypeAutoRun": (REG_BINARY, b"\x95\0\0\0")}
AUTODIAL_OFF = {"EnableAutoDial": (REG_BINARY, b"\0\0\0\0")}


# Where a road starts the launcher: as Windows 95's AutoPlay does when the CD
# is inserted (the program that the CD's AUTORUN.INF names, from the root of
# D:, beside the CD's PLAXINOW.INI), or from its folder on the hard disk, with
# no configuration file beside it.
AUTOPLAY = "AutoPlay"
HARD_DISK = r"C:\PlaxiNow"


class Road:
    """One road's PC: a fresh prefix set to the Windows version (Wine's name
    for it), drive D: (the Linux folder `drive`) holding the sample CD or
    empty, where the launcher starts from (AUTOPLAY or HARD_DISK), the
    registry presets and what the probe host's lookup does."""

    def __init__(self, side, name, cd_in_drive, start=AUTOPLAY, presets=(), lookups=isolated_network.UNKNOWN,
                 version=wine_prefix.WINDOWS_95):
        self.side = side
        self.name = name if version == wine_prefix.WINDOWS_95 else "%s-%s" % (name, version)
        self.prefix = side.new_prefix(self.name, version)
        self.drive = os.path.join(side.work_dir, self.name, "drive-d")
        if cd_in_drive:
            side.insert_cd(self.drive)
        else:
            sample_media.stage_empty_drive(self.drive)
        self.prefix.map_cdrom(self.drive)
        if start == AUTOPLAY:
            self.command, self.folder = cd_drive.autoplay_command(self.drive), self.drive
        else:
            self.command, self.folder = HARD_DISK + r"\PlaxiNow.exe", self.prefix.drive_c("PlaxiNow")
            sample_media.place_launcher(side.build_dir, self.folder)
        self.presets = presets
        self.lookups = lookups
        self.launcher = None
        self._network = contextlib.ExitStack()

    def __enter__(self):
        self.prefix.start_server()
        if self.presets:
            self.prefix.import_registry("REGEDIT4\n\n" + "\n".join(self.presets))
        self._network.enter_context(self.side.network.lookups(self.lookups))
        self.launcher = self.start_launcher()
        return self

    def start_launcher(self):
        return self.prefix.start([self.command], cwd=self.folder)

    def play(self, caption, actions, window_class=ui_driver.DIALOG_CLASS, timeout_s=ui_driver.DEFAULT_TIMEOUT_S):
        return ui_driver.play(self.prefix, self.side.build_dir, caption, actions, window_class, timeout_s)

    def read_text(self, caption, control):
        return ui_driver.read_text(self.prefix, self.side.build_dir, caption, control)

    def wait_for_launcher_end(self):
        """Waits for the launcher and then for the programs it started."""
        try:
            self.launcher.wait(timeout=LAUNCHER_END_TIMEOUT_S)
        except subprocess.TimeoutExpired:
            raise Failure("the launcher was still running %d s later" % LAUNCHER_END_TIMEOUT_S) from None
        running = self.prefix.wait_for_programs(STARTED_PROGRAMS_END_TIMEOUT_S)
        if running:
            raise Failure("still running %d s after the launcher ended: %s" %
                          (STARTED_PROGRAMS_END_TIMEOUT_S, ", ".join(running)))

    def __exit__(self, failure_type, *unused):
        if failure_type is not None:
            # What was on the screen when the road failed, kept with its
            # folder.
            self.side.display.screenshot(os.path.join(self.side.work_dir, self.name, "screen-at-failure.png"))
        self.prefix.stop_server()
        self._network.close()
        if self.launcher is not None:
            if self.launcher.poll() is None:
                self.launcher.kill()
            self.launcher.wait()

    def passed(self):
        self.side.discard(self.name)

    def expect_cd_unchanged(self):
        """Every file of D: as the image holds it, and no other."""
        read_back = os.path.join(self.side.work_dir, self.name, "image-files")
        changes = cd_drive.differences(self.drive, self.side.sample_image(), read_back)
        if changes:
            raise Failure("the CD in D: is not the image: %s" % "; ".join(changes))


def expect_values(hive, key, expected):
    """Every value named in expected holds (type, bytes), or is missing where
    expected says None; one failure lists every difference."""
    differences = ["%s: got %r, expected %r" % (name, hive.value(key, name), wanted)
                   for name, wanted in expected.items() if hive.value(key, name) != wanted]
    if differences:
        raise Failure("%s: %s" % (key, "; ".join(differences)))


def expect_opened(road, expected):
    """What the shell opened, letter case ignored (Windows paths)."""
    opened = browser_standin.opened(road.prefix.machine_registry())
    expect_equal("opened by the shell", [target.lower() for target in opened],
                 [target.lower() for target in expected])
    return opened


def setup_command_line(machine):
    recorded = machine.value(SETUP_RECORD_KEY, "Command Line")
    return None if recorded is None else recorded[1].rstrip(b"\0").decode(registry_file.ANSI_CODE_PAGE)


def road_cd_welcome_continue(side, version=wine_prefix.WINDOWS_95):
    """Started by AutoPlay from the CD, whose PLAXINOW.INI is valid, no
    connection: the welcome dialog, box ticked, Continue; the stage
    greeting, OK; the probe fails, the evaluation program reports no dial-up
    drivers, and Cancel in the sign-up offer ends the installation with
    nothing more written."""
    road = Road(side, "road-welcome", cd_in_drive=True, version=version)
    with road:
        road.play(WELCOME_CAPTION, ["check", "1000", "click", OK, "wait-gone"])
        road.play(STAGE_CAPTION, ["click", OK])
        road.play(SIGN_UP_CAPTION, ["click", CANCEL, "wait-gone"])
        road.wait_for_launcher_end()
    machine = road.prefix.machine_registry()
    expect_values(machine, LAUNCHER_KEY, {"ZORT": text("1"), "NARF": None})
    expect_equal("programs run", dial_up_standin.programs_run(machine), [r"D:\plaxium\pxnetsue.exe -e"])
    user = road.prefix.user_registry()
    expect_values(user, EXPLORER_POLICY_KEY, AUTORUN_POLICY_RESTORED)
    expect_values(user, INTERNET_SETTINGS_KEY, AUTODIAL_OFF)
    road.passed()
    return "sign-up offer cancelled; ZORT = 31 00, NoDriveTypeAutoRun = 95 00 00 00, EnableAutoDial = 00 00 00 00"


def road_no_cd_cancel(side, version=wine_prefix.WINDOWS_95):
    """No CD anywhere: the CD prompt, Cancel; the launcher ends having written
    nothing."""
    road = Road(side, "road-no-cd", cd_in_drive=False, start=HARD_DISK, version=version)
    with road:
        expect_equal("prompt text", road.read_text(CD_PROMPT_CAPTION, MESSAGE_TEXT), DEFAULT_CD_PHRASE)
        road.play(CD_PROMPT_CAPTION, ["click", CANCEL, "wait-gone"])
        road.wait_for_launcher_end()
    if road.prefix.machine_registry().has_key(LAUNCHER_KEY):
        raise Failure("the launcher key was created")
    expect_values(road.prefix.user_registry(), EXPLORER_POLICY_KEY, {"NoDriveTypeAutoRun": None})
    road.passed()
    return "prompted, cancelled, nothing written"


def road_connected_first_run(side):
    """A PC that is already online, the service not installed and network
    component 16 missing: the stage greeting, OK; the lookup succeeds; the
    evaluation program installs component 16 and the launcher asks for its CD
    once, OK; the setup program's window comes and goes; the shell opens the
    configured web address and the launcher records stage 3."""
    road = Road(side, "road-connected", cd_in_drive=True,
                presets=[WELCOME_CHOICE_KEPT, sample_media.evaluation_components(13)],
                lookups=isolated_network.InHosts(PROBE_HOST))
    with road:
        greeting = road.read_text(STAGE_CAPTION, MESSAGE_TEXT)
        if not greeting.startswith(STAGE_0_OPENING):
            raise Failure("stage greeting: %r" % greeting)
        road.play(STAGE_CAPTION, ["click", OK])
        expect_equal("CD prompt after -i 16", road.read_text(CD_PROMPT_CAPTION, MESSAGE_TEXT), DEFAULT_CD_PHRASE)
        road.play(CD_PROMPT_CAPTION, ["click", OK])
        road.play(SETUP_CAPTION, ["wait", "wait-gone"], window_class=None)
        road.wait_for_launcher_end()
    machine = road.prefix.machine_registry()
    expect_values(machine, LAUNCHER_KEY, {"NARF": text("3"), "TROZ": text(""), "POIT": text(""), "ZORT": text(""),
                                          "InstallSuccessful": text("1")})
    expect_values(machine, PRODUCT_KEY, {"Current Version": text("1.0")})
    expect_values(machine, sample_media.COMPONENTS_KEY, {"Components": (REG_DWORD, (29).to_bytes(4, "little"))})
    command_line = setup_command_line(machine)
    expect_equal("setup command line", (command_line or "").lower(), r"d:\plaxium\setup.exe  plaxinow")
    user = road.prefix.user_registry()
    expect_values(user, EXPLORER_POLICY_KEY, AUTORUN_POLICY_RESTORED)
    expect_values(user, INTERNET_SETTINGS_KEY, AUTODIAL_OFF)
    opened = expect_opened(road, [SERVICE_ADDRESS])
    road.passed()
    return "setup ran as %r, the shell opened %s, NARF = 33 00" % (command_line, opened[0])


def road_connected_started_twice(side):
    """The online first run, with the launcher started a second time 0.3 s
    after the first, as a double-click does: the second start ends by itself,
    with exit code 0, while the first waits at its stage greeting; the first
    goes on alone: the evaluation program runs once for "-e" and once for
    "-i 16" (the setup program follows only an evaluation), the shell opens
    the web address once and the launcher records stage 3."""
    road = Road(side, "road-started-twice", cd_in_drive=True,
                presets=[WELCOME_CHOICE_KEPT, sample_media.evaluation_components(13)],
                lookups=isolated_network.InHosts(PROBE_HOST))
    with road:
        time.sleep(SECOND_START_DELAY_S)
        second = road.start_launcher()
        try:
            second_code = second.wait(timeout=SECOND_START_END_TIMEOUT_S)
        except subprocess.TimeoutExpired:
            second.kill()
            second.wait()
            raise Failure("the second start was still running %d s later" % SECOND_START_END_TIMEOUT_S) from None
        expect_equal("the second start's exit code", second_code, 0)
        road.play(STAGE_CAPTION, ["click", OK])
        road.play(CD_PROMPT_CAPTION, ["click", OK])
        road.play(SETUP_CAPTION, ["wait", "wait-gone"], window_class=None)
        road.wait_for_launcher_end()
    machine = road.prefix.machine_registry()
    expect_equal("programs run", dial_up_standin.programs_run(machine),
                 [r"D:\plaxium\pxnetsue.exe -e", r"D:\plaxium\pxnetsue.exe -i 16"])
    expect_values(machine, LAUNCHER_KEY, {"NARF": text("3"), "InstallSuccessful": text("1")})
    expect_equal("setup command line", (setup_command_line(machine) or "").lower(), r"d:\plaxium\setup.exe  plaxinow")
    expect_values(road.prefix.user_registry(), EXPLORER_POLICY_KEY, AUTORUN_POLICY_RESTORED)
    opened = expect_opened(road, [SERVICE_ADDRESS])
    road.passed()
    return "the second start ended with 0 at the greeting; one evaluation and setup, the shell opened %s once" % (
        opened[0])


def road_installed_account_document(side):
    """Online, the service installed, the launcher started from its folder on
    the hard disk with no configuration file beside it: the stage greeting,
    OK; the shell opens the account document of the CD in D: through its
    association and the launcher records stage 0."""
    road = Road(side, "road-installed", cd_in_drive=True, start=HARD_DISK,
                presets=[SERVICE_INSTALLED, sample_media.evaluation_components(29)],
                lookups=isolated_network.InHosts(PROBE_HOST))
    with road:
        road.play(STAGE_CAPTION, ["click", OK])
        road.wait_for_launcher_end()
    machine = road.prefix.machine_registry()
    expect_values(machine, LAUNCHER_KEY, {"NARF": text("0"), "TROZ": text(""), "POIT": text(""), "ZORT": None,
                                          "InstallSuccessful": None})
    if machine.has_key(SETUP_RECORD_KEY):
        raise Failure("the setup program ran as %r" % setup_command_line(machine))
    opened = expect_opened(road, [r"D:\plaxium\NewAccnt.pxi"])
    road.passed()
    return "the shell opened %s, NARF = 30 00" % opened[0]


def road_no_answer_cancel(side):
    """The probe host's lookup gets no answer: the progress dialog shows its
    text; Cancel in it ends the launcher before any step of the sequence."""
    lookups = isolated_network.Slow(PROBE_HOST, answer_after_s=None)
    road = Road(side, "road-no-answer", cd_in_drive=True,
                presets=[WELCOME_CHOICE_KEPT, sample_media.evaluation_components(29)], lookups=lookups)
    with road:
        road.play(STAGE_CAPTION, ["click", OK])
        expect_equal("progress text", road.read_text(PROBE_CAPTION, MESSAGE_TEXT), PROBE_TEXT)
        road.play(PROBE_CAPTION, ["click", CANCEL, "wait-gone"])
        road.wait_for_launcher_end()
    expect_equal("names looked up", sorted(set(lookups.queried)), [PROBE_HOST])
    machine = road.prefix.machine_registry()
    expect_values(machine, LAUNCHER_KEY, {"ZORT": text("1"), "NARF": None, "InstallSuccessful": None})
    expect_opened(road, [])
    user = road.prefix.user_registry()
    expect_values(user, EXPLORER_POLICY_KEY, AUTORUN_POLICY_RESTORED)
    expect_values(user, INTERNET_SETTINGS_KEY, AUTODIAL_OFF)
    road.passed()
    return "looked up %s, progress dialog cancelled, nothing run" % PROBE_HOST


def dial_texts_seen(road):
    """Reads the connection dialog's status line again and again from the
    Connect click until it says connected; returns the texts seen, each once,
    in order. The dialog stays for 2 s after it says connected; a read during
    that pause is answered at its end."""
    seen = []
    deadline = time.monotonic() + DIAL_TIMEOUT_S
    while not seen or seen[-1] != DIAL_TEXTS[-1]:
        if time.monotonic() > deadline:
            raise Failure("not connected %d s after Connect: the status line said %r" % (DIAL_TIMEOUT_S, seen))
        text = road.read_text(CONNECT_CAPTION, DIAL_STATUS)
        if not seen or seen[-1] != text:
            seen.append(text)
        if text not in DIAL_TEXTS:
            raise Failure("the status line said %r (after %r)" % (text, seen[:-1]))
    return seen


def expect_in_order(what, seen, expected):
    """Every text of seen appears in expected, in expected's order."""
    positions = [expected.index(text) for text in seen]
    if positions != sorted(positions):
        raise Failure("%s out of order: %r" % (what, seen))


def user_text(road, key, name):
    value = road.prefix.user_registry().value(key, name)
    return None if value is None else value[1].rstrip(b"\0").decode(registry_file.ANSI_CODE_PAGE)


def road_offline_first_run(side):
    """A fresh PC without a connection: the evaluation program reports no
    dial-up drivers, and there is no modem, no phonebook entry and no
    connection; the probe host does not resolve until a dial has connected.
    The welcome dialog; the stage greeting; the sign-up offer; the driver
    message; "Installing Internet Drivers" while the drivers go in; the CD
    prompt; the restart message, and Windows restarts. At the log-on the
    resume entry starts the launcher again: the stage 1 greeting; the modem
    message and the control panel's wizard; the account set-up program adds
    the provider's entry; the connection dialog dials it. Then the second
    probe finds the host, and the road of a PC that is online follows: the
    setup program, the web address opened, stage 3. Not a byte of the CD has
    changed."""
    name = "road-offline"
    connection_file = os.path.join(side.work_dir, name, "connection")
    lookups = isolated_network.OnceConnected(PROBE_HOST, connection_file)
    road = Road(side, name, cd_in_drive=True, lookups=lookups)
    road.presets = [dial_up_standin.NATIVE_LIBRARY, sample_media.evaluation_answer_delay(2000),
                    dial_up_standin.dial_settings(dial_up_standin.CONNECTING_DIAL, DIAL_STEP_MS,
                                                  road.prefix.windows_path(connection_file))]
    dial_up_standin.install(road.prefix, side.build_dir)
    with road:
        road.play(WELCOME_CAPTION, ["check", "1000", "click", OK, "wait-gone"])
        road.play(STAGE_CAPTION, ["click", OK])
        road.play(SIGN_UP_CAPTION, ["click", OK, "wait-gone"])
        if not road.read_text(DRIVERS_CAPTION, MESSAGE_TEXT).startswith(DRIVERS_OPENING):
            raise Failure("driver message: %r" % road.read_text(DRIVERS_CAPTION, MESSAGE_TEXT))
        road.play(DRIVERS_CAPTION, ["click", OK, "wait-gone"])
        expect_equal("while the drivers go in", road.read_text(STAGE_CAPTION, INSTALL_STATUS),
                     INSTALLING_DRIVERS_TEXT)
        expect_equal("CD prompt after -i 29", road.read_text(CD_PROMPT_CAPTION, MESSAGE_TEXT), DEFAULT_CD_PHRASE)
        road.play(CD_PROMPT_CAPTION, ["click", OK, "wait-gone"])
        # Its caption is the launcher's title.
        restart_caption = sample_media.launcher_title(road.command)
        expect_equal("restart message", road.read_text(restart_caption, MESSAGE_TEXT), RESTART_TEXT)
        road.play(restart_caption, ["click", OK])
        road.wait_for_launcher_end()
        first_exit_code = road.launcher.returncode

        resume_commands = windows_logon.restart(road.prefix)
        machine = road.prefix.machine_registry()
        expect_values(machine, LAUNCHER_KEY, {"NARF": text("1"), "ZORT": text("1")})
        expect_equal("programs run before the restart", dial_up_standin.programs_run(machine),
                     [r"D:\plaxium\pxnetsue.exe -e", r"D:\plaxium\pxnetsue.exe -i 29"])
        # The launcher's path, then its command line, which Wine reports with
        # the path in quotes.
        expect_equal("resume entries", resume_commands,
                     {RESUME_VALUE.lower(): '%s "%s"' % (road.command, road.command)})
        road.launcher = windows_logon.log_on(road.prefix, resume_commands)[0]

        greeting = road.read_text(STAGE_1_CAPTION, MESSAGE_TEXT)
        if not greeting.startswith(STAGE_1_OPENING):
            raise Failure("stage 1 greeting: %r" % greeting)
        road.play(STAGE_1_CAPTION, ["click", OK])
        if not road.read_text(MODEM_CAPTION, MESSAGE_TEXT).startswith(MODEM_OPENING):
            raise Failure("modem message: %r" % road.read_text(MODEM_CAPTION, MESSAGE_TEXT))
        road.play(MODEM_CAPTION, ["click", OK, "wait-gone"])
        road.play(MODEM_WIZARD_CAPTION, ["wait"])
        time.sleep(WIZARD_READING_S)
        road.play(MODEM_WIZARD_CAPTION, ["click", OK, "wait-gone"])
        expect_equal("service offered", road.read_text(CONNECT_CAPTION, SERVICE_LIST), PROVIDER_ENTRY)
        expect_equal("stored user name", road.read_text(CONNECT_CAPTION, USER_NAME), ACCOUNT_USER_NAME)
        road.play(CONNECT_CAPTION, ["type", str(PASSWORD), ACCOUNT_PASSWORD, "click", OK])
        dial_texts = dial_texts_seen(road)
        expect_in_order("dial texts", dial_texts, DIAL_TEXTS)
        # After the dial come the launcher's 2 s pause, the second probe, the
        # evaluation and the setup program's start: on a loaded machine Wine
        # takes its time over them.
        road.play(SETUP_CAPTION, ["wait", "wait-gone"], window_class=None, timeout_s=SLOW_STEPS_TIMEOUT_S)
        road.wait_for_launcher_end()
    machine = road.prefix.machine_registry()
    expect_values(machine, LAUNCHER_KEY, {"NARF": text("3"), "ZORT": text(""), "InstallSuccessful": text("1")})
    expect_equal("resume entry after the log-on", user_text(road, windows_logon.RUN_ONCE_KEY, RESUME_VALUE), None)
    expect_equal("programs run", dial_up_standin.programs_run(machine), [
        r"D:\plaxium\pxnetsue.exe -e", r"D:\plaxium\pxnetsue.exe -i 29",
        r"D:\plaxium\pxnetsue.exe -e", r"C:\windows\CONTROL.EXE MODEM.CPL,,ADD",
        r'"C:\windows\modemwiz.exe" MODEM.CPL,,ADD', r"D:\plaxium\PSI\Psisetup.exe ",
        r"D:\plaxium\pxnetsue.exe -e"])
    expect_equal("modems", dial_up_standin.modems(machine), {"0000": ("Standard Modem", "ATZ<cr>")})
    expect_equal("phonebook", dial_up_standin.phonebook(machine), {PROVIDER_ENTRY.lower(): ACCOUNT_USER_NAME})
    expect_equal("dialled", dial_up_standin.last_dial(machine), (PROVIDER_ENTRY, ACCOUNT_USER_NAME, ACCOUNT_PASSWORD))
    expect_equal("setup command line", (setup_command_line(machine) or "").lower(), r"d:\plaxium\setup.exe  plaxinow")
    for copied in (("windows", "instramp.ini"), ("windows", "system", "rnaph.dll")):
        if not os.path.isfile(road.prefix.drive_c(*copied)):
            raise Failure("not copied: C:\\%s" % "\\".join(copied))
    # Unknown at each lookup until the dial had connected, and found at each
    # afterwards.
    answers = lookups.answers
    if not answers or answers != sorted(answers) or answers[0] or not answers[-1]:
        raise Failure("lookups of %s: %r (True: answered with the address)" % (PROBE_HOST, answers))
    opened = expect_opened(road, [SERVICE_ADDRESS])
    road.expect_cd_unchanged()
    road.passed()
    return ("restart ended the launcher with %d; dial texts %r; the shell opened %s" %
            (first_exit_code, dial_texts, opened[0]))


TESTS = [
    ("road: CD in the drive, welcome dialog ticked and continued", road_cd_welcome_continue),
    ("road: no CD anywhere, CD prompt cancelled", road_no_cd_cancel),
    ("road: online first run, component 16 installed, setup, web address opened", road_connected_first_run),
    ("road: online first run with a second start 0.3 s later, which ends at once", road_connected_started_twice),
    ("road: online, service installed, account document opened", road_installed_account_document),
    ("road: no answer to the lookup, progress dialog cancelled", road_no_answer_cancel),
    ("road: offline first run, drivers and restart, modem, account, dial, web address opened",
     road_offline_first_run),
]
