// The launcher's process-wide values: what start-up fixes and the later steps
// read, alive for the whole run. They live together here and nowhere else.
#ifndef COMMON_PROCESS_VALUES_H
#define COMMON_PROCESS_VALUES_H

#include <windows.h>

// The CD request phrase until the configuration file gives another.
constexpr const char kDefaultCdRequestPhrase[] = "Please Insert The Plaxium Install CD.";

enum LaunchKind {
  kLaunchWebAddress = 0,
  kLaunchDocument = 1,
};

struct ProcessValues {
  char szModuleDir[260];        // the executable's directory, with its backslash
  char szMediaRoot[260];        // the directory that holds the media, with its backslash
  char szMediaProbePath[260];   // the evaluation program on the media; present means media present
  char szCdRequestPhrase[261];  // the text of every prompt that asks for the CD
  int nLaunchKind;              // a LaunchKind
  char szLaunchTarget[260];     // document path or web address opened at the end
  int nSkipBrowser;             // 1: the browser step is skipped
  char szWelcomeChoice[9];      // decimal text of up to 8 characters: non-zero means no welcome dialog
  HINSTANCE hResourceInstance;  // where the welcome dialog loads its picture from
  HPALETTE hWelcomePalette;     // the welcome picture's palette while the dialog is up
  int nPaletteEntries;          // entries of that palette; offset of the picture's bits
};

// The one instance. Start-up sets it to its initial state when the process
// starts.
extern ProcessValues g_process;

#endif  // COMMON_PROCESS_VALUES_H
