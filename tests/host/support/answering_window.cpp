#include "support/answering_window.h"

#include "res/resource.h"
#include "win95/clock.h"

namespace testpc {
namespace {

// The window's dispatches: its dialog procedure has no state of its own.
std::vector<DWORD> g_delivered;

INT_PTR CALLBACK RecordingProc(HWND, UINT message, WPARAM, LPARAM) {
  if (message == WM_APP) g_delivered.push_back(GetTickCount());
  return FALSE;
}

}  // namespace

AnsweringWindow::AnsweringWindow(win95::Pc& pc, const std::vector<DWORD>& atMs, std::function<void()> beforePost) {
  g_delivered.clear();
  window_ = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_INSTALL), nullptr, RecordingProc, 0);
  for (DWORD at : atMs) {
    pc.clock().Schedule(at, [window = window_, posted = posted_, beforePost] {
      if (beforePost) beforePost();
      posted->push_back(GetTickCount());
      PostMessageA(window, WM_APP, 0, 0);
    });
  }
}

AnsweringWindow::~AnsweringWindow() {
  if (window_ != nullptr) DestroyWindow(window_);
}

const std::vector<DWORD>& AnsweringWindow::delivered() const { return g_delivered; }

}  // namespace testpc
