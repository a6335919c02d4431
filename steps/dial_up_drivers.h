// The road of a PC whose dial-up drivers are missing: the sign-up offer, the
// driver message, the drivers from the Windows CD with the main dialog on
// screen, the resume entry, the launcher's CD asked back, the stage written
// and Windows restarted.
#ifndef STEPS_DIAL_UP_DRIVERS_H
#define STEPS_DIAL_UP_DRIVERS_H

class SequenceHost;

// The whole road; returns the result the main dialog ends with: IDOK once
// the driver step ran (whether or not Windows restarts after it), IDCANCEL
// when the user cancelled the sign-up offer or the driver message. Stage 1
// and the welcome choice are written only after the CD came back, before
// the restart.
int InstallMissingDrivers(SequenceHost& host);

// Installs the drivers with the main dialog showing "Installing Internet
// Drivers", writes the resume entry and asks for the launcher's CD (askFirst
// 1). Returns 1 when the CD is back, 0 when the user cancelled (or no resume
// command fits: nothing is installed then, and the user was told).
int InstallDialUpDrivers(SequenceHost& host);

#endif  // STEPS_DIAL_UP_DRIVERS_H
