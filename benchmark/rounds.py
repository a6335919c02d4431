"""One round of the measured pairs, each program right after the other, on a
fresh PC: online, the service installed, the CD in its drive, and an
evaluation program that takes five seconds to answer. The launcher's road is
the one where it greets the user, runs the evaluation program and waits for
it, then opens the CD's account document and ends."""

import collections

import isolated_network
import sample_media
import startup_time
import test_roads
import waiting

DELAY_MS = 5000
COMPONENTS = 29
PRESETS = [test_roads.SERVICE_INSTALLED, sample_media.evaluation_components(COMPONENTS),
           sample_media.evaluation_answer_delay(DELAY_MS)]

# The Waits of the launcher and busy_wait; (milliseconds, caption) of the
# first windows of the launcher and message_box.
Round = collections.namedtuple("Round", "launcher_wait busy_wait launcher_start message_box_start")


def run(side, number):
    name = "round-%d" % number
    road = test_roads.Road(side, name, cd_in_drive=True, presets=PRESETS,
                           lookups=isolated_network.InHosts(test_roads.PROBE_HOST))
    with road:
        launcher_wait = waiting.check_delay(waiting.launcher(road), DELAY_MS / 1000)
        busy_wait = waiting.check_delay(waiting.busy_wait(road, COMPONENTS), DELAY_MS / 1000)
        launcher_start = startup_time.launcher(road)
        message_box_start = startup_time.message_box(road)
    road.passed()
    return Round(launcher_wait, busy_wait, launcher_start, message_box_start)
