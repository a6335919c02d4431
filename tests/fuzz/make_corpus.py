#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpus (tests/fuzz/corpus/<target>/): a few
small inputs, each a readable description of one PC, laid out the way the
targets take their input apart (FuzzedDataProvider: texts from the front,
each ended by a backslash and one more character; numbers from the back, one
byte each unless said otherwise, a 32-bit number as four bytes).

  python3 tests/fuzz/make_corpus.py
"""

import pathlib
import struct

CORPUS = pathlib.Path(__file__).resolve().parent / "corpus"


class Seed:
    def __init__(self):
        self.front = b""
        self.back = b""

    def text(self, value):
        self.front += value.encode("latin-1").replace(b"\\", b"\\\\") + b"\\x"
        return self

    def byte(self, *values):
        for value in values:
            self.back += bytes([value])
        return self

    def number(self, value):
        # The provider builds a number from the last byte on, that byte the
        # most significant.
        self.back += struct.pack("<I", value & 0xFFFFFFFF)[::-1]
        return self

    def word(self, value):
        self.back += struct.pack(">H", value & 0xFFFF)
        return self

    def bytes(self):
        return self.front + self.back[::-1]


# Both the launcher's targets take long texts (registry values, lines of
# PLAXINOW.INI) as ("long", head, length, filler): the head's text, then the
# length (1 to 65536) and the byte that fills the text up to it. A
# configuration file is a list of pieces (one to four), each a text as it
# comes or a long text made a line; a lone text is one piece.
KB64 = 65536


def long_text(seed, value):
    _, head, length, filler = value
    seed.text(head).word(length - 1).byte(ord(filler))


def config_file(seed, pieces):
    if isinstance(pieces, str):
        pieces = [pieces]
    seed.byte(len(pieces) - 1)
    for piece in pieces:
        if isinstance(piece, str):
            seed.byte(0).text(piece)
        else:
            seed.byte(1)
            long_text(seed, piece)


# launcher_parsing: CD in (bool); for each read value (ZORT, NARF, POIT, TROZ,
# InstallSuccessful, product version, IVer, Netscape's path, .html's class) a
# kind (0 absent, 0xFF a 32-bit type follows, else a type from the target's
# table: 1 REG_SZ, 5 REG_BINARY, 6 REG_DWORD) and its bytes, or 0xFE for a
# long value (a type from the table, a long text); PLAXINOW.INI present
# (bool) and its text; then the user's answers.
ABSENT, TEXT, BINARY, DWORD, LONG = 0, 1, 5, 6, 0xFE


def parsing(cd, values, config, answers=()):
    seed = Seed().byte(1 if cd else 0)
    for value in values:
        if value is None:
            seed.byte(ABSENT)
        elif value[0] == LONG:
            seed.byte(LONG, value[1])
            long_text(seed, ("long",) + value[2:])
        else:
            kind, data = value
            seed.byte(kind).text(data)
    if config is None:
        seed.byte(0)
    else:
        seed.byte(1)
        config_file(seed, config)
    return seed.byte(*answers)


LAUNCHER_PARSING = {
    "fresh_pc_web_config": parsing(
        True, [None] * 9, "[PLAXINOW]\r\nMODE=WEB_LAUNCH\r\nPARAM=http://www.plaxium.com/\r\n", [0x21, 0x21]),
    "pending_document_stage_2": parsing(
        True,
        [(TEXT, "1\0"), (TEXT, "2"), (TEXT, "PXI_LAUNCH D:\\plaxium\\NewAccnt.pxi\0"), (TEXT, "Insert the CD\0"),
         (TEXT, "1\0"), (TEXT, "1.0\0"), (TEXT, "200\0"), None, None],
        None, [0x01]),
    "pending_web_launch_no_terminators": parsing(
        False,
        [(TEXT, "0"), (TEXT, "3"), (TEXT, "WEB_LAUNCH:http://www.plaxium.com/"), (TEXT, "x" * 259), (BINARY, "1"),
         None, (TEXT, "101"), (TEXT, "C:\\NETSCAPE\\NETSCAPE.EXE\0"), (TEXT, "NetscapeMarkup\0")],
        "[PLAXINOW]\r\nMODE=PXI_LAUNCH\r\nPARAM=C:\\MISSING.PXI\r\n", [0x00]),
    "binary_values_full_config": parsing(
        True,
        [(DWORD, "\x01\x00\x00\x00"), (BINARY, "\x02"), (BINARY, "WEB_LAUNCH"), (DWORD, "\xff\xff\xff\xff"),
         (0xFF, "1"), None, (BINARY, "999"), None, None],
        "[PLAXINOW]\r\nMODE=web_launch\r\nPARAM=http://www.plaxium.com/\r\n"
        "CD_REQUEST_PHRASE=Insert the Plaxium CD\r\nSKIPBROWSER=2\r\n", [0x23, 0x40]),
    "sentinel_and_empty_settings": parsing(
        True, [(TEXT, ""), (TEXT, "-7"), (TEXT, ""), None, None, None, None, None, None],
        "[PLAXINOW]\r\nMODE=\r\nPARAM=plaxinow_invalid_key\r\nCD_REQUEST_PHRASE=\r\n", [0x22, 0x03]),
    "long_values_beyond_every_buffer": parsing(
        True,
        [(LONG, TEXT, "", 300, "1"), (LONG, TEXT, "", 16000, "2"), (LONG, TEXT, "WEB_LAUNCH http://x/", KB64, "a"),
         (LONG, TEXT, "", KB64, "x"), (LONG, BINARY, "", 9000, "1"), (LONG, TEXT, "", 600, "9"),
         (LONG, TEXT, "", 270, "5"), (LONG, TEXT, "C:\\", KB64, "C"), (LONG, TEXT, "", 2000, "h")],
        None, [0x01]),
    "config_lines_of_64_kb": parsing(
        True, [None] * 9,
        ["[PLAXINOW]\r\nMODE=WEB_LAUNCH\r\n", ("long", "PARAM=http://www.plaxium.com/", KB64, "a"),
         ("long", "CD_REQUEST_PHRASE=", KB64, "b"), ("long", "SKIPBROWSER=1", KB64, "0")],
        [0x21, 0x21]),
    "config_document_pattern": parsing(
        True, [None] * 9, "[PLAXINOW]\r\nMODE=PXI_LAUNCH\r\nPARAM=D:\\plaxium\\*\r\n", [0x20, 0x21]),
}

# hostile_pc: the launcher's place (0 default, 1 the CD's root, 4 a folder of
# the given components), the configuration (0 web, 1 document, 2 the given
# file, 3 none), per launcher-key value (ZORT, NARF, POIT, TROZ,
# InstallSuccessful: 0 kept, 1 deleted, 2 the given text, 3 a long text), write denial
# (0 denied), the system, Winsock, the CD's programs (a choice byte, the
# exit codes it asks for, four times), their failures, the
# shell, the CD's moves, stray messages (a time, a window: 0 the main dialog,
# 1 the progress dialog; a message: 0 the lookup's completion, 1 WM_TIMER, 2
# WM_COMMAND, 5 WM_QUERYENDSESSION; then its arguments, for the completion a
# guessed handle, a number or ("own", k): the newest lookup's handle + k, and
# a result, ("success", length) or a number), then the user's answers. Times
# are indexes into the target's table: 0 at once, 2 500 ms, 3 1 s, 5 6 s, 6
# 15 s.
# An answer byte's low five bits pick the button (0 the box's first), its top
# three the delay (0x20: 10 ms).


LOOKUP_DONE = 0


def completion(seed, handle, result):
    if isinstance(handle, tuple):
        seed.byte((handle[1] + 3) << 2 | 1)
    else:
        seed.byte(0).number(handle)
    if isinstance(result, tuple):
        seed.byte(1).word(result[1])
    else:
        # A signed number: the provider counts it from the lowest one.
        seed.byte(0).number(result + 0x80000000)


def hostile(place=(0,), config=(0,), key=(0, 0, 0, 0, 0), deny=1, system=(0,), winsock=(0, 2, 0),
            programs=(0, [], [3, 3, 3, 3]), failures=(0,), shell=(0,), cd=(1,), messages=(), answers=()):
    seed = Seed()
    seed.byte(place[0])
    if place[0] == 4:
        components = place[1]
        seed.byte(len(components) - 1)
        for component in components:
            seed.byte(len(component) - 1)
            alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 _-~!#$%&'()@^{}"
            seed.byte(*[alphabet.index(c) for c in component])
    seed.byte(config[0])
    if config[0] == 2:
        config_file(seed, config[1])
    for value in key:
        if isinstance(value, str):
            seed.byte(2).text(value)
        elif isinstance(value, tuple):
            seed.byte(3)
            long_text(seed, value)
        else:
            seed.byte(value)
    seed.byte(deny)
    seed.byte(*system)
    seed.byte(*winsock)
    choice, exit_codes, times = programs
    seed.byte(choice)
    for exit_code in exit_codes:
        seed.number(exit_code)
    seed.byte(*times)
    seed.byte(*failures)
    seed.byte(*shell)
    seed.byte(*cd)
    seed.byte(len(messages))
    for at, window, message, wparam, lparam in messages:
        seed.byte(at, window, message)
        if message == LOOKUP_DONE:
            completion(seed, wparam, lparam)
            continue
        seed.number(wparam)
        if lparam is not None:
            seed.number(lparam)
    return seed.byte(*answers)



HOSTILE_PC = {
    "online_first_run": hostile(answers=[0x20]),
    "long_folder_browser_offer": hostile(
        place=(4, ["PLAXIUM GAMES", "X" * 60, "Y" * 60, "Z" * 60, "LAUNCHER"]),
        programs=(0x10, [], [3, 3, 3, 3]), failures=(0x10,), answers=[0x20, 0x20, 0x21]),
    "no_answer_cd_goes_away": hostile(
        winsock=(2,), cd=(3, 3, 5), key=(0, "1", 0, "short", 0), answers=[0x60, 0x40, 0x21, 0x20]),
    "stray_messages_on_the_probe": hostile(
        winsock=(0, 5, 2),
        messages=[(2, 0, LOOKUP_DONE, 0x5EA1, ("success", 0)), (2, 1, 1, 1, None), (3, 0, 2, 2, None), (3, 1, 5, 0, 0)],
        answers=[0x20, 0x80]),
    "long_key_values_and_config_lines": hostile(
        config=(2, ["[PLAXINOW]\r\nMODE=WEB_LAUNCH\r\n", ("long", "PARAM=http://www.plaxium.com/", 300, "a"),
                    ("long", "CD_REQUEST_PHRASE=", KB64, "p")]),
        key=(0, ("long", "3", KB64, "3"), ("long", "WEB_LAUNCH http://www.plaxium.com/", KB64, "a"),
             ("long", "", KB64, "C"), 0),
        answers=[0x20, 0x20]),
    "forged_successes_on_a_lookup_that_never_answers": hostile(
        winsock=(2,),
        messages=[(2, 0, LOOKUP_DONE, ("own", 0), ("success", 256)), (2, 0, LOOKUP_DONE, ("own", 1), ("success", 256)),
                  (3, 0, LOOKUP_DONE, ("own", -1), ("success", 256)), (3, 0, LOOKUP_DONE, ("own", 0), 0x2AF90000)],
        answers=[0x20, 0x21]),
    "failing_programs_and_shell": hostile(
        programs=(0x0F, [259, 0xFFFFFFFF], [3, 0, 0, 0]), failures=(0x07,), shell=(3,),
        config=(1,), answers=[0x20, 0x01, 0x00, 0x21]),
    "cd_root_config_text_denied_key": hostile(
        place=(1,), config=(2, "[PLAXINOW]\r\nMODE=WEB_LAUNCH\r\nPARAM=http://www.plaxium.com/games\r\nSKIPBROWSER=1\r\n"),
        key=(1, "2", "WEB_LAUNCH http://www.plaxium.com/", 1, "0"), deny=0, system=(2,),
        winsock=(0, 0, 2), answers=[0x20, 0x20, 0x20]),
}

# connect_dialog: the phonebook (a count, then per entry its name: an index
# into the target's names, 0 "Work", 1 "PSINet Interramp", 2 "Local Area
# Network", 4 "Home", or 0xF0 and a text; its user name and password texts; whether
# the password is stored); per entry how its dial goes (0 it gets through,
# 1 a script: a count and per step a time, a state, an error; 2 refused: an
# error, whether it hands out a handle; 3 never gets anywhere); hang-ups
# (0 as usual, 1 ending after a time, 2 never ending, 3 failing: an error, a
# time from which on, and whether they work again, a time later; 0x80 the
# entry editor refuses too); the message registration (0 refused);
# connections that appear (a count, then time, name, state); notifications
# from no dial (a count, then per one a time, a byte below 0x40 for a forged
# RASCS_Connected naming the dialog's connection, whether it is posted
# rather than sent, and, when not forged so, a state and an error); the
# account set-up (present, its run time); the person's steps (a count, then
# per step a byte: its top three bits the wait, its low five the action,
# 0 Connect, 1 Cancel, 2 Escape, 3 close box, 6 a pick from the list, an
# index following, 7 a password typed, its text following, 9 Settings, 10
# PSINet Info, 11 a look); then the answers to message boxes. States: 0
# OpenPort, 1 PortOpened, 2 ConnectDevice, 4 Authenticate, 7 Authenticated,
# 12 Connected, 13 Disconnected. Errors: 0 none, 0xC1 679 (no carrier),
# 0xC2 691 (log-in refused). Times as the target's table: 2 50 ms, 3 300 ms,
# 4 1 s, 5 2999 ms, 6 3051 ms.
WORK, LAN, HOME = 0, 2, 4
CONNECTED, DISCONNECTED = 12, 13
NAMED_CONNECTED = "named"  # a stray: RASCS_Connected with the dialog's connection in lParam
NO_CARRIER = 0xC1
CONNECT, CANCEL, ESCAPE, CLOSE_BOX, PICK, TYPE_PASSWORD, SETTINGS, PSINET_INFO, LOOK = 0, 1, 2, 3, 6, 7, 9, 10, 11


def connect(entries, dials, hang_ups=(0,), registration=1, connections=(), strays=(), set_up=None, person=(),
            answers=()):
    seed = Seed().byte(len(entries))
    for name, user, password, stored in entries:
        if isinstance(name, str):
            seed.byte(0xF0).text(name)
        else:
            seed.byte(name)
        seed.text(user).text(password).byte(1 if stored else 0)
    for dial in dials:
        seed.byte(dial[0])
        if dial[0] == 1:
            seed.byte(len(dial[1]))
            for time, state, error in dial[1]:
                seed.byte(time, state, error)
        elif dial[0] == 2:
            seed.byte(dial[1], 1 if dial[2] else 0)
    seed.byte(*hang_ups)
    seed.byte(registration)
    seed.byte(len(connections))
    for time, name, state in connections:
        seed.byte(time, name, state)
    seed.byte(len(strays))
    for time, state, error, posted in strays:
        if state == NAMED_CONNECTED:
            seed.byte(time, 0, posted)
        else:
            seed.byte(time, 0x40, posted, state, error)
    if set_up is None:
        seed.byte(0)
    else:
        seed.byte(1, set_up)
    seed.byte(len(person))
    for step in person:
        wait, action = step[0], step[1]
        seed.byte(wait << 5 | action)
        if action == PICK:
            seed.byte(step[2])
        elif action == TYPE_PASSWORD:
            seed.text(step[2])
    return seed.byte(*answers)


CONNECT_DIALOG = {
    "dial_gets_through": connect([(WORK, "pat", "stored", True)], [(0,)], person=[(0, CONNECT)]),
    "cancel_while_dialling_hang_up_never_goes": connect(
        [(WORK, "pat", "", False)], [(3,)], hang_ups=(2,), person=[(0, CONNECT), (3, CANCEL), (3, LOOK), (3, CANCEL)]),
    "failed_dial_then_stray_connected": connect(
        [(WORK, "pat", "", False)], [(1, [(3, 0, 0), (3, DISCONNECTED, NO_CARRIER)])],
        strays=[(4, CONNECTED, 0, 0), (6, 2, 0, 1)], person=[(0, CONNECT), (5, CLOSE_BOX)], answers=[0x20]),
    "forged_connected_during_a_dial": connect(
        [(WORK, "pat", "", False)], [(3,)], strays=[(4, NAMED_CONNECTED, 0, 0), (5, NAMED_CONNECTED, 0, 1)],
        person=[(0, CONNECT), (6, LOOK), (1, CANCEL), (1, CANCEL)]),
    "hang_up_refused_then_another_dialled": connect(
        [(WORK, "pat", "", False), (HOME, "pat", "", False)], [(3,), (3,)], hang_ups=(3, 68, 3, 1, 4),
        person=[(0, CONNECT), (3, CANCEL), (4, PICK, 1), (0, CONNECT), (3, CANCEL), (3, CANCEL)]),
    "live_connection_appears_and_is_adopted": connect(
        [(WORK, "", "", False), (LAN, "", "", False)], [(0,), (0,)], registration=0,
        connections=[(2, WORK, CONNECTED), (3, LAN, 2)], person=[(3, PICK, 0), (4, CONNECT)]),
    "account_set_up_long_name_refused_dial": connect(
        [("X" * 256, "user", "", False), (LAN, "", "", False)], [(2, NO_CARRIER, True), (1, [(2, 0, 0)])],
        hang_ups=(0x83, 0, 5, 0), set_up=4,
        person=[(0, PSINET_INFO), (5, PICK, 0), (2, TYPE_PASSWORD, "typed"), (2, CONNECT), (1, SETTINGS),
                (3, PICK, 1), (2, CONNECT), (6, CANCEL)],
        answers=[0x20, 0x20]),
}


def write(target, seeds):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.iterdir():
        old.unlink()
    for name, seed in seeds.items():
        (folder / name).write_bytes(seed.bytes())


write("launcher_parsing", LAUNCHER_PARSING)
write("hostile_pc", HOSTILE_PC)
write("connect_dialog", CONNECT_DIALOG)
