// The launcher's fixed message texts and captions, by their entry numbers,
// and the greetings of the install stages: every text the launcher shows
// itself, outside its dialog templates and string table.
#ifndef COMMON_MESSAGE_TABLE_H
#define COMMON_MESSAGE_TABLE_H

#include <windows.h>

#include "common/install_stage.h"

enum MessageEntry {
  kMsgStage0Welcome = 0,
  kMsgStage1CheckModem = 1,
  kMsgStage2InstallSoftware = 2,
  kMsgLauncherCaption = 3,
  kMsgInstallDrivers = 4,
  kMsgInstallModem = 5,
  kMsgInstallBrowser = 6,
  kMsgConnectionNotWorking = 7,
  kMsgNoBrowserForUrl = 8,
  kMsgLaunchDocumentFailed = 9,
  kMsgBrowserInstallerFailed = 12,
  kMsgUpgradeBrowser = 13,
  kMsgCdPhraseFallback = 14,
  kMsgNotWindows95 = 15,
  kMsgProcessorRefused = 16,
  kMsgEarlierIntelChip = 18,
  kMsgMipsChip = 19,
  kMsgAlphaChip = 20,
  kMsgPowerPcChip = 21,
  kMsgUnknownChip = 22,
  kMsgAsk486 = 23,
  // What a CD program that cannot be run is told with.
  kMsgEvaluationFailed,
  kMsgSetupFailed,
  kMsgAccountSetUpFailed,
  // The restart after the dial-up drivers.
  kMsgRestartWarning,
  kMsgRestartFailed,
  // A step that restarts Windows from a folder whose path is too long for
  // the resume command.
  kMsgNoResumeCommand,
  // PLAXINOW.INI names a launch document that is not there.
  kMsgLaunchDocumentMissing,
  // Captions.
  kMsgCaptionInstallBrowser,
  kMsgCaptionUpgradeBrowser,
  kMsgCaptionInstallDrivers,
  kMsgCaptionInstallModem,
  kMsgCaptionProgramError,
  kMsgCaptionCdPrompt,
  kMsgCaptionLaunchDocument,
  kMsgCaptionSystemQuestion,
  kMsgCaptionSystemRefusal,
  kMsgCaptionConnection,
  // The connection dialog's status line while it dials; %s is the entry.
  kMsgDialEstablishing,
  kMsgDialOpenPort,
  kMsgDialPortOpened,
  kMsgDialConnectDevice,
  kMsgDialAuthenticate,
  kMsgDialAuthRetry,
  kMsgDialAuthChangePassword,
  kMsgDialAuthenticated,
  kMsgDialWaitForModemReset,
  kMsgCount,
};

// The text of a message table entry; the empty text for one outside the
// table.
const char* MessageText(MessageEntry entry);

// The greeting of an install stage and its caption; a stage without a
// greeting (kFinished, or a value outside the stages) gives null for both.
const char* StageGreeting(InstallStage stage);
const char* StageCaption(InstallStage stage);

// The phrase that names a refused processor in kMsgProcessorRefused: an
// Intel model before the 486 for PROCESSOR_ARCHITECTURE_INTEL, the
// architecture's own phrase for MIPS, Alpha and PowerPC, and the unknown
// chip's for any other.
const char* ProcessorPhrase(WORD architecture);

#endif  // COMMON_MESSAGE_TABLE_H
