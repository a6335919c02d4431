"""The benchmark's one table: the stripped size and its parts against the
goal, the medians of the measured pairs, the launcher beside the program it
is set against, with the goals of their ratios, and under them each round's
values in the same rows."""

import collections
import statistics

import image_size
import processor_time

ROW = "%-48s %14s %14s  %s"

# A measured row: its label, how a value is printed, the launcher's and the
# comparison's value in a round, what the comparison is, and the goal of the
# launcher's value as a multiple of the comparison's (None: no goal).
Measure = collections.namedtuple("Measure", "label value_format launcher comparison remark goal")

MEASURES = (
    Measure("processor time waiting for a 5 s child (ms)", "%.0f",
            lambda r: r.launcher_wait.processor_ms, lambda r: r.busy_wait.processor_ms,
            "busy_wait.exe; in steps of %.0f ms" % processor_time.TICK_MS, None),
    Measure("  child seen running (s)", "%.2f",
            lambda r: r.launcher_wait.waited_s, lambda r: r.busy_wait.waited_s, "", None),
    Measure("start to first window shown (ms)", "%.0f",
            lambda r: r.launcher_start.ms, lambda r: r.message_box_start.ms, "message_box.exe", 1.05),
    Measure("start to first window shown, welcome road (ms)", "%.0f",
            lambda r: r.welcome_start.ms, lambda r: r.welcome_message_box_start.ms, "message_box.exe", 0.95),
    Measure("memory with the first window up (MB)", "%.1f",
            lambda r: r.launcher_start.resident_mb, lambda r: r.message_box_start.resident_mb,
            "message_box.exe; resident, in the first pair's starts", 1.05),
)


def _bytes(count):
    return "{:,}".format(count)


def _captions(rounds, start):
    return ", ".join('"%s"' % caption for caption in sorted({start(r).caption for r in rounds}))


def _goal(launcher, comparison, goal):
    ratio = launcher / comparison
    holds = "holds" if ratio <= goal else "DOES NOT HOLD"
    return "%.2f times, goal at most %.2f: %s" % (ratio, goal, holds)


def _median_row(measure, rounds):
    launcher = statistics.median(measure.launcher(r) for r in rounds)
    comparison = statistics.median(measure.comparison(r) for r in rounds)
    remarks = [measure.remark] if measure.remark else []
    if measure.goal is not None:
        remarks.append(_goal(launcher, comparison, measure.goal))
    return ROW % (measure.label, measure.value_format % launcher, measure.value_format % comparison,
                  "; ".join(remarks))


def _round_rows(number, one_round):
    order = "PlaxiNow.exe first" if one_round.launcher_first else "message_box.exe first"
    rows = ["round %d, %s" % (number, order)]
    rows += [ROW % (measure.label, measure.value_format % measure.launcher(one_round),
                    measure.value_format % measure.comparison(one_round), "") for measure in MEASURES]
    return rows


def render(size, rounds):
    holds = "holds" if size.total <= image_size.GOAL_BYTES else "DOES NOT HOLD"
    lines = [
        "PlaxiNow benchmark: %d rounds under Wine (Windows 95), medians" % len(rounds),
        ROW % ("", "PlaxiNow.exe", "comparison", ""),
        ROW % ("stripped size (bytes)", _bytes(size.total), "",
               "goal at most %s: %s" % (_bytes(image_size.GOAL_BYTES), holds)),
        ROW % ("  code (.text)", _bytes(size.code), "", ""),
        ROW % ("  unwind data (.eh_frame, .pdata, .xdata)", _bytes(size.unwind), "", ""),
        ROW % ("  resources (.rsrc)", _bytes(size.resources), "", ""),
        ROW % ("    the welcome picture (bitmap 106)", _bytes(size.picture), "", ""),
        ROW % ("    the other resources", _bytes(size.resources - size.picture), "",
               "icon, dialogs, texts, version, padding"),
        ROW % ("  rest", _bytes(size.rest), "", "headers, %s" % ", ".join(size.other_sections)),
    ]
    lines += [_median_row(measure, rounds) for measure in MEASURES]
    lines += ["launcher's first windows: %s (benchmark's road), %s (welcome road)" %
              (_captions(rounds, lambda r: r.launcher_start), _captions(rounds, lambda r: r.welcome_start)),
              "", "each round:"]
    for number, one_round in enumerate(rounds, start=1):
        lines += _round_rows(number, one_round)
    return "\n".join(line.rstrip() for line in lines)
