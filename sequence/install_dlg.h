// The launcher's main window for the whole install sequence (template 102). It
// stays hidden and carries the sequence: the message boxes, the probe's timer
// and completion message, the install stage.
#ifndef SEQUENCE_INSTALL_DLG_H
#define SEQUENCE_INSTALL_DLG_H

#include <windows.h>

#include "framework/framework.h"

class CProbeDlg;

class CInstallDlg : public CDialog {
 public:
  explicit CInstallDlg(CWnd* pParent = nullptr);
  ~CInstallDlg() override = default;

  // Opens the key for querying and reads the value (buffer and size may both
  // be null: an existence test). Returns the code of the open; of the query
  // when it failed; else of closing the key.
  static LONG QueryRegValue(HKEY root, const char* subkey, const char* valueName, void* buffer, DWORD* size);

  // Creates or opens the key with all access and sets a REG_SZ value of
  // exactly `byteCount` bytes. Returns the code of the create; of the set when
  // it failed; else of closing the key.
  static LONG WriteRegString(HKEY root, const char* subkey, const char* valueName, const char* text, DWORD byteCount);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  DECLARE_MESSAGE_MAP()

 private:
  int m_nShowMode = 0;               // 4: stays visible; else hides when its text is asked for
  HICON m_hIcon = nullptr;           // large, small and drag icon
  DWORD m_dwStatus = 0;              // bit value 1: the probe found the Internet
  HANDLE m_hLookup = nullptr;        // the outstanding host-name lookup
  char m_lookupBuffer[1024] = {};    // receives the lookup's host entry
  UINT_PTR m_nTimerId = 0;           // the probe's one-second timer
  int m_nTicks = 0;                  // timer ticks since the probe started
  CProbeDlg* m_pProbeDlg = nullptr;  // the probe's progress dialog
  int m_nProbeStarts = 0;            // probe starts since the dialog opened
  int m_nStage = 0;                  // install stage read from the launcher key
};

#endif  // SEQUENCE_INSTALL_DLG_H
