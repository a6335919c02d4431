// Resource identifiers of the launcher: dialog templates, bitmap, icon and
// their controls. Plain macros, so the resource script and the C++ code read
// the same numbers.
#ifndef PLAXINOW_RES_RESOURCE_H
#define PLAXINOW_RES_RESOURCE_H

// Dialog templates.
#define IDD_WELCOME 101
#define IDD_INSTALL 102
#define IDD_PROBE 103
#define IDD_SIGNUP 130

// The welcome dialog's picture (a 216 x 216, 256-colour device-independent
// bitmap) and the icon of the launcher's dialogs.
#define IDB_WELCOME 106
#define IDR_MAINFRAME 128

// Controls.
#define IDC_DONT_SHOW 1000
#define IDC_PROBE_PROGRESS 1003
#define IDC_INSTALL_STATUS 1006

// Strings.
#define IDS_PROBE_TITLE 104

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

#endif
