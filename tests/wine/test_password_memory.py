"""The password typed into the connection dialog, looked for in the
launcher's memory from Linux while the launcher runs, as another program of
the same user can read it (process_memory.py): in the ANSI code page, as the
launcher keeps its texts, and in UTF-16, as Wine's edit control keeps the
box's text; whole, and each half, as a freed block whose first or last bytes
the heap has taken back still holds the rest."""

import os
import time

import dial_up_standin
import isolated_network
import process_memory
import sample_media
import test_roads
from test_roads import CANCEL, CONNECT_CAPTION, DIAL_STATUS, OK, PASSWORD, Road
from wine_side import Failure, expect_equal

TYPED_PASSWORD = "Zq7-wipe-me-9kX"
FAILURE_CAPTION = "PLaxium"
FAILURE_TEXT = ("Plaxium is having problems establishing a Dial-Up Networking connection. Please contact your Internet "
                "Service Provider.")
CANCELLED_TEXT = "Connection cancelled."
# A dial that fails once the port is open, with no carrier.
FAILING_DIAL = [dial_up_standin.OPEN_PORT, dial_up_standin.PORT_OPENED, (dial_up_standin.DISCONNECTED, 678)]
STATUS_TIMEOUT_S = 30
ANSI, UTF16 = "ANSI", "UTF-16"


def launcher_pid(road):
    pids = [pid for pid, command in road.prefix.running_processes() if command.lower().endswith("plaxinow.exe")]
    if len(pids) != 1:
        raise Failure("looked for one launcher process, found %r" % pids)
    return pids[0]


def copies(road, encodings):
    """{what: [address, ...]} of each place the launcher's memory holds the
    password, whole or a half, in the encodings given."""
    middle = len(TYPED_PASSWORD) // 2
    patterns = {}
    for part, text in (("whole", TYPED_PASSWORD), ("first half", TYPED_PASSWORD[:middle]),
                       ("second half", TYPED_PASSWORD[middle:])):
        for encoding, pattern in process_memory.text_patterns(text).items():
            if encoding in encodings:
                patterns["%s in %s" % (part, encoding)] = pattern
    found = process_memory.find(launcher_pid(road), patterns)
    return {what: addresses for what, addresses in found.items() if addresses}


def expect_no_copy(road, when, encodings):
    found = copies(road, encodings)
    if found:
        raise Failure("%s the launcher's memory holds the password: %s" % (when, "; ".join(
            "%s at %s" % (what, ", ".join("0x%x" % address for address in addresses))
            for what, addresses in sorted(found.items()))))


def wait_for_status(road, texts):
    """Reads the dialog's status line until it shows one of texts."""
    deadline = time.monotonic() + STATUS_TIMEOUT_S
    while True:
        shown = road.read_text(CONNECT_CAPTION, DIAL_STATUS)
        if shown in texts:
            return shown
        if time.monotonic() > deadline:
            raise Failure("the status line said %r, waited for one of %r" % (shown, texts))
        time.sleep(0.1)


def road_password_left_nowhere(side):
    """A PC with the dial-up drivers and the provider's entry but no
    connection goes straight to the connection dialog. The password typed
    there is in the box (found in UTF-16: the memory is read). A dial that
    fails: while its message is up, none of the launcher's own copies (ANSI)
    is left. A dial cancelled while it runs: none either. A dial that
    connects: then, while the setup program's window is up, no copy in either
    encoding is left anywhere in the launcher's memory."""
    name = "road-password"
    connection_file = os.path.join(side.work_dir, name, "connection")
    lookups = isolated_network.OnceConnected(test_roads.PROBE_HOST, connection_file)
    road = Road(side, name, cd_in_drive=True, lookups=lookups)
    dial_settings = [dial_up_standin.dial_settings(states, test_roads.DIAL_STEP_MS,
                                                   road.prefix.windows_path(connection_file))
                     for states in (FAILING_DIAL, dial_up_standin.CONNECTING_DIAL)]
    road.presets = [test_roads.WELCOME_CHOICE_KEPT, sample_media.evaluation_components(29),
                    dial_up_standin.NATIVE_LIBRARY,
                    dial_up_standin.phonebook_entry(test_roads.PROVIDER_ENTRY, test_roads.ACCOUNT_USER_NAME),
                    dial_settings[0]]
    dial_up_standin.install(road.prefix, side.build_dir)
    with road:
        road.play(test_roads.STAGE_CAPTION, ["click", OK])
        road.play(CONNECT_CAPTION, ["type", str(PASSWORD), TYPED_PASSWORD])
        if not copies(road, (UTF16,)):
            raise Failure("the password box's text was not found in the launcher's memory")

        road.play(CONNECT_CAPTION, ["click", OK])
        expect_equal("failure message", road.read_text(FAILURE_CAPTION, test_roads.MESSAGE_TEXT), FAILURE_TEXT)
        expect_no_copy(road, "once a dial failed,", (ANSI,))
        road.play(FAILURE_CAPTION, ["click", OK, "wait-gone"])

        road.prefix.import_registry("REGEDIT4\n\n" + dial_settings[1])
        road.play(CONNECT_CAPTION, ["click", OK])
        wait_for_status(road, test_roads.DIAL_TEXTS[1:-1])
        road.play(CONNECT_CAPTION, ["click", CANCEL])
        wait_for_status(road, [CANCELLED_TEXT])
        expect_no_copy(road, "once a dial was cancelled,", (ANSI,))

        road.play(CONNECT_CAPTION, ["click", OK])
        test_roads.dial_texts_seen(road)
        road.play(test_roads.SETUP_CAPTION, ["wait"], window_class=None, timeout_s=test_roads.SLOW_STEPS_TIMEOUT_S)
        expect_no_copy(road, "while the setup program runs after the dialog,", (ANSI, UTF16))
        road.play(test_roads.SETUP_CAPTION, ["wait-gone"], window_class=None,
                  timeout_s=test_roads.SLOW_STEPS_TIMEOUT_S)
        road.wait_for_launcher_end()
    expect_equal("dialled", dial_up_standin.last_dial(road.prefix.machine_registry()),
                 (test_roads.PROVIDER_ENTRY, test_roads.ACCOUNT_USER_NAME, TYPED_PASSWORD))
    road.passed()
    return "the password typed was in the box only, and nowhere once the dialog had ended"


TESTS = [
    ("road: the password typed into the connection dialog, left nowhere in the launcher's memory",
     road_password_left_nowhere),
]
