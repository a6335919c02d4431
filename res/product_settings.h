// The product's own settings: the service's web address, the host name the
// connectivity probe looks up, the support contacts that the welcome dialog
// shows, the captions by which a second start finds the running launcher's
// dialogs, and the program's version. Each value is written once, here, as a
// string literal or number macro, so that both the C++ code and the resource
// script (whose preprocessor joins adjacent literals as C does) build their
// texts from it.
#ifndef PLAXINOW_RES_PRODUCT_SETTINGS_H
#define PLAXINOW_RES_PRODUCT_SETTINGS_H

// The service's web host: the support web site of the welcome text.
#define PLAXINOW_WEB_HOST "www.plaxium.com"

// The web address opened when the launch target is the service's site.
#define PLAXINOW_SERVICE_URL "http://" PLAXINOW_WEB_HOST "/"

// The host name whose lookup tells whether the PC reaches the Internet.
#define PLAXINOW_PROBE_HOST PLAXINOW_WEB_HOST

// Technical support contacts of the welcome text.
#define PLAXINOW_SUPPORT_PHONE "1-800-555-0199"
#define PLAXINOW_SUPPORT_EMAIL "support@plaxium.com"

// The captions of the launcher's dialogs that no other window owns: the main
// dialog, which owns what the installation shows, and the welcome dialog.
#define PLAXINOW_MAIN_DIALOG_CAPTION "Plaxium Installation"
#define PLAXINOW_WELCOME_CAPTION "Connect to Plaxium"

// The version of PlaxiNow.exe, the same for the file and the product: major,
// minor, release and build number, as its version resource gives them.
#define PLAXINOW_VERSION_MAJOR 1
#define PLAXINOW_VERSION_MINOR 0
#define PLAXINOW_VERSION_RELEASE 0
#define PLAXINOW_VERSION_BUILD 1

#endif
