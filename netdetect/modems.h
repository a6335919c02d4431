// The modems Windows knows: the subkeys of the modem class key that describe a
// usable modem, and the control panel's wizard that installs a new one.
#ifndef NETDETECT_MODEMS_H
#define NETDETECT_MODEMS_H

class SequenceHost;

// The number of usable modems: subkeys of the modem class key with a readable
// "Model" that does not begin with "Serial cable" and a "Reset" value. 0 also
// when the key cannot be opened.
int CountInstalledModems();

// Starts the control panel's modem wizard and waits, keeping the launcher's
// windows answering, until the process that shows the wizard's window has
// ended. 1 when the wizard was started (also when its window never appeared
// within the search's bound), 0 when the control panel could not be started.
int RunModemWizard();

// When Windows knows no modem, the modem message (a box owned by the main
// dialog) and, on OK, the wizard. False when the user cancelled the message.
bool EnsureModem(SequenceHost& host);

#endif  // NETDETECT_MODEMS_H
