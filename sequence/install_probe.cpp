// The connectivity probe of the main dialog: an asynchronous lookup of the
// probe host through Winsock, the one-second timer that shows the progress
// dialog and gives the lookup six ticks, and what its outcome decides.
#include <winsock.h>

#include "common/message_table.h"
#include "res/product_settings.h"
#include "sequence/install_dlg.h"

namespace {

constexpr WORD kWinsockVersion = 0x0101;
constexpr UINT kProbeIntervalMs = 1000;
constexpr int kProbeTimeoutTick = 6;

}  // namespace

// Every start counts, also one that fails (no Winsock, a version too old, the
// lookup refused): a start after a failed one is a repeat.
ProbeStart CInstallDlg::StartProbe() {
  if (m_hLookup != nullptr) return kProbeRunning;
  ++m_nProbeStarts;
  if (!m_winsock.IsBound() && !m_winsock.Bind()) return kProbeNotStarted;
  WSADATA startup = {};
  if (m_winsock.Startup(kWinsockVersion, &startup) != 0) return kProbeNotStarted;
  if (startup.wVersion < kWinsockVersion) return kProbeNotStarted;
  m_nTicks = 0;
  m_hLookup = m_winsock.AsyncGetHostByName(GetSafeHwnd(), kLookupDoneMessage, PLAXINOW_PROBE_HOST, m_lookupBuffer,
                                           sizeof(m_lookupBuffer));
  if (m_hLookup == nullptr) return kProbeNotStarted;
  m_nTimerId = SetTimer(kProbeTimer, kProbeIntervalMs, nullptr);
  // The timer is the probe's only time-out: without it a lookup that never
  // answers would leave the hidden dialog waiting for ever, so the probe
  // counts as not started and its caller stops it.
  if (m_nTimerId == 0) return kProbeNotStarted;
  return kProbeRunning;
}

void CInstallDlg::StopProbe() {
  KillTimer(m_nTimerId);
  if (m_hLookup != nullptr) {
    m_winsock.CancelAsyncRequest(m_hLookup);
    m_hLookup = nullptr;
  }
  if (m_winsock.IsBound()) m_winsock.Cleanup();
  m_winsock.Unbind();
  m_probeDlg.Release();
}

void CInstallDlg::RunSequenceWithoutProbe() {
  StopProbe();
  if (RunInstallSequence() == kSequenceFinished) EndSequence(IDOK);
}

ProbeResult CInstallDlg::CheckProbeResult() {
  if ((m_dwStatus & kConnectedBit) != 0) return kProbeConnected;
  if (m_nProbeStarts > 1) {
    MessageBox(MessageText(kMsgConnectionNotWorking), MessageText(kMsgLauncherCaption), MB_OK | MB_ICONEXCLAMATION);
    EndSequence(IDCANCEL);
  }
  return kProbeFailed;
}

void CInstallDlg::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == kProbeTimer && !HandleProbeTick()) return;
  CDialog::OnTimer(nIDEvent);
}

// Each tick decides on its own count: a tick dispatched inside another
// tick's pump counts too, and whichever tick is the sixth ends the wait.
bool CInstallDlg::HandleProbeTick() {
  // A timer message with no probe running (any program can post one) does
  // nothing.
  if (m_hLookup == nullptr) return true;
  const int tick = ++m_nTicks;
  if (m_probeDlg.Get() == nullptr) return m_probeDlg.Show(this) != nullptr;
  CProbeDlg* const shown = m_probeDlg.Get();
  const BOOL cancelled = shown->TakeCancel();
  if (m_probeDlg.Get() != shown) return false;
  if (cancelled) {
    StopProbe();
    EndSequence(IDOK);
    return true;
  }
  if (tick >= kProbeTimeoutTick) {
    StopProbe();
    if (RunInstallSequence() == kSequenceFinished) EndSequence(IDOK);
    return true;
  }
  shown->StepIt();
  return m_probeDlg.Get() == shown;
}

void CInstallDlg::OnLookupDone(WPARAM wParam, LPARAM lParam) {
  if (m_hLookup == nullptr || m_hLookup != reinterpret_cast<HANDLE>(wParam)) return;
  if (HIWORD(lParam) == 0) m_dwStatus |= kConnectedBit;
  StopProbe();
  if (RunInstallSequence() == kSequenceFinished) EndSequence(IDCANCEL);
}
