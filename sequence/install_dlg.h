// The launcher's main window for the whole install sequence (template 102). It
// stays hidden and carries the sequence: the message boxes, the probe's timer
// and completion message, the install stage, and the steps in their order.
// Its members are defined in four files, grouped below by file.
#ifndef SEQUENCE_INSTALL_DLG_H
#define SEQUENCE_INSTALL_DLG_H

#include <windows.h>

#include "common/install_stage.h"
#include "framework/framework.h"
#include "netdetect/probe_dlg_holder.h"
#include "netdetect/winsock_binding.h"

// What StartProbe reports.
enum ProbeStart {
  kProbeNotStarted = 0,
  kProbeRunning = 1,
};

// What CheckProbeResult reports.
enum ProbeResult {
  kProbeFailed = 0,
  kProbeConnected = 1,
};

// What RunInstallSequence reports to the handler that ran it.
enum SequenceResult {
  kSequenceStopped = 0,   // the dialog was ended already, or a second probe runs
  kSequenceFinished = 1,  // the connected road ran to its end: the caller ends the dialog
};

// What InstallNetworkComponents reports.
enum NetworkSetupResult {
  kNetworkSetupEnded = 0,    // the main dialog has been ended
  kNetworkSetupDialled = 1,  // a connection was dialled: the probe runs again
};

class CInstallDlg : public CDialog {
 public:
  explicit CInstallDlg(CWnd* pParent = nullptr);
  ~CInstallDlg() override = default;

 protected:
  // ---- install_dlg.cpp: the dialog's life, its start and the greeting.
  void DoDataExchange(CDataExchange* pDX) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL OnInitDialog() override;
  HCURSOR OnQueryDragIcon();
  // Ends the dialog with `nResult` unless it was ended before in this run:
  // the first end decides the result DoModal returns.
  void EndSequence(int nResult);

  // ---- install_probe.cpp: the connectivity probe.
  // Posted by Winsock when the probe's lookup has completed.
  static constexpr UINT kLookupDoneMessage = WM_USER + 1;
  // The probe's one-second timer.
  static constexpr UINT_PTR kProbeTimer = 1;
  // An asynchronous lookup of the probe host, given six ticks of the
  // one-second timer; running already counts as started.
  ProbeStart StartProbe();
  // Kills the timer, cancels the lookup, releases Winsock and deletes the
  // progress dialog.
  void StopProbe();
  // After a repeated failure the user is told and the dialog is ended.
  ProbeResult CheckProbeResult();
  // Without a probe no tick or completion would ever move the hidden dialog
  // on: after a start that failed, the sequence runs as after a failed probe.
  void RunSequenceWithoutProbe();
  void OnTimer(UINT_PTR nIDEvent);

  // ---- install_sequence.cpp: the steps after a probe.
  // Decides and runs the steps after a probe.
  SequenceResult RunInstallSequence();

  DECLARE_MESSAGE_MAP()

 private:
  // ---- install_dlg.cpp.
  // An empty CD request phrase is filled from "TROZ", or a fixed text.
  void FillCdRequestPhrase();
  // Shows the greeting of the install stage; false when the user cancelled.
  bool GreetStage();

  // ---- install_probe.cpp.
  // The completion message of the probe's lookup.
  void OnLookupDone(WPARAM wParam, LPARAM lParam);
  // One tick of the probe's timer: the progress dialog, Cancel, the time-out.
  // False when the probe was stopped while the progress dialog dispatched
  // messages: the tick then ends at once.
  bool HandleProbeTick();

  // ---- install_sequence.cpp.
  void EnsureServiceNetworkComponent();
  // The browser step; false when it stopped (the user cancelled, or no
  // resume command fits): the dialog is ended.
  bool OfferBrowser();
  // Writes the resume command and runs the browser installer.
  void RunBrowserInstaller(const char* resumeCommand);
  // The command that starts the launcher again after a restart; false, with
  // the user told, when none fits (a step that restarts Windows then stops).
  bool PrepareResumeCommand(char (&resume)[260]);
  void RunProductStep();
  void RecordOutcome();
  // Opens the launch target; on success ends the dialog with `nEndResult`,
  // else tells the user and, for a document, offers to set the service up
  // again.
  void LaunchService(int nEndResult);

  // ---- install_network_components.cpp.
  // Brings a PC without Internet access to a dial-up connection: the drivers
  // and a restart, or the modem, the account and the connection dialog.
  NetworkSetupResult InstallNetworkComponents();
  // The drivers are missing: the sign-up offer, the driver message, the
  // drivers and the restart. Always ends the dialog: IDOK after the driver
  // step, IDCANCEL after a cancel.
  NetworkSetupResult InstallMissingDrivers();
  // The drivers are present: the provider's files, the sign-up offer, the
  // modem and the account set-up as the PC needs them, then the connection
  // dialog.
  NetworkSetupResult ConnectWithDrivers(bool resumed);
  // The sign-up dialog; false when the user cancelled (the dialog is ended).
  bool OfferSignUp();
  // Offers the modem wizard when Windows knows no modem; false when the user
  // cancelled (the dialog is ended).
  bool EnsureModem();

  // ---- install_dial_up_drivers.cpp.
  // Installs the dial-up drivers with the dialog on screen, writes the resume
  // entry and asks for the launcher's CD (askFirst 1). Returns CheckMedia's
  // result: 1 when the CD is back, 0 when the user cancelled (or no resume
  // command fits: nothing is installed then).
  int InstallDialUpDrivers();

  // How the dialog shows itself: kShowModeVisible keeps it on screen; any
  // other value hides it whenever its text is asked for.
  static constexpr int kShowModeVisible = 4;
  static constexpr int kShowModeHidden = 1;
  int m_nShowMode = 0;
  HICON m_hIcon = nullptr;  // large, small and drag icon
  // The probe's outcome, as bits: kConnectedBit once a lookup succeeded.
  static constexpr DWORD kConnectedBit = 1;
  DWORD m_dwStatus = 0;
  WinsockBinding m_winsock;          // Winsock while a probe runs
  HANDLE m_hLookup = nullptr;        // the outstanding host-name lookup
  char m_lookupBuffer[1024] = {};    // receives the lookup's host entry
  UINT_PTR m_nTimerId = 0;           // the probe's one-second timer
  int m_nTicks = 0;                  // timer ticks since the probe started
  ProbeDlgHolder m_probeDlg;         // the probe's progress dialog while shown
  int m_nProbeStarts = 0;            // probe starts since the dialog opened, failed ones too
  InstallStage m_nStage = InstallStage::kFresh;  // read from the launcher key at the start
  bool m_bEnded = false;             // EndSequence has decided the result
};

#endif  // SEQUENCE_INSTALL_DLG_H
