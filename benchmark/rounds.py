"""One round of the measured pairs on a fresh PC: online, the service
installed, the CD in its drive, and an evaluation program that takes five
seconds to answer.

The waits come first: the launcher's road, where it greets the user, runs the
evaluation program and waits for it, then opens the CD's account document and
ends; then busy_wait with the same program. Then the starts: one throwaway
start of the message box, which pays for what Wine sets up again after a
windowless program (its desktop process ends while nothing shows a window),
and two pairs, the launcher beside the message box, in an order that
alternates from round to round: the launcher from its folder on C:, whose
first window is the stage greeting, and the launcher as AutoPlay starts it
from the sample CD's image in D:, with the CD's PLAXINOW.INI beside it, whose
first window is the welcome dialog."""

import collections

import first_window
import isolated_network
import sample_media
import test_roads
import waiting

DELAY_MS = 5000
COMPONENTS = 29
PRESETS = [test_roads.SERVICE_INSTALLED, sample_media.evaluation_components(COMPONENTS),
           sample_media.evaluation_answer_delay(DELAY_MS)]

# The Waits of the launcher and busy_wait; the first_window.Starts of the
# launcher and message_box on the benchmark's road and on the welcome road;
# whether the launcher started first in this round's pairs.
Round = collections.namedtuple(
    "Round", "launcher_wait busy_wait launcher_start message_box_start welcome_start welcome_message_box_start "
             "launcher_first")


def _pair(launcher_first, launcher, comparison):
    """(the launcher's result, the comparison's result), run in that order or
    the other."""
    if launcher_first:
        first = launcher()
        return first, comparison()
    second = comparison()
    return launcher(), second


def run(side, number):
    """Round `number`, counted from 1; the odd rounds start the launcher
    first."""
    name = "round-%d" % number
    launcher_first = number % 2 == 1
    road = test_roads.Road(side, name, cd_in_drive=True, start=test_roads.HARD_DISK, presets=PRESETS,
                           lookups=isolated_network.InHosts(test_roads.PROBE_HOST))
    with road:
        launcher_wait = waiting.check_delay(waiting.launcher(road), DELAY_MS / 1000)
        busy_wait = waiting.check_delay(waiting.busy_wait(road, COMPONENTS), DELAY_MS / 1000)
        first_window.message_box(road)
        launcher_start, message_box_start = _pair(launcher_first, lambda: first_window.launcher(road),
                                                  lambda: first_window.message_box(road))
        welcome_start, welcome_message_box_start = _pair(launcher_first, lambda: first_window.launcher_from_cd(road),
                                                         lambda: first_window.message_box(road))
    road.passed()
    return Round(launcher_wait, busy_wait, launcher_start, message_box_start, welcome_start,
                 welcome_message_box_start, launcher_first)
