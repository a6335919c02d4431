// The browser step of a PC that is online: the offer to install the CD's
// Internet Explorer 2.0, or to upgrade an old one, and its installer, which
// restarts Windows; the launcher comes back at stage 2 by its resume entry.
#ifndef STEPS_BROWSER_INSTALLATION_H
#define STEPS_BROWSER_INSTALLATION_H

class SequenceHost;

// Offers the installation (`upgrade` for a browser too old) in a box owned
// by the main dialog. On OK: stage 2, then the welcome choice, then the
// resume entry are written and the installer runs; it may restart Windows.
// False when the user did not accept (Cancel, or a box that could not be
// shown) or no resume command fits: nothing was written, and the caller
// ends the dialog.
bool InstallBrowser(SequenceHost& host, bool upgrade);

#endif  // STEPS_BROWSER_INSTALLATION_H
