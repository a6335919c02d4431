// The main dialog's life: its start (system check, stage greeting, first
// probe), what it does with the window messages it handles itself (the
// probe's among them), and the one place that ends it.
#include "sequence/install_dlg.h"

#include <string.h>

#include "common/media.h"
#include "common/message_table.h"
#include "common/process_values.h"
#include "common/registry_access.h"
#include "common/registry_places.h"
#include "common/text.h"
#include "res/resource.h"
#include "steps/system_check.h"

BEGIN_MESSAGE_MAP(CInstallDlg, CDialog)
ON_WM_QUERYDRAGICON()
ON_WM_TIMER()
END_MESSAGE_MAP()

namespace {

constexpr size_t kShortestStoredPhrase = 5;

}  // namespace

CInstallDlg::CInstallDlg(CWnd* pParent) : CDialog(IDD_INSTALL, pParent) {
  m_hIcon = AfxGetApp()->LoadIcon(IDR_MAINFRAME);
}

void CInstallDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
}

HCURSOR CInstallDlg::OnQueryDragIcon() {
  return m_hIcon;
}

void CInstallDlg::EndSequence(int nResult) {
  if (m_bEnded) return;
  m_bEnded = true;
  EndDialog(nResult);
}

BOOL CInstallDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetIcon(m_hIcon, TRUE);
  SetIcon(m_hIcon, FALSE);
  m_probe.Reset();
  m_dwStatus = 0;
  m_nShowMode = 0;
  m_nStage = InstallStage::kFresh;
  m_bEnded = false;
  ShowWindow(SW_HIDE);

  if (!CheckSystemRequirements()) {
    EndSequence(IDCANCEL);
    return FALSE;
  }
  m_nStage = ReadInstallStage();
  FillCdRequestPhrase();
  if (!GreetStage()) {
    EndSequence(IDCANCEL);
    return FALSE;
  }
  const bool probing = StartProbe() == kProbeRunning;
  SetAutoDial(0);
  SetAutoRunPolicy(0);
  if (!probing) {
    OutputDebugStringA("Error Starting Network Task From Init Dialog\n");
    RunSequenceWithoutProbe();
  }
  // A sequence that has ended the dialog leaves it nothing to show.
  return m_bEnded ? FALSE : TRUE;
}

void CInstallDlg::FillCdRequestPhrase() {
  char* phrase = g_process.szCdRequestPhrase;
  if (phrase[0] != '\0') return;
  DWORD size = sizeof(g_process.szCdRequestPhrase) - 1;
  if (QueryRegValue(HKEY_LOCAL_MACHINE, kLauncherKey, kStoredCdPhraseValue, phrase, &size) == ERROR_SUCCESS) {
    TerminateReadText(phrase, sizeof(g_process.szCdRequestPhrase), size);
  } else {
    phrase[0] = '\0';
  }
  if (strlen(phrase) < kShortestStoredPhrase) CopyText(g_process.szCdRequestPhrase, MessageText(kMsgCdPhraseFallback));
}

bool CInstallDlg::GreetStage() {
  const char* greeting = StageGreeting(m_nStage);
  if (greeting == nullptr) return true;
  return MessageBox(greeting, StageCaption(m_nStage), MB_OKCANCEL) != IDCANCEL;
}

LRESULT CInstallDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETTEXT:
      if (m_nShowMode != kShowModeVisible) ShowWindow(SW_HIDE);
      break;
    case WM_QUERYENDSESSION:
      CheckMedia(0);
      // Windows asks at any moment, so the CD prompt may have run inside the
      // modal loop of another box or dialog, which the user may have ended
      // meanwhile: a posted message wakes that loop, which then sees it.
      PostMessage(WM_NULL);
      break;
    case WM_DESTROY:
      // A probe started inside a closing dialog ends with it, so no lookup
      // completes into a dialog that is gone.
      StopProbe();
      break;
    case ConnectivityProbe::kLookupDoneMessage:
      OnLookupDone(wParam, lParam);
      break;
  }
  return CDialog::WindowProc(message, wParam, lParam);
}

int CInstallDlg::ShowMessage(const char* text, const char* caption, UINT type) {
  return MessageBox(text, caption, type);
}

void CInstallDlg::ShowDriversInstalling(bool shown) {
  m_nShowMode = shown ? kShowModeVisible : kShowModeHidden;
  ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

ProbeStart CInstallDlg::StartProbe() {
  return m_probe.Start();
}

void CInstallDlg::StopProbe() {
  m_probe.Stop();
}

void CInstallDlg::RunSequenceWithoutProbe() {
  StopProbe();
  if (RunInstallSequence() == kSequenceFinished) EndSequence(IDOK);
}

SequenceResult CInstallDlg::RunInstallSequence() {
  m_dwStatus &= kConnectedBit;
  const ProbeOutcome probe{(m_dwStatus & kConnectedBit) != 0, m_probe.Starts()};
  const SequenceResult result = m_sequence.Run(probe, m_nStage);
  if (result != kSequenceProbeAgain) return result;
  if (StartProbe() != kProbeRunning) RunSequenceWithoutProbe();
  return kSequenceStopped;
}

void CInstallDlg::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == ConnectivityProbe::kTimerId && !HandleProbeTick()) return;
  CDialog::OnTimer(nIDEvent);
}

bool CInstallDlg::HandleProbeTick() {
  switch (m_probe.Tick()) {
    case ProbeTick::kAbandoned:
      return false;
    case ProbeTick::kCancelled:
      StopProbe();
      EndSequence(IDOK);
      break;
    case ProbeTick::kTimedOut:
      StopProbe();
      if (RunInstallSequence() == kSequenceFinished) EndSequence(IDOK);
      break;
    case ProbeTick::kGoesOn:
      break;
  }
  return true;
}

void CInstallDlg::OnLookupDone(WPARAM wParam, LPARAM lParam) {
  const ProbeAnswer answer = m_probe.TakeAnswer(wParam, lParam);
  if (answer == ProbeAnswer::kNotTheProbes) return;
  if (answer == ProbeAnswer::kHostFound) m_dwStatus |= kConnectedBit;
  StopProbe();
  if (RunInstallSequence() == kSequenceFinished) EndSequence(IDCANCEL);
}
