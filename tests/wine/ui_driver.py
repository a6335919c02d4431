"""Plays the user on a window under Wine through testbed's uidriver.exe."""

import sample_media

DEFAULT_TIMEOUT_S = 30
DIALOG_CLASS = "#32770"


class UiFailure(Exception):
    pass


def play(prefix, build_dir, caption, actions, window_class=DIALOG_CLASS, timeout_s=DEFAULT_TIMEOUT_S):
    """Runs the actions (uidriver's words, e.g. ["check", "1000", "click",
    "1"]) on the window with that caption. Returns uidriver's lines, one per
    action; raises UiFailure with them when an action did not take effect."""
    arguments = [sample_media.uidriver_path(build_dir), "--timeout", str(timeout_s)]
    if window_class:
        arguments += ["--class", window_class]
    code, output = prefix.wine(arguments + [caption] + actions, timeout=timeout_s * (len(actions) + 1) + 30)
    lines = [line.rstrip("\r") for line in output.splitlines() if line.strip()]
    if code != 0:
        raise UiFailure("on \"%s\": %s" % (caption, " | ".join(lines) or "uidriver exited with %d" % code))
    return lines


_ESCAPES = {"\\": "\\", "n": "\n", "r": "\r", "t": "\t"}


def _unescape(line):
    text, index = [], 0
    while index < len(line):
        if line[index] == "\\" and line[index + 1:index + 2] in _ESCAPES:
            text.append(_ESCAPES[line[index + 1]])
            index += 2
        else:
            text.append(line[index])
            index += 1
    return "".join(text)


def read_text(prefix, build_dir, caption, control, window_class=DIALOG_CLASS):
    """The text of one control of the window."""
    line = play(prefix, build_dir, caption, ["read", str(control)], window_class)[-1]
    heading = "read %s: " % control
    if not line.startswith(heading):
        raise UiFailure("unexpected uidriver line %r" % line)
    return _unescape(line[len(heading):])
