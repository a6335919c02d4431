#!/usr/bin/env python3
"""The Windows side's tests: PlaxiNow.exe and testbed's programs, built by
the Windows build, run under Wine set to Windows 95.

Usage: run_tests.py WINDOWS_BUILD_DIR [--road NAME]...

Runs every test of wine_tests.py, or with --road those whose name holds one
of the NAMEs (a road's or any other test's name, as the lines below print
it). The tests run side by side on workers (wine_worker.py), one for every
CORES_PER_WORKER processor cores, each in a network of its own
(isolated_network.py), so that nothing the tests start reaches another
machine, and on a virtual display of its own. Prints a line per test as it ends,
"PASS <test> (<seconds> s): <what was seen>" or "FAIL <test> (<seconds>
s): <why>", then "N passed, N failed in S s on W workers"; exits with 1 when
any test failed. Work files go to WINDOWS_BUILD_DIR/wine-tests/<worker>;
those of a failed test are kept, and a failed road's folder holds a
screenshot of the screen at the moment it failed (screen-at-failure.png).
Stopped with Ctrl-C or SIGTERM, it passes the stop on to the workers, which
end their tests' Wine programs and their displays and remove their temporary
folders, and ends once they have.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import threading
import time

import isolated_network
import stopping
import wine_prefix
import wine_tests

WORKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "wine_worker.py")
# Wine and the launcher take little processor time, but a road waits for
# windows with time-outs: a worker for each two cores keeps a loaded machine
# well within them.
CORES_PER_WORKER = 2


def parse(arguments):
    parser = argparse.ArgumentParser(description="Runs PlaxiNow.exe's tests under Wine.")
    parser.add_argument("build_dir", help="the Windows build's folder")
    parser.add_argument("--road", action="append", default=[], metavar="NAME",
                        help="run only the tests whose name holds NAME (may be given more than once)")
    options = parser.parse_args(arguments)
    names = [name for name, _ in wine_tests.TESTS]
    for road in options.road:
        if not any(road in name for name in names):
            parser.error("no test's name holds %r" % road)
    options.names = [name for name in names if not options.road or any(road in name for road in options.road)]
    return options


class Worker:
    """One worker process, given one test after another."""

    def __init__(self, build_dir, work_dir):
        self.work_dir = work_dir
        # The worker makes namespaces of its own, even when this program runs
        # in some already.
        environment = {key: value for key, value in os.environ.items() if key != isolated_network.INSIDE_MARK}
        self.process = subprocess.Popen([sys.executable, WORKER, build_dir, work_dir], env=environment,
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def run(self, name):
        """The worker's result for the test, or None when it has ended."""
        try:
            self.process.stdin.write(name + "\n")
            self.process.stdin.flush()
        except BrokenPipeError:
            return None
        line = self.process.stdout.readline()
        return json.loads(line) if line else None

    def finish(self):
        """Lets the worker end; returns its exit code."""
        try:
            self.process.stdin.close()
        except BrokenPipeError:
            pass
        return self.process.wait()

    def stop(self, signal_number):
        """Passes a stop on to the worker, which ends its test."""
        self.process.send_signal(signal_number)


class Run:
    """The tests still to run, shared by the workers, and the results."""

    def __init__(self, names):
        self._waiting = list(names)
        self._lock = threading.Lock()
        self._stopped = False
        self.passed = []
        self.failed = []

    def next_test(self):
        with self._lock:
            return self._waiting.pop(0) if self._waiting and not self._stopped else None

    def stop(self):
        """No test is given out or reported any more: the workers are being
        stopped."""
        with self._lock:
            self._stopped = True

    def report(self, name, passed, seconds, seen):
        with self._lock:
            if self._stopped:
                return
            (self.passed if passed else self.failed).append(name)
            print("%s %s (%.1f s): %s" % ("PASS" if passed else "FAIL", name, seconds, seen), flush=True)

    def serve(self, worker):
        """Gives the worker tests until none is left or the worker ends."""
        name = self.next_test()
        while name is not None:
            started = time.monotonic()
            result = worker.run(name)
            if result is None:
                self.report(name, False, time.monotonic() - started,
                            "its worker ended with exit code %s" % worker.finish())
                return
            seen = result["seen"] if result["passed"] else "%s (work files in %s)" % (result["seen"], worker.work_dir)
            self.report(name, result["passed"], result["seconds"], seen)
            name = self.next_test()

    def report_not_run(self):
        for name in iter(self.next_test, None):
            self.report(name, False, 0, "not run: every worker had ended")


def worker_count(tests):
    return max(1, min(tests, len(os.sched_getaffinity(0)) // CORES_PER_WORKER))


def main(arguments):
    options = parse(arguments)
    started = time.monotonic()
    build_dir = os.path.abspath(options.build_dir)
    work_dir = os.path.join(build_dir, "wine-tests")
    wine_prefix.end_processes_in(work_dir)
    shutil.rmtree(work_dir, ignore_errors=True)
    run = Run(options.names)
    workers = []
    try:
        for number in range(worker_count(len(options.names))):
            workers.append(Worker(build_dir, os.path.join(work_dir, str(number + 1))))
        threads = [threading.Thread(target=run.serve, args=(worker,)) for worker in workers]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
    except stopping.Stopped as stopped:
        run.stop()
        for worker in workers:
            worker.stop(stopped.signal_number)
        for worker in workers:
            worker.finish()
        raise
    ended_badly = [(number + 1, code) for number, code in enumerate(worker.finish() for worker in workers) if code]
    run.report_not_run()
    for number, code in ended_badly:
        print("FAIL worker %d ended with exit code %d" % (number, code), flush=True)
    print("%d passed, %d failed in %.0f s on %d %s" % (len(run.passed), len(run.failed), time.monotonic() - started,
                                                      len(workers), "worker" if len(workers) == 1 else "workers"))
    return 0 if not run.failed and not ended_badly else 1


if __name__ == "__main__":
    stopping.run(main, sys.argv[1:], "run_tests.py")
