// Calls that fail on purpose: a test names a family of Win32 calls and a
// number N, and the Nth call of that family made on the PC fails the way
// Windows fails it (each family's entry points below say how). Every call of
// a family is counted, armed or not, across all the processes the PC runs, so
// a test learns how many calls a road makes and can fail each one in turn:
//
//   pc.faults().FailCall(win95::Fault::kRegistrySet, 3);  // the third RegSetValueExA fails
//   ... run the launcher ...
//   pc.faults().Calls(win95::Fault::kRegistrySet);        // how many were made
//   pc.faults().Failed();                                  // which call failed, if one did
//
// The entry points of a family ask `Fails` first and, when it says so, return
// the family's failure without touching the rest of the PC:
//
//   kRegistryOpen   RegOpenKeyA, RegOpenKeyExA, RegCreateKeyA, RegCreateKeyExA:
//                   ERROR_ACCESS_DENIED, the result handle null
//   kRegistryQuery  RegQueryValueExA, RegEnumKeyA: ERROR_ACCESS_DENIED
//   kRegistrySet    RegSetValueExA, RegDeleteValueA: ERROR_ACCESS_DENIED
//   kFileFind       FindFirstFileA: INVALID_HANDLE_VALUE, last error ERROR_ACCESS_DENIED
//   kFileCopy       CopyFileA: FALSE, last error ERROR_SHARING_VIOLATION
//   kProcessStart   CreateProcessA: FALSE, last error ERROR_NOT_ENOUGH_MEMORY;
//                   OpenProcess: null, last error ERROR_INVALID_PARAMETER (the
//                   process ended before it was opened)
//   kWindowCreate   CreateDialogParamA: null; DialogBoxParamA: -1; last error
//                   ERROR_NOT_ENOUGH_MEMORY (the system's window memory is full)
//   kMessageBox     MessageBoxA: 0, last error ERROR_NOT_ENOUGH_MEMORY
//   kTimer          SetTimer: 0, last error ERROR_NOT_ENOUGH_MEMORY
//   kMemory         GlobalAlloc: null, last error ERROR_NOT_ENOUGH_MEMORY
//   kWinsockStartup WSAStartup: WSASYSNOTREADY
//   kWinsockLookup  WSAAsyncGetHostByName: a null task handle, last error WSAENOBUFS
//   kRas            the seven RAS functions: their RAS error code, nothing written
//   kRestart        ExitWindowsEx: FALSE, last error ERROR_NOT_ENOUGH_MEMORY
//   kMutex          CreateMutexA: null, last error ERROR_NOT_ENOUGH_MEMORY
#ifndef WIN95_FAULTS_H
#define WIN95_FAULTS_H

#include <windows.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace win95 {

class Clock;

enum class Fault {
  kRegistryOpen,
  kRegistryQuery,
  kRegistrySet,
  kFileFind,
  kFileCopy,
  kProcessStart,
  kWindowCreate,
  kMessageBox,
  kTimer,
  kMemory,
  kWinsockStartup,
  kWinsockLookup,
  kRas,
  kRestart,
  kMutex,
};
constexpr size_t kFaultFamilies = static_cast<size_t>(Fault::kMutex) + 1;

// The family's name for reports ("registry open", "CreateProcessA", ...).
const char* FaultName(Fault family);

// The call that was made to fail: which one of its family, what it was.
struct FailedCall {
  Fault family;
  int number = 0;          // counted from 1 within its family
  std::string call;        // the Win32 function and what it was asked, e.g. "RegSetValueExA NARF"
  DWORD at = 0;            // on the PC's clock
};

class Faults {
 public:
  explicit Faults(const Clock& clock) : clock_(clock) {}
  Faults(const Faults&) = delete;
  Faults& operator=(const Faults&) = delete;

  // The `number`th call of `family` from the PC's start fails (counted from
  // 1); every other call goes through. Replaces an earlier choice.
  void FailCall(Fault family, int number);

  // For win95's entry points: counts a call of `family`, the function `call`
  // asked for `subject` (a name, a path, a number; described as "call
  // subject"); true when it is the one to fail. The description is put
  // together only then.
  bool Fails(Fault family, const char* call);
  bool Fails(Fault family, const char* call, std::string_view subject);

  int Calls(Fault family) const { return counts_[static_cast<size_t>(family)]; }
  const std::optional<FailedCall>& Failed() const { return failed_; }

 private:
  const Clock& clock_;
  std::array<int, kFaultFamilies> counts_{};
  std::optional<Fault> armed_;
  int armedNumber_ = 0;
  std::optional<FailedCall> failed_;
};

}  // namespace win95

#endif  // WIN95_FAULTS_H
