"""The benchmark's one table: the stripped size and its parts against the
goal, and the medians of the measured pairs, the launcher beside the program
it is set against."""

import statistics

import image_size
import processor_time

ROW = "%-44s %14s %14s  %s"


def _bytes(count):
    return "{:,}".format(count)


def _median(values, format_text):
    return format_text % statistics.median(values)


def render(size, rounds):
    holds = "holds" if size.total <= image_size.GOAL_BYTES else "DOES NOT HOLD"
    captions = sorted({r.launcher_start[1] for r in rounds})
    lines = [
        "PlaxiNow benchmark: %d rounds under Wine (Windows 95), medians" % len(rounds),
        ROW % ("", "PlaxiNow.exe", "comparison", ""),
        ROW % ("stripped size (bytes)", _bytes(size.total), "",
               "goal at most %s: %s" % (_bytes(image_size.GOAL_BYTES), holds)),
        ROW % ("  code (.text)", _bytes(size.code), "", ""),
        ROW % ("  unwind data (.eh_frame, .pdata, .xdata)", _bytes(size.unwind), "", ""),
        ROW % ("  resources (.rsrc)", _bytes(size.resources), "", ""),
        ROW % ("  rest", _bytes(size.rest), "", "headers, %s" % ", ".join(size.other_sections)),
        ROW % ("processor time waiting for a 5 s child (ms)",
               _median([r.launcher_wait.processor_ms for r in rounds], "%.0f"),
               _median([r.busy_wait.processor_ms for r in rounds], "%.0f"),
               "busy_wait.exe; in steps of %.0f ms" % processor_time.TICK_MS),
        ROW % ("  child seen running (s)",
               _median([r.launcher_wait.waited_s for r in rounds], "%.2f"),
               _median([r.busy_wait.waited_s for r in rounds], "%.2f"), ""),
        ROW % ("start to first window shown (ms)",
               _median([r.launcher_start[0] for r in rounds], "%.0f"),
               _median([r.message_box_start[0] for r in rounds], "%.0f"),
               "message_box.exe; launcher's: %s" % ", ".join('"%s"' % caption for caption in captions)),
    ]
    return "\n".join(line.rstrip() for line in lines)
