// The dialling side of the connection dialog without its window: for
// Connect, for each notification RAS sends during a dial, and for Cancel,
// the steps the dialog takes. The dialog carries them out in the order of
// the fields of DialSteps, each one when its field says so.
#ifndef DIALUP_DIAL_STEPS_H
#define DIALUP_DIAL_STEPS_H

#include <windows.h>

#include "dialup/dial_texts.h"
#include "dialup/held_connection.h"
#include "framework/cstring.h"

// The type of the message box that tells of a failed connection (its
// caption, as every box of the dialog's, is kMsgCaptionConnection).
constexpr UINT kConnectFailureMessageType = MB_OK | MB_ICONSTOP;
// The pause, during which nothing is dispatched, between showing that the
// connection is up and ending the dialog.
constexpr DWORD kConnectedPauseMs = 2000;

struct DialSteps {
  // StopDial: Cancel disabled, the dialling flag cleared, then the hang-up
  // with its wait.
  BOOL bStopDial;
  // The status line set to strText and painted at once.
  BOOL bShowText;
  CString strText;
  // The dialling flag cleared, Sleep(kConnectedPauseMs), the end with IDOK
  // (the password box wiped, the other dialled connections hung up), and
  // strText set once more.
  BOOL bEndWithOk;
  // The message box strFailureMessage of DialTexts, caption
  // kMsgCaptionConnection, type kConnectFailureMessageType, owned by the
  // dialog.
  BOOL bShowFailureMessage;
  // EnableControls(nEnableControls) when it is 0 or 1; -1 leaves them.
  int nEnableControls;
  // The end with IDCANCEL (the password box wiped, every dialled connection
  // hung up).
  BOOL bEndWithCancel;
  // What the dialog's window procedure returns for a notification.
  LRESULT lResult;
};

// Connect, once the three fields are read and before StartDial: "Establishing
// Connection..." on the status line, and every input control and Connect
// disabled (Cancel stays usable).
DialSteps StepsBeforeDial();
// Connect, after StartDial returned `started`: nothing while the dial runs
// (RAS reports through notifications, an adopted connection's included);
// back to idle when RAS refused it: StopDial and every control enabled,
// the status line unchanged and no message shown.
DialSteps StepsAfterDialStart(int started);
// The states that end a dial, connected and disconnected: what the dialog
// does with them depends on what RAS says of its connection.
BOOL EndsDial(UINT state);
// A RAS notification with connection state `state` (its error code changes
// nothing) while dialling `entry` (`dialing` 1), or while idle, where `held`
// is what RAS says of the dialog's own connection: the state's status text;
// connected ends the dialog with IDOK after the pause; disconnected stops
// the dial first and then tells of the failure and makes the dialog idle.
// Any program may send the notification, so an end is taken only when RAS
// says it of the dialog's connection: connected only while dialling and
// `held` kConnected (a connection the dialog has hung up, that RAS reported
// up as Cancel stopped the dial, is no success either), disconnected only
// with `held` kFailed. An end that is not taken does nothing. The result is
// 1, or 0 for a value that is no connection state.
DialSteps StepsForDialEvent(UINT state, int dialing, HeldConnection held, const char* entry,
                            const DialTexts& texts);
// Cancel (also Escape and the close box): the dial stopped, "Connection
// cancelled." shown, then back to idle when a dial was in progress
// (`dialing` 1), else the dialog ends with IDCANCEL.
DialSteps StepsForCancel(int dialing, const DialTexts& texts);

#endif  // DIALUP_DIAL_STEPS_H
