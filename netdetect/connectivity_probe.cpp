#include "netdetect/connectivity_probe.h"

#include <string.h>
#include <winsock.h>

#include "netdetect/host_entry.h"
#include "res/product_settings.h"

namespace {

constexpr WORD kWinsockVersion = 0x0101;
constexpr UINT kProbeIntervalMs = 1000;
constexpr int kProbeTimeoutTick = 6;

}  // namespace

ConnectivityProbe::ConnectivityProbe(CWnd& window) : m_window(window) {}

void ConnectivityProbe::Reset() {
  Stop();
  ReleaseWinsock();
  m_nProbeStarts = 0;
}

ProbeStart ConnectivityProbe::Start() {
  if (m_hLookup != nullptr) return kProbeRunning;
  ++m_nProbeStarts;
  if (!m_winsock.IsBound() && !m_winsock.Bind()) return kProbeNotStarted;
  if (!m_bStartedUp) {
    WSADATA startup = {};
    if (m_winsock.Startup(kWinsockVersion, &startup) != 0) return kProbeNotStarted;
    if (startup.wVersion < kWinsockVersion) {
      m_winsock.Cleanup();
      return kProbeNotStarted;
    }
    m_bStartedUp = true;
  }
  m_nTicks = 0;
  // Cleared, the buffer holds a host entry only once this lookup has written one.
  memset(m_lookupBuffer, 0, sizeof(m_lookupBuffer));
  m_hLookup = m_winsock.AsyncGetHostByName(m_window.GetSafeHwnd(), kLookupDoneMessage, PLAXINOW_PROBE_HOST,
                                           m_lookupBuffer, sizeof(m_lookupBuffer));
  if (m_hLookup == nullptr) return kProbeNotStarted;
  m_nTimerId = m_window.SetTimer(kTimerId, kProbeIntervalMs, nullptr);
  // The timer is the probe's only time-out: without it a lookup that never
  // answers would leave the window waiting for ever, so the probe counts as
  // not started and its owner stops it.
  if (m_nTimerId == 0) return kProbeNotStarted;
  return kProbeRunning;
}

void ConnectivityProbe::Stop() {
  if (m_nTimerId != 0) {
    m_window.KillTimer(m_nTimerId);
    m_nTimerId = 0;
  }
  if (m_hLookup != nullptr) {
    m_winsock.CancelAsyncRequest(m_hLookup);
    m_hLookup = nullptr;
  }
  m_probeDlg.Release();
}

void ConnectivityProbe::ReleaseWinsock() {
  if (m_bStartedUp) m_winsock.Cleanup();
  m_bStartedUp = false;
  m_winsock.Unbind();
}

ProbeAnswer ConnectivityProbe::TakeAnswer(WPARAM wParam, LPARAM lParam) const {
  if (m_hLookup == nullptr || m_hLookup != reinterpret_cast<HANDLE>(wParam)) return ProbeAnswer::kNotTheProbes;
  if (HIWORD(lParam) != 0) return ProbeAnswer::kHostNotFound;
  // Winsock writes the host entry before it posts its success: a success
  // over a buffer the lookup never filled was posted by another program, and
  // the probe waits on for its own completion or its time-out.
  return HoldsHostEntry(m_lookupBuffer, sizeof(m_lookupBuffer)) ? ProbeAnswer::kHostFound
                                                                 : ProbeAnswer::kNotTheProbes;
}

ProbeTick ConnectivityProbe::Tick() {
  // A timer message with no probe running (any program can post one) does
  // nothing.
  if (m_hLookup == nullptr) return ProbeTick::kGoesOn;
  const int tick = ++m_nTicks;
  if (m_probeDlg.Get() == nullptr) {
    return m_probeDlg.Show(&m_window) != nullptr ? ProbeTick::kGoesOn : ProbeTick::kAbandoned;
  }
  CProbeDlg* const shown = m_probeDlg.Get();
  const BOOL cancelled = shown->TakeCancel();
  if (m_probeDlg.Get() != shown) return ProbeTick::kAbandoned;
  if (cancelled) return ProbeTick::kCancelled;
  if (tick >= kProbeTimeoutTick) return ProbeTick::kTimedOut;
  shown->StepIt();
  return m_probeDlg.Get() == shown ? ProbeTick::kGoesOn : ProbeTick::kAbandoned;
}
