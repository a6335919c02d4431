// The ground of the desktop's conformance checks: this test's own dialog
// templates and strings (desktop_test.rc), and the person who answers a
// message box. Each build plays that person its own way: the simulated PC
// through its user script, Windows with a thread that finds the box by its
// caption and presses the button.
#ifndef TESTS_CONFORMANCE_DESKTOP_DESKTOP_FIXTURE_H
#define TESTS_CONFORMANCE_DESKTOP_DESKTOP_FIXTURE_H

#include <windows.h>

#include <memory>
#include <string>

#include "fixture.h"

class DesktopTest : public ConformanceTest {
 protected:
  DesktopTest();
  ~DesktopTest() override;

  // The module whose resources hold desktop_test.rc.
  HINSTANCE Module() const;
  // The next message box captioned `caption` gets `button`, pressed `delayMs`
  // after the box appears.
  void AnswerMessageBox(const std::string& caption, int button, DWORD delayMs = 0);

 private:
  struct Person;
  std::unique_ptr<Person> person_;
};

#endif  // TESTS_CONFORMANCE_DESKTOP_DESKTOP_FIXTURE_H
