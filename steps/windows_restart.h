// Restarting Windows after the dial-up drivers were installed, so that they
// take effect; the resume entry brings the launcher back at the next log-on.
#ifndef STEPS_WINDOWS_RESTART_H
#define STEPS_WINDOWS_RESTART_H

// Tells the user that Windows will restart, waits for OK and restarts Windows,
// closing programs without asking them. When Windows refuses, or the warning
// cannot be shown, the user is told to restart by hand. Non-zero when Windows
// accepted the restart.
int RestartWindows();

#endif  // STEPS_WINDOWS_RESTART_H
