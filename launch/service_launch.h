// Starting the service at the end of the sequence: whether its software is
// installed, and opening the launch target with the shell.
#ifndef LAUNCH_SERVICE_LAUNCH_H
#define LAUNCH_SERVICE_LAUNCH_H

#include <windows.h>

// 1 when the service's software is installed (its product key holds
// "Current Version"), else 0.
int IsProductInstalled();

// How opening the launch target went.
enum LaunchOutcome {
  kNothingToLaunch,     // the launch kind is neither a web address nor a document
  kLaunched,            // the shell opened the target
  kToldNoBrowser,       // a web address could not be opened; the user was told
  kReinstallDeclined,   // a document could not be opened; the user declined setting the service up again
  kReinstallAccepted,   // a document could not be opened; the user wants the service set up again
};

// Opens the launch target with the shell ("shell32.dll" of the system
// directory, loaded for the call); when that fails, or the shell cannot be
// loaded, tells the user in a message box owned by `owner` and, for a
// document, asks whether to set the service up again.
LaunchOutcome OpenLaunchTarget(HWND owner);

#endif  // LAUNCH_SERVICE_LAUNCH_H
