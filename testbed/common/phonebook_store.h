// The stand-in Dial-Up Networking's phonebook and dial settings, kept in the
// registry so that a harness sets them before a run and the stand-in account
// set-up program adds to them:
//
//   HKEY_LOCAL_MACHINE\Software\PlaxiNow Testbed\Dial-Up
//     "Dial Script"      REG_SZ    the connection states a dial reports, in
//                                  order, as decimal numbers separated by
//                                  spaces; "STATE:ERROR" adds an error code
//                                  (e.g. "0 1 2 3 5 14 8192", "0 1 8193:678")
//     "Step ms"          REG_DWORD the pause before each report
//     "Connection File"  REG_SZ    a file that holds the entry's name while a
//                                  dial has reported it connected and is not
//                                  hung up (how a harness's network learns
//                                  that the PC is online)
//     "Dialled Entry", "Dialled User Name", "Dialled Password"
//                        REG_SZ    the parameters of the last dial, written
//                                  by the library
//   ...\Dial-Up\Phonebook\<entry name>
//     "User Name"        REG_SZ    the stored user name
//     "Password"         REG_SZ    the stored password, when one is saved
#ifndef TESTBED_COMMON_PHONEBOOK_STORE_H
#define TESTBED_COMMON_PHONEBOOK_STORE_H

#include <windows.h>

namespace testbed {

extern const char kDialUpKey[];
extern const char kPhonebookKey[];

// The name of entry `index` of the phonebook in the registry's order into
// name (capacity bytes, at least 257); false when there is no such entry.
bool PhonebookEntryName(DWORD index, char* name, DWORD capacity);

bool PhonebookHasEntry(const char* entry);

// A text value of the entry's key into text (capacity bytes); false when the
// entry or the value is missing or does not fit.
bool ReadEntryText(const char* entry, const char* name, char* text, DWORD capacity);

// Adds an entry with its user name, replacing one of the same name.
LONG AddPhonebookEntry(const char* entry, const char* userName);

// A text value of the Dial-Up key; false when missing or too long.
bool ReadDialUpText(const char* name, char* text, DWORD capacity);

// A REG_DWORD value of the Dial-Up key; 0 when missing.
DWORD ReadDialUpNumber(const char* name);

LONG WriteDialUpText(const char* name, const char* text);

}  // namespace testbed

#endif
