// The connection dialog's dialling steps for Connect, RAS notifications and
// Cancel.
#include "dialup/dial_steps.h"

#include <ras.h>

#include "common/message_table.h"
#include "dialup/dial_status_text.h"

namespace {

DialSteps NoSteps() { return DialSteps{FALSE, FALSE, CString(), FALSE, FALSE, -1, FALSE, 1}; }

}  // namespace

DialSteps StepsBeforeDial() {
  DialSteps steps = NoSteps();
  steps.bShowText = TRUE;
  steps.strText = MessageText(kMsgDialEstablishing);
  steps.nEnableControls = 0;
  return steps;
}

DialSteps StepsAfterDialStart(int started) {
  DialSteps steps = NoSteps();
  if (started != 0) return steps;
  steps.bStopDial = TRUE;
  steps.nEnableControls = 1;
  return steps;
}

BOOL EndsDial(UINT state) { return state == RASCS_Connected || state == RASCS_Disconnected ? TRUE : FALSE; }

DialSteps StepsForDialEvent(UINT state, int dialing, HeldConnection held, const char* entry,
                            const DialTexts& texts) {
  DialSteps steps = NoSteps();
  if (state == RASCS_Connected && (dialing != 1 || held != HeldConnection::kConnected)) return steps;
  if (state == RASCS_Disconnected && held != HeldConnection::kFailed) return steps;
  const DialStatusText status = StatusTextFor(state, entry, texts);
  steps.bShowText = status.bChanges;
  steps.strText = status.strText;
  steps.lResult = status.bConnectionState ? 1 : 0;
  if (state == RASCS_Connected) steps.bEndWithOk = TRUE;
  if (state == RASCS_Disconnected) {
    steps.bStopDial = TRUE;
    steps.bShowFailureMessage = TRUE;
    steps.nEnableControls = 1;
  }
  return steps;
}

DialSteps StepsForCancel(int dialing, const DialTexts& texts) {
  DialSteps steps = NoSteps();
  steps.bStopDial = TRUE;
  steps.bShowText = TRUE;
  steps.strText = texts.strCancelled;
  if (dialing == 1) {
    steps.nEnableControls = 1;
  } else {
    steps.bEndWithCancel = TRUE;
  }
  return steps;
}
