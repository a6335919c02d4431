// What the launcher opens at the end of the install sequence, decided before
// the main dialog opens: a pending launch left in the launcher key by another
// program of the service, else the configuration file beside the executable.
#ifndef APP_LAUNCH_CONFIG_H
#define APP_LAUNCH_CONFIG_H

#include <windows.h>

// Takes the launch kind and target from "POIT" ("PXI_LAUNCH" or "WEB_LAUNCH",
// one separator character, the target). Returns 1 when a pending launch was
// taken, 0 when there is none (nothing changed).
int ReadPendingLaunch();

// Reads "PLAXINOW.INI" in the module directory: the launch target, the CD
// request phrase and the skip-browser flag, then shows the welcome dialog
// unless the stored welcome choice says not to. Returns 1 when the file is
// valid and the welcome dialog was passed or not needed, 0 when there is no
// usable file (the launch target may have been overwritten), -1 when the
// welcome dialog ended other than with Continue.
int ReadLaunchConfiguration(HINSTANCE instance);

#endif  // APP_LAUNCH_CONFIG_H
