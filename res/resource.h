// Resource identifiers of the launcher: dialog templates, bitmap, icon,
// their controls and strings. Plain macros, so the resource script and the C++ code read
// the same numbers.
#ifndef PLAXINOW_RES_RESOURCE_H
#define PLAXINOW_RES_RESOURCE_H

// Dialog templates.
#define IDD_WELCOME 101
#define IDD_INSTALL 102
#define IDD_PROBE 103
#define IDD_CONNECT 166

// The welcome dialog's picture (a 216 x 216, 256-colour device-independent
// bitmap) and the icon of the launcher's dialogs.
#define IDB_WELCOME 106
#define IDR_MAINFRAME 128

// Controls.
#define IDC_DONT_SHOW 1000
#define IDC_PROBE_PROGRESS 1003
#define IDC_INSTALL_STATUS 1006

// Controls of the connection dialog (IDD_CONNECT).
#define IDC_USER_NAME 1000
#define IDC_PASSWORD 1001
#define IDC_CONNECT_STATUS 1012
#define IDC_RECOMMENDATION 1013
#define IDC_SERVICE 1024
#define IDC_SETTINGS 1061
#define IDC_PSINET_INFO 1062

// Strings.
#define IDS_PROBE_TITLE 104
#define IDS_LAN_ENTRY 6000
#define IDS_CANNOT_EDIT_ENTRY 15322
#define IDS_CONNECTION_CANCELLED 15362
#define IDS_CONNECTION_FAILED 15363
#define IDS_CONNECTION_PROBLEM 15366
#define IDS_CONNECTED_TO 15368

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

#endif
