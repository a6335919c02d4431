// The launcher's application object: start-up fixes the directories, finds the
// CD, decides what is launched at the end, and runs the main dialog.
#ifndef APP_LAUNCHER_APP_H
#define APP_LAUNCHER_APP_H

#include "framework/framework.h"

class CLauncherApp : public CWinApp {
 public:
  CLauncherApp() = default;
  ~CLauncherApp() override = default;

  // Does all of the launcher's work and returns FALSE, so the application
  // ends as soon as it returns.
  BOOL InitInstance() override;

  DECLARE_MESSAGE_MAP()
};

extern CLauncherApp theApp;

#endif  // APP_LAUNCHER_APP_H
