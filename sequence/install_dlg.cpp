#include "sequence/install_dlg.h"

#include <string.h>

#include "app/process_values.h"
#include "app/text.h"
#include "netdetect/probe_dlg.h"
#include "res/resource.h"
#include "sequence/message_table.h"
#include "sequence/registry_access.h"
#include "sequence/registry_places.h"
#include "steps/media.h"
#include "steps/system_check.h"

BEGIN_MESSAGE_MAP(CInstallDlg, CDialog)
ON_WM_QUERYDRAGICON()
ON_WM_TIMER()
END_MESSAGE_MAP()

namespace {

constexpr int kProbeTimeoutTick = 6;
constexpr int kShowModeVisible = 4;
constexpr int kStageNoMessage = 3;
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

BOOL CInstallDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetIcon(m_hIcon, TRUE);
  SetIcon(m_hIcon, FALSE);
  m_hLookup = nullptr;
  m_nTimerId = 0;
  m_nProbeStarts = 0;
  m_pProbeDlg = nullptr;
  m_dwStatus = 0;
  m_nShowMode = 0;
  m_nStage = 0;
  ShowWindow(SW_HIDE);

  if (!CheckSystemRequirements()) {
    EndDialog(IDCANCEL);
    return FALSE;
  }
  ReadInstallStage();
  FillCdRequestPhrase();
  if (!GreetStage()) {
    EndDialog(IDCANCEL);
    return FALSE;
  }
  const bool probing = StartProbe() != 0;
  SetAutoDial(0);
  SetAutoRunPolicy(0);
  if (!probing) {
    OutputDebugStringA("Error Starting Network Task From Init Dialog\n");
    // Without a probe no tick or completion would ever move the hidden dialog
    // on: the sequence runs as after a failed probe.
    StopProbe();
    if (RunInstallSequence()) EndDialog(IDOK);
  }
  return TRUE;
}

void CInstallDlg::ReadInstallStage() {
  char stage[16] = {};
  DWORD size = sizeof(stage);
  if (QueryRegValue(HKEY_LOCAL_MACHINE, kLauncherKey, kInstallStageValue, stage, &size) != ERROR_SUCCESS) return;
  TerminateReadText(stage, sizeof(stage), size);
  m_nStage = ParseDecimal(stage);
  // A stage the launcher never writes counts as a fresh start.
  if (m_nStage < 0 || m_nStage > kStageNoMessage) m_nStage = 0;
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
  if (m_nStage == kStageNoMessage) return true;
  const MessageEntry text = static_cast<MessageEntry>(kMsgStage0Welcome + m_nStage);
  return MessageBox(MessageText(text), StageCaption(m_nStage), MB_OKCANCEL) != IDCANCEL;
}

void CInstallDlg::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == kProbeTimer && !HandleProbeTick()) return;
  CDialog::OnTimer(nIDEvent);
}

bool CInstallDlg::HandleProbeTick() {
  ++m_nTicks;
  if (m_pProbeDlg == nullptr) {
    CProbeDlg* const created = new CProbeDlg(0);
    m_pProbeDlg = created;
    created->Create(this);
    created->SetPos(1);
    return m_pProbeDlg == created;
  }
  CProbeDlg* const shown = m_pProbeDlg;
  const BOOL cancelled = shown->TakeCancel();
  if (m_pProbeDlg != shown) return false;
  if (cancelled) {
    StopProbe();
    EndDialog(IDOK);
    return true;
  }
  if (m_nTicks == kProbeTimeoutTick) {
    StopProbe();
    if (RunInstallSequence()) EndDialog(IDOK);
    return true;
  }
  shown->StepIt();
  return m_pProbeDlg == shown;
}

LRESULT CInstallDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETTEXT:
      if (m_nShowMode != kShowModeVisible) ShowWindow(SW_HIDE);
      break;
    case WM_QUERYENDSESSION:
      CheckMedia(0);
      break;
    case WM_DESTROY:
      // A probe started inside a closing dialog ends with it, so no lookup
      // completes into a dialog that is gone.
      StopProbe();
      break;
    case kLookupDoneMessage:
      OnLookupDone(wParam, lParam);
      break;
  }
  return CDialog::WindowProc(message, wParam, lParam);
}

void CInstallDlg::OnLookupDone(WPARAM wParam, LPARAM lParam) {
  if (m_hLookup == nullptr || m_hLookup != reinterpret_cast<HANDLE>(wParam)) return;
  if (HIWORD(lParam) == 0) m_dwStatus |= kConnectedBit;
  StopProbe();
  if (RunInstallSequence()) EndDialog(IDCANCEL);
}
