#include "common/message_table.h"
#include "common/sequence_host.h"
#include "netdetect/modems.h"

bool EnsureModem(SequenceHost& host) {
  if (CountInstalledModems() != 0) return true;
  if (host.ShowMessage(MessageText(kMsgInstallModem), MessageText(kMsgCaptionInstallModem), MB_OKCANCEL | MB_ICONQUESTION) == IDCANCEL) {
    return false;
  }
  RunModemWizard();
  return true;
}
