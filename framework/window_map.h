// The framework's map from window handles to the window objects that stand
// for them.
//
// A permanent object is one that the program owns and attached to its window
// (CWnd::Attach, CWnd::SubclassWindow, the dialogs and the controls bound by
// DDX_Control). For any other window the map makes a temporary object that
// holds nothing but the handle; the map owns it, and it stays valid until the
// run ends (AfxWinTerm), so a CWnd* that CWnd::FromHandle, CWnd::GetDlgItem,
// CWnd::FindWindow or CWnd::GetSafeOwner returned may be kept for the run.
#ifndef FRAMEWORK_WINDOW_MAP_H
#define FRAMEWORK_WINDOW_MAP_H

#include <windows.h>

#include <map>
#include <memory>

class CWnd;

namespace framework {

class WindowMap {
 public:
  WindowMap();
  ~WindowMap();
  WindowMap(const WindowMap&) = delete;
  WindowMap& operator=(const WindowMap&) = delete;

  // Makes `window` the permanent object of `handle`. False when the handle
  // already has one.
  bool AddPermanent(HWND handle, CWnd* window);
  // Forgets the permanent object of `handle` when it is `window`.
  void RemovePermanent(HWND handle, const CWnd* window);
  // The permanent object of `handle`; null when there is none.
  CWnd* FindPermanent(HWND handle) const;

  // The temporary object of `handle`, made on first use.
  CWnd* Temporary(HWND handle);

  // Forgets every permanent object and frees every temporary one.
  void Clear();

 private:
  std::map<HWND, CWnd*> permanent_;
  std::map<HWND, std::unique_ptr<CWnd>> temporary_;
};

}  // namespace framework

#endif  // FRAMEWORK_WINDOW_MAP_H
