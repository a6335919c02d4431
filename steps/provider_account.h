// The Internet service provider the CD brings: its dialer's files copied to
// the PC, and its account set-up program, which adds the provider's
// phonebook entry.
#ifndef STEPS_PROVIDER_ACCOUNT_H
#define STEPS_PROVIDER_ACCOUNT_H

#include <windows.h>

// Copies the dialer's settings into the Windows directory and its library
// into the system directory, each only when missing. Nothing is copied when
// the Windows directory cannot be read or does not fit 127 characters.
void CopyProviderFiles();

// Runs the account set-up program from the CD; its messages are owned by
// `owner`.
void RunAccountSetUp(HWND owner);

#endif  // STEPS_PROVIDER_ACCOUNT_H
