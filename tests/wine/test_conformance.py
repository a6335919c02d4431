"""The conformance program, which states the Windows behaviours the simulated
PC models, passes on Wine set to Windows 95. Its Remote Access Service
checks run against testbed's stand-in library, which Wine loads in place of
its own (which only answers failure)."""

import os
import re

import dial_up_standin
from wine_side import Failure

CONFORMANCE_TIMEOUT_S = 600


def check_conformance(side):
    program = os.path.join(side.build_dir, "tests", "conformance", "conformance.exe")
    if not os.path.exists(program):
        raise Failure("%s was not built" % program)
    prefix = side.new_prefix("conformance")
    dial_up_standin.install(prefix, side.build_dir)
    prefix.start_server()
    try:
        prefix.import_registry("REGEDIT4\n\n" + dial_up_standin.NATIVE_LIBRARY)
        code, output = prefix.wine([program], cwd=os.path.dirname(program), timeout=CONFORMANCE_TIMEOUT_S)
    finally:
        prefix.stop_server()
    if code != 0:
        failed = [line for line in output.splitlines() if "[  FAILED  ]" in line]
        raise Failure("exit code %d\n%s" % (code, "\n".join(failed or output.splitlines()[-20:])))
    side.discard("conformance")
    summary = re.findall(r"\[  PASSED  \] .*", output)
    return summary[-1] if summary else "exit code 0"


TESTS = [("conformance.exe under Wine", check_conformance)]
