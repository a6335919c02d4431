// The registry operations through which the launcher reads and writes the
// registry. Each opens and closes its key itself and keeps no handle; each
// returns the Win32 result code (ERROR_SUCCESS = 0) unless said otherwise.
// The key is closed on every path after a successful open or create.
#ifndef COMMON_REGISTRY_ACCESS_H
#define COMMON_REGISTRY_ACCESS_H

#include <windows.h>

// Creates the key when missing (RegCreateKeyA) and sets the value with the
// given type and byte count. Returns the code of the create, else of the set.
LONG WriteRegValue(HKEY root, const char* subkey, const char* valueName, const void* data, DWORD byteCount,
                   DWORD type);

// Creates or opens the key with all access (RegCreateKeyExA) and sets a
// REG_SZ value of exactly `byteCount` bytes (the count is not derived from the
// text). Returns the code of the create; of the set when it failed; else of
// closing the key.
LONG WriteRegString(HKEY root, const char* subkey, const char* valueName, const char* text, DWORD byteCount);

// Opens the key for querying (RegOpenKeyExA, KEY_QUERY_VALUE) and reads the
// value (buffer and size may both be null: an existence test). Returns the
// code of the open; of the query when it failed; else of closing the key.
LONG QueryRegValue(HKEY root, const char* subkey, const char* valueName, void* buffer, DWORD* size);

// Opens the key (RegOpenKeyA) and reads the value's bytes into `buffer`;
// `size` holds the buffer's size and receives the bytes returned. Returns the
// code of the open, else of the query. The bytes are returned as stored: a
// text is terminated only if it was stored with its terminator.
LONG ReadRegValue(HKEY root, const char* subkey, const char* valueName, void* buffer, DWORD* size);

// Reads at most `size` bytes of a text value into `text`, which has room for
// `size` + 1, and terminates them after the bytes returned: every byte read
// is kept, also when the value fills all `size` bytes or was stored without
// terminator. On failure `text` keeps its contents. Returns the code of
// ReadRegValue.
LONG ReadRegText(HKEY root, const char* subkey, const char* valueName, char* text, DWORD size);

// Sets the REG_SZ value `valueName` under HKEY_CURRENT_USER's RunOnce key to
// `text` with its terminator. Returns 1 when the value was set, 0 otherwise.
int SetRunOnceCommand(const char* valueName, const char* text);

// Writes the Explorer CD AutoRun policy: 95 00 00 00 (CD AutoRun on, Windows'
// default) when `on` is 1, B5 00 00 00 (CD-ROM drives excluded) for any other
// value. Returns the code of WriteRegValue.
LONG SetAutoRunPolicy(int on);

// Writes Internet Explorer's AutoDial switch: 01 00 00 00 when `on` is 1, four
// zero bytes otherwise. Always returns 1.
int SetAutoDial(int on);

#endif  // COMMON_REGISTRY_ACCESS_H
