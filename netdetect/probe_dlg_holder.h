// Ownership of the probe's progress dialog while the probe shows it: the
// holder makes the dialog and deletes it (CProbeDlg::Delete, which waits for
// an operation that is dispatching messages) when it lets it go or is
// destroyed itself.
#ifndef NETDETECT_PROBE_DLG_HOLDER_H
#define NETDETECT_PROBE_DLG_HOLDER_H

#include "netdetect/probe_dlg.h"

class ProbeDlgHolder {
 public:
  ProbeDlgHolder() = default;
  ~ProbeDlgHolder() { Release(); }

  // The dialog held; null when none.
  CProbeDlg* Get() const { return m_pDialog; }
  // Holds a new dialog (title 104) and shows it over `pOwner` with the bar at
  // 1. Returns it, or null when a dialog was let go while it was being shown
  // (Create and SetPos dispatch messages).
  CProbeDlg* Show(CWnd* pOwner);
  // Deletes the dialog held, if any.
  void Release();

 private:
  // One holder per dialog.
  ProbeDlgHolder(const ProbeDlgHolder&) = delete;
  ProbeDlgHolder& operator=(const ProbeDlgHolder&) = delete;

  CProbeDlg* m_pDialog = nullptr;
};

#endif  // NETDETECT_PROBE_DLG_HOLDER_H
