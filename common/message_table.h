// The launcher's fixed message texts, by their entry numbers, and the
// captions of the stage greetings.
#ifndef COMMON_MESSAGE_TABLE_H
#define COMMON_MESSAGE_TABLE_H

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
};

// The text of a message table entry.
const char* MessageText(MessageEntry entry);

// The caption of the greeting for install stage 0, 1 or 2.
const char* StageCaption(int stage);

#endif  // COMMON_MESSAGE_TABLE_H
