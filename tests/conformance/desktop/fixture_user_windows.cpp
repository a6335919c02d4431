// The desktop checks on Windows: desktop_test.rc is linked into the test
// program, and a thread for each answer waits for the box by its caption,
// waits the delay and presses the button.
#include "desktop_fixture.h"

#include <commctrl.h>

#include <thread>
#include <vector>

struct DesktopTest::Person {
  std::vector<std::thread> answers;
};

namespace {

constexpr DWORD kPollMs = 10;
constexpr DWORD kGiveUpMs = 10000;

void AnswerWhenShown(std::string caption, int button, DWORD delayMs) {
  for (DWORD waited = 0; waited < kGiveUpMs; waited += kPollMs) {
    const HWND box = FindWindowA("#32770", caption.c_str());
    if (box && IsWindowVisible(box)) {
      Sleep(delayMs);
      PostMessageA(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, button)));
      return;
    }
    Sleep(kPollMs);
  }
}

}  // namespace

DesktopTest::DesktopTest() : person_(std::make_unique<Person>()) {
  LoadLibraryA("comctl32.dll");  // registers the progress bar's class
}

DesktopTest::~DesktopTest() {
  for (std::thread& answer : person_->answers) answer.join();
}

HINSTANCE DesktopTest::Module() const { return GetModuleHandleA(nullptr); }

void DesktopTest::AnswerMessageBox(const std::string& caption, int button, DWORD delayMs) {
  person_->answers.emplace_back(AnswerWhenShown, caption, button, delayMs);
}
