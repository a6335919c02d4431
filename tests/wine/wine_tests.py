"""Every test of the Wine side, as (name, function): the function takes the
WineSide it runs on and returns what it saw, or raises. A new test is an
entry of its module's TESTS, and a new module one more part of the sum."""

import test_conformance
import test_demo_stop
import test_evaluation_standin
import test_isolated_network
import test_password_memory
import test_registry_file
import test_roads
import test_standins
import test_ui_driver
import test_version_resource
import test_versions

TESTS = (test_demo_stop.TESTS + test_registry_file.TESTS + test_isolated_network.TESTS +
         test_evaluation_standin.TESTS + test_standins.TESTS + test_ui_driver.TESTS + test_conformance.TESTS +
         test_version_resource.TESTS + test_roads.TESTS + test_password_memory.TESTS + test_versions.TESTS)
