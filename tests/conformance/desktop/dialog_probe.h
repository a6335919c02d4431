// A dialog procedure whose behaviour each check gives as a function: the
// probe is the init parameter of the dialog and is kept in DWLP_USER.
#ifndef TESTS_CONFORMANCE_DESKTOP_DIALOG_PROBE_H
#define TESTS_CONFORMANCE_DESKTOP_DIALOG_PROBE_H

#include <windows.h>

#include <functional>

struct DialogProbe {
  // Returns what the dialog procedure returns: TRUE for a message it handled.
  std::function<INT_PTR(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)> handle;
};

inline INT_PTR CALLBACK ProbeDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) SetWindowLongPtrA(dialog, DWLP_USER, lParam);
  auto* probe = reinterpret_cast<DialogProbe*>(GetWindowLongPtrA(dialog, DWLP_USER));
  return probe && probe->handle ? probe->handle(dialog, message, wParam, lParam) : FALSE;
}

inline LPARAM AsParam(DialogProbe& probe) { return reinterpret_cast<LPARAM>(&probe); }

#endif  // TESTS_CONFORMANCE_DESKTOP_DIALOG_PROBE_H
