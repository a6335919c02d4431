// The launcher's main window for the whole install sequence (template 102). It
// stays hidden and carries the sequence: the message boxes, the probe's timer
// and completion message, the install stage, and every step as a member.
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
  // Bit value 1 of m_dwStatus: the probe found the Internet.
  static constexpr DWORD kConnectedBit = 1;
  // Posted by Winsock when the probe's lookup has completed.
  static constexpr UINT kLookupDoneMessage = WM_USER + 1;
  // The probe's one-second timer.
  static constexpr UINT_PTR kProbeTimer = 1;

  void DoDataExchange(CDataExchange* pDX) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL OnInitDialog() override;
  void OnTimer(UINT_PTR nIDEvent);
  HCURSOR OnQueryDragIcon();

  // The connectivity probe: an asynchronous lookup of the probe host, given
  // six ticks of the one-second timer. 1 when running (started now or
  // already), 0 when it could not start.
  int StartProbe();
  // Kills the timer, cancels the lookup, releases Winsock and deletes the
  // progress dialog.
  void StopProbe();
  // 1 when the probe found the Internet. After a repeated failure the user is
  // told and the dialog is ended.
  int CheckProbeResult();
  // Decides and runs the steps after a probe. 1 when the connected path ran
  // to its end (the caller ends the dialog), 0 when the dialog was ended
  // already or a second probe runs.
  int RunInstallSequence();

  DECLARE_MESSAGE_MAP()

 private:
  // The completion message of the probe's lookup.
  void OnLookupDone(WPARAM wParam, LPARAM lParam);
  // One tick of the probe's timer: the progress dialog, Cancel, the time-out.
  // False when the probe was stopped while the progress dialog dispatched
  // messages: the tick then ends at once.
  bool HandleProbeTick();

  void EnsureComponent16();
  // The browser step; false when the user cancelled it (the dialog is ended).
  bool OfferBrowser();
  void RunBrowserInstaller();
  void RunProductStep();
  void RecordOutcome();
  // Stands in for the network components sequence until it is built: ends the
  // dialog with 2 and returns 0.
  int InstallNetworkComponents();

  // 0, 1 or 2 (a BrowserKind).
  int DetectBrowser();
  // 1 when the service software is installed.
  int IsProductInstalled();
  // Opens the launch target with the shell; on success ends the dialog with
  // `nEndResult`, else tells the user.
  void LaunchService(int nEndResult);
  // Runs the service's setup program and waits for its window to come and go.
  // 1 when it reported success.
  int RunProductSetup();

  // The install stage from "NARF"; missing or out of range counts as 0.
  void ReadInstallStage();
  // An empty CD request phrase is filled from "TROZ", or a fixed text.
  void FillCdRequestPhrase();
  // Shows the greeting of the install stage; false when the user cancelled.
  bool GreetStage();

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
