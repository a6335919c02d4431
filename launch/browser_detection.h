// How the PC's web browser is classified.
#ifndef LAUNCH_BROWSER_DETECTION_H
#define LAUNCH_BROWSER_DETECTION_H

enum BrowserKind {
  BROWSER_NONE = 0,    // no usable browser found
  BROWSER_OLD_IE = 1,  // Internet Explorer with a version before "102"
  BROWSER_USABLE = 2,  // Netscape registered for ".html", or Internet Explorer "102" or later
};

// Classifies the PC's web browser: Netscape when its program exists and it
// is registered for ".html", else Internet Explorer by its "IVer" version.
BrowserKind DetectBrowser();

#endif  // LAUNCH_BROWSER_DETECTION_H
