// The desktop checks on the simulated PC: the running test program gets the
// bytes of desktop_test.res as its resources, and the PC's user answers.
#include "desktop_fixture.h"

#include <commctrl.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "win95/pc.h"
#include "win95/programs.h"
#include "win95/user.h"

struct DesktopTest::Person {};

namespace {

std::vector<uint8_t> TestResources() {
  std::ifstream file(DESKTOP_TEST_RES, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace

DesktopTest::DesktopTest() {
  win95::Image image;
  image.resources = TestResources();
  win95::Pc::Current().programs().BeginRun(image, "C:\\conformance\\conformance.exe", "");
  LoadLibraryA("comctl32.dll");  // registers the progress bar's class
}

DesktopTest::~DesktopTest() = default;

HINSTANCE DesktopTest::Module() const { return win95::Pc::Current().programs().CurrentInstance(); }

void DesktopTest::AnswerMessageBox(const std::string& caption, int button, DWORD delayMs) {
  win95::Pc::Current().user().Answer(caption, button).After(delayMs);
}
