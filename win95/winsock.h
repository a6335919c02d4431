// The PC's Windows Sockets 1.1: the library "wsock32.dll" of the system
// directory with the four calls a program makes to find out whether a host
// name resolves (WSAStartup, WSACleanup, WSAAsyncGetHostByName,
// WSACancelAsyncRequest), how they answer, and a record of every call.
//
// A lookup answers on the PC's clock: after its delay the host entry is
// written into the caller's buffer and the completion message is posted to
// the caller's window, wParam the task handle and lParam
// MAKELONG(length of the host entry, Winsock error).
#ifndef WIN95_WINSOCK_H
#define WIN95_WINSOCK_H

#include <windows.h>
#include <winsock.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "clock.h"
#include "libraries.h"
#include "system_library.h"

namespace win95 {

class Pc;

// The start-up data of Windows Sockets 1.1, as <winsock.h> declares it.
using WSADATA = ::WSADATA;
constexpr size_t kWsaDescriptionLength = WSADESCRIPTION_LEN;
constexpr size_t kWsaSystemStatusLength = WSASYS_STATUS_LEN;

// Winsock results and error codes the PC's Winsock gives.
constexpr int kSocketError = -1;
constexpr int kWsaEfault = 10014;
constexpr int kWsaEinval = 10022;
constexpr int kWsaEalready = 10037;
constexpr int kWsaEnobufs = 10055;
constexpr int kWsaSysNotReady = 10091;
constexpr int kWsaVerNotSupported = 10092;
constexpr int kWsaNotInitialised = 10093;
constexpr int kWsaHostNotFound = 11001;

// One WSAStartup call: the version asked for and the result.
struct WinsockStartup {
  WORD versionAsked = 0;
  int result = 0;
};

// One WSAAsyncGetHostByName call; `handle` is null when the call failed.
struct WinsockLookup {
  HANDLE handle = nullptr;
  std::string hostName;
  HWND window = nullptr;
  UINT message = 0;
  int bufferLength = 0;
};

// One WSACancelAsyncRequest call: the handle given and the result.
struct WinsockCancel {
  HANDLE handle = nullptr;
  int result = 0;
};

// The exported functions of "wsock32.dll" (winsock_api.cpp).
Libraries::Functions WinsockExports();

class Winsock : public SystemLibrary {
 public:
  static constexpr const char* kLibraryName = "wsock32.dll";
  // How long a lookup from the host table takes.
  static constexpr DWORD kHostTableDelayMs = 50;

  explicit Winsock(Pc& pc);
  Winsock(const Winsock&) = delete;
  Winsock& operator=(const Winsock&) = delete;

  // The test interface of the library is SystemLibrary's: Remove() makes a
  // PC without Windows Sockets.

  // ---- Test interface: how the calls answer.
  // The highest version this Winsock supports (default 0x0101, 1.1; low byte
  // the major version). WSAStartup grants the lower of it and the version
  // asked for.
  void GrantVersion(WORD version) { highestVersion_ = version; }
  // WSAStartup returns `error` (kWsaSysNotReady, ...) from now on.
  void FailStartup(int error) { startupError_ = error; }
  // By default lookups answer from the host table of a PC without a network:
  // "localhost" (in any letter case) resolves, every other name fails with
  // kWsaHostNotFound, after kHostTableDelayMs. From now on every lookup
  // answers after `delayMs` with `error` instead (0: the name resolved).
  void AnswerLookups(DWORD delayMs, int error);
  // From now on lookups never answer.
  void NeverAnswer();
  // From now on the PC reaches the Internet only through Dial-Up Networking:
  // while RAS holds a connection that is up, every lookup answers after
  // `delayMs` with the name resolved; without one, lookups answer from the
  // host table.
  void AnswerLookupsWhileDialledUp(DWORD delayMs);
  // From now on WSAAsyncGetHostByName returns 0 with last error kWsaEnobufs.
  void FailLookupCall() { lookupCallFails_ = true; }
  // WSACancelAsyncRequest cancels nothing and returns 0 from now on, so the
  // completion of a cancelled lookup still comes, as under Wine. By default
  // it cancels as Windows 95 does: a cancelled lookup posts nothing.
  void AnswerCancelledLookups() { cancelsStopNothing_ = true; }

  // ---- Test interface: what the program did.
  const std::vector<WinsockStartup>& Startups() const { return startups_; }
  // The result of each WSACleanup call.
  const std::vector<int>& Cleanups() const { return cleanups_; }
  const std::vector<WinsockLookup>& Lookups() const { return lookups_; }
  const std::vector<WinsockCancel>& Cancels() const { return cancels_; }
  // Successful WSAStartup calls not yet matched by a WSACleanup.
  int StartupCount() const { return startupCount_; }

  // The process that used Winsock has ended: its start-ups count no more,
  // and its pending lookups post nothing and write nothing (their buffers
  // went with the process).
  void EndProcess();

  // ---- The Winsock calls (winsock_api.cpp forwards to these). Failures set
  // the PC's last error, which is what WSAGetLastError reads.
  int Startup(WORD versionAsked, WSADATA* data);
  int Cleanup();
  HANDLE LookUp(HWND window, UINT message, const char* name, char* buffer, int bufferLength);
  int CancelRequest(HANDLE handle);

 private:
  enum class AnswerKind { kHostTable, kFixed, kNever, kWhileDialledUp };
  enum class RequestState { kPending, kCompleted, kCancelled };
  struct Request {
    WinsockLookup call;
    char* buffer = nullptr;
    int error = 0;
    std::optional<Clock::EventId> completion;
    RequestState state = RequestState::kPending;
  };

  void FillStartupData(WORD granted, WSADATA* data) const;
  // The error a lookup of `name` will answer with, and after how long; none
  // when it never answers.
  std::optional<std::pair<DWORD, int>> AnswerFor(const std::string& name) const;
  void Complete(HANDLE handle);
  void Cancel(Request& request);
  void CancelPending();
  void Fail(int error) const;

  Pc& pc_;
  WORD highestVersion_ = 0x0101;
  int startupError_ = 0;
  AnswerKind answerKind_ = AnswerKind::kHostTable;
  DWORD answerDelayMs_ = 0;
  int answerError_ = 0;
  bool lookupCallFails_ = false;
  bool cancelsStopNothing_ = false;
  int startupCount_ = 0;
  uintptr_t lookupCount_ = 0;
  std::map<HANDLE, Request> requests_;
  std::vector<WinsockStartup> startups_;
  std::vector<int> cleanups_;
  std::vector<WinsockLookup> lookups_;
  std::vector<WinsockCancel> cancels_;
};

}  // namespace win95

#endif  // WIN95_WINSOCK_H
