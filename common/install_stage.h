// The install stage: how far the installation had come when the launcher last
// wrote it, kept as one decimal digit without terminator in the launcher
// key's "NARF", so that a start after a restart of Windows picks up there.
#ifndef COMMON_INSTALL_STAGE_H
#define COMMON_INSTALL_STAGE_H

#include <windows.h>

enum class InstallStage {
  kFresh = 0,              // nothing done yet, or a finished run that opened a document
  kDriversInstalled = 1,   // the dial-up drivers are in; the modem comes next
  kBrowserInstalled = 2,   // the browser installer ran; the service's software comes next
  kFinished = 3,           // the run ended by opening a web address: no greeting
};

// The stage in "NARF" (read with QueryRegValue into 16 bytes). A missing or
// unreadable value, or one the launcher never writes, counts as kFresh.
InstallStage ReadInstallStage();

// Writes the stage's digit, one byte (WriteRegString). Returns its code.
LONG WriteInstallStage(InstallStage stage);

#endif  // COMMON_INSTALL_STAGE_H
