// The table of status texts by connection state.
#include "dialup/dial_status_text.h"

#include <ras.h>

#include "common/message_table.h"

namespace {

// The states that put a built-in text on the status line; %s is the entry.
struct StateText {
  RASCONNSTATE state;
  MessageEntry format;
};

const StateText kStateTexts[] = {
    {RASCS_OpenPort, kMsgDialOpenPort},
    {RASCS_PortOpened, kMsgDialPortOpened},
    {RASCS_ConnectDevice, kMsgDialConnectDevice},
    {RASCS_Authenticate, kMsgDialAuthenticate},
    {RASCS_AuthRetry, kMsgDialAuthRetry},
    {RASCS_AuthChangePassword, kMsgDialAuthChangePassword},
    {RASCS_Authenticated, kMsgDialAuthenticated},
    {RASCS_WaitForModemReset, kMsgDialWaitForModemReset},
};

bool IsConnectionState(UINT state) {
  return state <= RASCS_LogonNetwork || (state >= RASCS_Interactive && state <= RASCS_PasswordExpired) ||
         state == RASCS_Connected || state == RASCS_Disconnected;
}

DialStatusText Showing(const char* format, const char* entry) {
  DialStatusText text{TRUE, TRUE, CString()};
  text.strText.Format(format, entry);
  return text;
}

}  // namespace

DialStatusText StatusTextFor(UINT state, const char* entry, const DialTexts& texts) {
  if (state == RASCS_Connected) return Showing(texts.strConnected, entry);
  if (state == RASCS_Disconnected) return DialStatusText{TRUE, TRUE, texts.strFailed};
  for (const StateText& row : kStateTexts) {
    if (row.state == state) return Showing(MessageText(row.format), entry);
  }
  return DialStatusText{IsConnectionState(state) ? TRUE : FALSE, FALSE, CString()};
}
