"""The restart of Windows and the next log-on, played by the harness.

Wine 8 answers ExitWindowsEx(EWX_REBOOT | EWX_FORCE) with TRUE and then ends
every program of the prefix, the caller among them: a moment after the call
the caller's Linux process ends with exit code 0, and the programs it had
started are gone too (seen with a small program under the harness's display
and desktop; without a display the caller lives on). Nothing starts again
by itself, and Wine never runs the commands of HKEY_CURRENT_USER's RunOnce
key. So the harness plays the new Windows session: it stops the prefix's
wineserver (what was left running ends, and the registry is written out),
starts it again, and logs the user on as Windows 95 does: each value of the
user's RunOnce key is deleted and its command run, from the Windows
directory, as Explorer starts it.
"""

import registry_file

RUN_ONCE_KEY = r"Software\Microsoft\Windows\CurrentVersion\RunOnce"


def split_command(command):
    """The words of a command line as a Windows program's start-up splits
    them: spaces separate words, and double quotes group spaces into a word
    and are dropped. Wine builds the started program's command line from
    them again, quoting only the words that hold a space: the program gets
    the same arguments."""
    words, word, quoted, in_word = [], [], False, False
    for character in command:
        if character == '"':
            quoted, in_word = not quoted, True
        elif character == " " and not quoted:
            if in_word:
                words.append("".join(word))
            word, in_word = [], False
        else:
            word.append(character)
            in_word = True
    if in_word:
        words.append("".join(word))
    return words


def restart(prefix):
    """Ends the session: every program of the prefix ends and the registry
    is written; afterwards the wineserver runs again for the next session.
    Returns the commands of the user's RunOnce key, {value name (lower case):
    command}, as they stand before the log-on."""
    prefix.stop_server()
    user = prefix.user_registry()
    commands = {}
    for name, (value_type, data) in user.values(RUN_ONCE_KEY).items():
        if value_type == registry_file.REG_SZ:
            commands[name] = data.rstrip(b"\0").decode(registry_file.ANSI_CODE_PAGE)
    prefix.start_server()
    return commands


def log_on(prefix, commands):
    """Runs each RunOnce command after deleting its value; returns the
    started processes in the order of commands."""
    started = []
    for name, command in commands.items():
        prefix.import_registry("REGEDIT4\n\n[HKEY_CURRENT_USER\\%s]\n\"%s\"=-\n" % (RUN_ONCE_KEY, name))
        started.append(prefix.start(split_command(command), cwd=prefix.drive_c("windows")))
    return started
