#include "uidriver/window_search.h"

#include <cstdlib>

namespace uidriver {

namespace {

constexpr DWORD kPollMs = 50;
constexpr UINT kSendTimeoutMs = 5000;

struct TopLevelSearch {
  const WindowName* name;
  HWND found;
};

std::string ClassOf(HWND window) {
  char name[256] = {};
  GetClassNameA(window, name, sizeof(name));
  return name;
}

// The caption as the system keeps it: no message reaches the window, so a
// window that reacts to being asked for its text is left alone.
std::string CaptionOf(HWND window) {
  char caption[1024] = {};
  GetWindowTextA(window, caption, sizeof(caption));
  return caption;
}

BOOL CALLBACK MatchTopLevel(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<TopLevelSearch*>(context);
  if (!IsWindowVisible(window) || CaptionOf(window) != search->name->caption) {
    return TRUE;
  }
  if (!search->name->windowClass.empty() && ClassOf(window) != search->name->windowClass) {
    return TRUE;
  }
  search->found = window;
  return FALSE;
}

HWND FindShownWindow(const WindowName& name) {
  TopLevelSearch search{&name, nullptr};
  EnumWindows(MatchTopLevel, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::string WithoutMnemonics(const std::string& text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) {
      ++i;
    }
    plain += text[i];
  }
  return plain;
}

bool IsControlId(const std::string& control) {
  return !control.empty() && control.size() <= 5 && control.find_first_not_of("0123456789") == std::string::npos;
}

struct ControlSearch {
  std::string text;
  HWND found;
};

BOOL CALLBACK MatchControlText(HWND control, LPARAM context) {
  auto* search = reinterpret_cast<ControlSearch*>(context);
  if (WithoutMnemonics(TextOf(control)) != search->text) {
    return TRUE;
  }
  search->found = control;
  return FALSE;
}

}  // namespace

HWND WaitForWindow(const WindowName& name, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  for (;;) {
    if (HWND window = FindShownWindow(name)) {
      return window;
    }
    if (GetTickCount() - start >= timeoutMs) {
      return nullptr;
    }
    Sleep(kPollMs);
  }
}

bool WaitForWindowGone(const WindowName& name, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  while (FindShownWindow(name) != nullptr) {
    if (GetTickCount() - start >= timeoutMs) {
      return false;
    }
    Sleep(kPollMs);
  }
  return true;
}

HWND FindControl(HWND window, const std::string& control) {
  if (IsControlId(control)) {
    return GetDlgItem(window, std::atoi(control.c_str()));
  }
  ControlSearch search{WithoutMnemonics(control), nullptr};
  EnumChildWindows(window, MatchControlText, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::string TextOf(HWND window) {
  char text[4096] = {};
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutA(window, WM_GETTEXT, sizeof(text), reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                           kSendTimeoutMs, &copied)) {
    return "";
  }
  text[sizeof(text) - 1] = '\0';
  return text;
}

}  // namespace uidriver
