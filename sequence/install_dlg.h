// The launcher's main window for the whole install sequence (template 102). It
// stays hidden and carries the sequence: it owns the message boxes, the
// probe's timer and completion message and the install stage, hands the
// probe's events to the probe and the probe's outcome to the install
// sequence, and shows itself only while the dial-up drivers go in.
#ifndef SEQUENCE_INSTALL_DLG_H
#define SEQUENCE_INSTALL_DLG_H

#include <windows.h>

#include "common/install_stage.h"
#include "common/sequence_host.h"
#include "framework/framework.h"
#include "netdetect/connectivity_probe.h"
#include "sequence/install_sequence.h"

class CInstallDlg : public CDialog, private SequenceHost {
 public:
  explicit CInstallDlg(CWnd* pParent = nullptr);
  ~CInstallDlg() override = default;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL OnInitDialog() override;
  HCURSOR OnQueryDragIcon();
  void OnTimer(UINT_PTR nIDEvent);

  // The probe: a start while one runs changes nothing.
  ProbeStart StartProbe();
  void StopProbe();
  // Runs the install sequence on the probe's outcome; a second probe after
  // a dial starts here.
  SequenceResult RunInstallSequence();
  // Without a probe no tick or completion would ever move the hidden dialog
  // on: after a start that failed, the sequence runs as after a failed probe.
  void RunSequenceWithoutProbe();

  DECLARE_MESSAGE_MAP()

 private:
  // ---- SequenceHost.
  HWND Owner() const override { return GetSafeHwnd(); }
  int ShowMessage(const char* text, const char* caption, UINT type) override;
  // Ends the dialog with `nResult` unless it was ended before in this run:
  // the first end decides the result DoModal returns.
  void EndSequence(int nResult) override;
  void ShowDriversInstalling(bool shown) override;

  // An empty CD request phrase is filled from "TROZ", or a fixed text.
  void FillCdRequestPhrase();
  // Shows the greeting of the install stage; false when the user cancelled.
  bool GreetStage();
  // The completion message of the probe's lookup.
  void OnLookupDone(WPARAM wParam, LPARAM lParam);
  // One tick of the probe's timer: the progress dialog, Cancel, the time-out.
  // False when the probe was stopped while the progress dialog dispatched
  // messages: the tick then ends at once.
  bool HandleProbeTick();

  // How the dialog shows itself: kShowModeVisible keeps it on screen; any
  // other value hides it whenever its text is asked for.
  static constexpr int kShowModeVisible = 4;
  static constexpr int kShowModeHidden = 1;
  int m_nShowMode = 0;
  HICON m_hIcon = nullptr;  // large, small and drag icon
  // The probe's outcome, as bits: kConnectedBit once a lookup succeeded.
  static constexpr DWORD kConnectedBit = 1;
  DWORD m_dwStatus = 0;
  InstallStage m_nStage = InstallStage::kFresh;  // read from the launcher key at the start
  bool m_bEnded = false;                         // EndSequence has decided the result
  ConnectivityProbe m_probe{*this};
  InstallSequence m_sequence{*this};
};

#endif  // SEQUENCE_INSTALL_DLG_H
