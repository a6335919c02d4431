#include <strings.h>

#include "clock.h"
#include "common_controls.h"
#include "controls.h"
#include "pc.h"
#include "screen.h"

namespace win95 {
namespace {

struct WindowClass {
  const char* name;
  WNDPROC proc;
};

const WindowClass kClasses[] = {
    {"#32770", DefDlgProcA},       {"Button", ButtonProc},
    {"Static", StaticProc},        {"Edit", EditProc},
    {"ComboBox", ComboBoxProc},    {"msctls_progress32", ProgressBarProc},
};

}  // namespace

// The progress bar's class exists only while the common controls are loaded.
WNDPROC ProcOfClass(const std::string& className) {
  for (const WindowClass& windowClass : kClasses) {
    if (strcasecmp(windowClass.name, className.c_str()) != 0) continue;
    if (windowClass.proc == ProgressBarProc && !CommonControlsRegistered()) return nullptr;
    return windowClass.proc;
  }
  return nullptr;
}

bool IsClass(const Window& window, const char* className) {
  return strcasecmp(window.className.c_str(), className) == 0;
}

void RecordWindowText(HWND window) {
  Desktop& desktop = CurrentDesktop();
  desktop.pc().screen().AddWindowText(WindowTextRecord{window, ShownTextOf(window), desktop.pc().clock().Now()});
}

void RecordWhatControlShows(HWND control) {
  const Window* window = CurrentDesktop().windows().Find(control);
  RecordWindowText(control);
  if (IsClass(*window, "Static")) RecordStaticText(control);
  if (IsClass(*window, "msctls_progress32")) RecordProgress(control);
}

void NotifyParent(HWND control, WORD code) {
  const Window* window = CurrentDesktop().windows().Find(control);
  if (!window || !window->parent) return;
  SendMessageA(window->parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(window->id), code),
               reinterpret_cast<LPARAM>(control));
}

}  // namespace win95
