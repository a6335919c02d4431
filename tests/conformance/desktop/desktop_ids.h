// Ids of the desktop checks' own resources (desktop_test.rc).
#ifndef TESTS_CONFORMANCE_DESKTOP_DESKTOP_IDS_H
#define TESTS_CONFORMANCE_DESKTOP_DESKTOP_IDS_H

// A modal-style dialog with every kind of control the launcher uses.
#define IDD_CONTROLS 201
// Visible as soon as it is made, Cancel its default push button.
#define IDD_CANCEL_DEFAULT 202
// No default push button; a Cancel button and one other.
#define IDD_PLAIN 203
// No template has this id.
#define IDD_MISSING 299

#define IDC_OTHER 300
#define IDC_CHECK 1000
#define IDC_EDIT 1001
#define IDC_PASSWORD 1002
#define IDC_PROGRESS 1003
#define IDC_STATUS 1006
#define IDC_COMBO 1024
#define IDC_GO 5

#define IDS_TITLE 104
#define IDS_EMPTY 105
#define IDS_NEXT_BLOCK 130

#endif  // TESTS_CONFORMANCE_DESKTOP_DESKTOP_IDS_H
