#include "app/process_values.h"
#include "netdetect/probe_dlg.h"
#include "netdetect/winsock_binding.h"
#include "res/product_settings.h"
#include "sequence/install_dlg.h"
#include "sequence/message_table.h"

namespace {

constexpr WORD kWinsockVersion = 0x0101;
constexpr UINT kProbeIntervalMs = 1000;

}  // namespace

int CInstallDlg::StartProbe() {
  if (m_hLookup != nullptr) return 1;
  if (!WinsockBound() && !BindWinsock()) return 0;
  ++m_nProbeStarts;
  const WinsockBinding& winsock = g_process.winsock;
  WinsockStartupData startup = {};
  if (winsock.pfnStartup(kWinsockVersion, &startup) != 0) return 0;
  if (startup.wVersion < kWinsockVersion) return 0;
  m_nTicks = 0;
  m_hLookup = winsock.pfnAsyncGetHostByName(GetSafeHwnd(), kLookupDoneMessage, PLAXINOW_PROBE_HOST, m_lookupBuffer,
                                            sizeof(m_lookupBuffer));
  if (m_hLookup == nullptr) return 0;
  m_nTimerId = SetTimer(kProbeTimer, kProbeIntervalMs, nullptr);
  return 1;
}

void CInstallDlg::StopProbe() {
  KillTimer(m_nTimerId);
  const WinsockBinding& winsock = g_process.winsock;
  if (m_hLookup != nullptr) {
    winsock.pfnCancelAsyncRequest(m_hLookup);
    m_hLookup = nullptr;
  }
  if (WinsockBound()) winsock.pfnCleanup();
  UnbindWinsock();
  if (m_pProbeDlg != nullptr) {
    CProbeDlg::Delete(m_pProbeDlg);
    m_pProbeDlg = nullptr;
  }
}

int CInstallDlg::CheckProbeResult() {
  if ((m_dwStatus & kConnectedBit) != 0) return 1;
  if (m_nProbeStarts > 1) {
    MessageBox(MessageText(kMsgConnectionNotWorking), MessageText(kMsgLauncherCaption), MB_OK | MB_ICONEXCLAMATION);
    EndDialog(IDCANCEL);
  }
  return 0;
}
