// The ground of the Remote Access Service's checks: a phonebook entry whose
// dials report the given states, one after the other. On the simulated PC
// the PC's own service holds the entry; on Windows the service is the
// testbed's stand-in library (Windows' own needs a modem), which the harness
// puts in the system directory and which reads its phonebook and dial script
// from the registry, where the fixture writes them.
#ifndef TESTS_CONFORMANCE_DIAL_UP_DIAL_UP_FIXTURE_H
#define TESTS_CONFORMANCE_DIAL_UP_DIAL_UP_FIXTURE_H

#include <windows.h>
#include <ras.h>

#include <string>
#include <vector>

#include "desktop_fixture.h"

// One notification of a dial: its state and error.
struct DialReport {
  DWORD state;
  DWORD error;
};

class DialUpTest : public DesktopTest {
 protected:
  ~DialUpTest() override;

  // An entry `name`, without credentials, whose dials report `reports`.
  void AddEntry(const std::string& name, const std::vector<DialReport>& reports);

 private:
  std::string entry_;
};

#endif  // TESTS_CONFORMANCE_DIAL_UP_DIAL_UP_FIXTURE_H
