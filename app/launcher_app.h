// The launcher's application object: a start while another launcher runs
// ends at once; start-up fixes the directories, finds the CD, decides what
// is launched at the end, and runs the main dialog.
#ifndef APP_LAUNCHER_APP_H
#define APP_LAUNCHER_APP_H

#include "framework/framework.h"

class CLauncherApp : public CWinApp {
 public:
  CLauncherApp() = default;
  ~CLauncherApp() override = default;

  // Only the one launcher on the PC starts; another start brings that one's
  // window to the front and ends before anything of its run is set up.
  BOOL AcceptStart() override;

  // Does all of the launcher's work and returns FALSE, so the application
  // ends as soon as it returns.
  BOOL InitInstance() override;

  DECLARE_MESSAGE_MAP()
};

extern CLauncherApp theApp;

#endif  // APP_LAUNCHER_APP_H
