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

class CWnd;

namespace framework {

// Window objects by handle: a growable array searched in order (a launcher
// has a handful of windows at a time).
class HandleTable {
 public:
  HandleTable() = default;
  ~HandleTable();
  HandleTable(const HandleTable&) = delete;
  HandleTable& operator=(const HandleTable&) = delete;

  // The object of `handle`; null when there is none.
  CWnd* Find(HWND handle) const;
  // Adds `window` for `handle`, which has none yet.
  void Add(HWND handle, CWnd* window);
  // Forgets the entry of `handle` and returns its object (null when none).
  CWnd* Remove(HWND handle);
  bool IsEmpty() const { return m_count == 0; }
  // Forgets the last entry and returns its object; the table is not empty.
  CWnd* TakeLast();
  // Forgets every entry.
  void Clear() { m_count = 0; }

 private:
  struct Entry {
    HWND handle;
    CWnd* window;
  };

  Entry* m_entries = nullptr;
  int m_count = 0;
  int m_capacity = 0;
};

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
  HandleTable permanent_;
  HandleTable temporary_;  // owns its objects
};

}  // namespace framework

#endif  // FRAMEWORK_WINDOW_MAP_H
