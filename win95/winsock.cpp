#include "winsock.h"

#include <cstring>

#include "host_entry.h"
#include "names.h"
#include "pc.h"
#include "remote_access.h"
#include "system.h"

namespace win95 {

namespace {

constexpr uintptr_t kFirstLookupHandle = 0x4e20;
constexpr uint8_t kLoopbackAddress[4] = {127, 0, 0, 1};
// Where any other name that a test lets resolve lies (a documentation address).
constexpr uint8_t kServiceAddress[4] = {192, 0, 2, 10};

BYTE Major(WORD version) { return static_cast<BYTE>(version & 0xff); }
BYTE Minor(WORD version) { return static_cast<BYTE>(version >> 8); }

// The lower of two versions, major version first.
WORD Lower(WORD a, WORD b) {
  if (Major(a) != Major(b)) return Major(a) < Major(b) ? a : b;
  return Minor(a) < Minor(b) ? a : b;
}

bool IsLocalHost(const std::string& name) { return SameName(name, "localhost"); }

// A PC without a network knows only itself.
std::pair<DWORD, int> HostTableAnswer(const std::string& name) {
  return std::make_pair(Winsock::kHostTableDelayMs, IsLocalHost(name) ? 0 : kWsaHostNotFound);
}

// Whether RAS holds a connection that is up.
bool IsDialledUp(const Ras& ras) {
  for (const RasConnection& connection : ras.Connections()) {
    if (connection.state == RASCS_Connected) return true;
  }
  return false;
}

template <size_t N>
void CopyText(char (&to)[N], const char* text) {
  std::strncpy(to, text, N - 1);
  to[N - 1] = '\0';
}

}  // namespace

Winsock::Winsock(Pc& pc) : SystemLibrary(pc, kLibraryName, WinsockExports), pc_(pc) {}

void Winsock::AnswerLookups(DWORD delayMs, int error) {
  answerKind_ = AnswerKind::kFixed;
  answerDelayMs_ = delayMs;
  answerError_ = error;
}

void Winsock::NeverAnswer() { answerKind_ = AnswerKind::kNever; }

void Winsock::AnswerLookupsWhileDialledUp(DWORD delayMs) {
  answerKind_ = AnswerKind::kWhileDialledUp;
  answerDelayMs_ = delayMs;
  answerError_ = 0;
}

void Winsock::Fail(int error) const { pc_.system().SetLastError(static_cast<DWORD>(error)); }

// A version 0.x is refused, yet the data tells what would be granted.
int Winsock::Startup(WORD versionAsked, WSADATA* data) {
  int result = 0;
  if (startupError_ != 0) {
    result = startupError_;
  } else if (data == nullptr) {
    result = kWsaEfault;
  } else if (Major(versionAsked) == 0) {
    FillStartupData(highestVersion_, data);
    result = kWsaVerNotSupported;
  } else {
    FillStartupData(Lower(versionAsked, highestVersion_), data);
    ++startupCount_;
  }
  startups_.push_back(WinsockStartup{versionAsked, result});
  return result;
}

void Winsock::FillStartupData(WORD granted, WSADATA* data) const {
  data->wVersion = granted;
  data->wHighVersion = highestVersion_;
  CopyText(data->szDescription, "Windows Sockets of the simulated PC");
  CopyText(data->szSystemStatus, "Running");
  data->iMaxSockets = 32767;
  data->iMaxUdpDg = 65467;
}

// The last cleanup ends the lookups still pending without a message, as
// Windows does.
int Winsock::Cleanup() {
  int result = 0;
  if (startupCount_ == 0) {
    Fail(kWsaNotInitialised);
    result = kSocketError;
  } else if (--startupCount_ == 0 && !cancelsStopNothing_) {
    CancelPending();
  }
  cleanups_.push_back(result);
  return result;
}

// A lookup before WSAStartup is accepted and answers at once with
// kWsaNotInitialised, as under Wine.
HANDLE Winsock::LookUp(HWND window, UINT message, const char* name, char* buffer, int bufferLength) {
  Request request;
  request.call = WinsockLookup{nullptr, name == nullptr ? "" : name, window, message, bufferLength};
  request.buffer = buffer;
  if (lookupCallFails_ || name == nullptr) {
    Fail(lookupCallFails_ ? kWsaEnobufs : kWsaEfault);
    lookups_.push_back(request.call);
    return nullptr;
  }
  const HANDLE handle = reinterpret_cast<HANDLE>(kFirstLookupHandle + lookupCount_++);
  request.call.handle = handle;
  lookups_.push_back(request.call);

  const std::optional<std::pair<DWORD, int>> answer =
      startupCount_ > 0 ? AnswerFor(name) : std::make_pair(DWORD{0}, kWsaNotInitialised);
  if (answer) {
    request.error = answer->second;
    request.completion = pc_.clock().Schedule(answer->first, [this, handle] { Complete(handle); });
  }
  requests_.emplace(handle, std::move(request));
  return handle;
}

std::optional<std::pair<DWORD, int>> Winsock::AnswerFor(const std::string& name) const {
  switch (answerKind_) {
    case AnswerKind::kHostTable:
      return HostTableAnswer(name);
    case AnswerKind::kFixed:
      return std::make_pair(answerDelayMs_, answerError_);
    case AnswerKind::kWhileDialledUp:
      if (IsDialledUp(pc_.ras())) return std::make_pair(answerDelayMs_, 0);
      return HostTableAnswer(name);
    case AnswerKind::kNever:
      break;
  }
  return std::nullopt;
}

// A buffer too small for the host entry gets nothing written and the error
// kWsaEnobufs with the length it would have needed.
void Winsock::Complete(HANDLE handle) {
  Request& request = requests_.at(handle);
  request.state = RequestState::kCompleted;
  request.completion.reset();
  int error = request.error;
  WORD length = 0;
  if (error == 0) {
    const std::string& name = request.call.hostName;
    length = static_cast<WORD>(HostEntrySize(name));
    if (request.call.bufferLength < HostEntrySize(name) || request.buffer == nullptr) {
      error = kWsaEnobufs;
    } else {
      WriteHostEntry(request.buffer, name, IsLocalHost(name) ? kLoopbackAddress : kServiceAddress);
    }
  }
  PostMessageA(request.call.window, request.call.message, reinterpret_cast<WPARAM>(handle), MAKELPARAM(length, error));
}

void Winsock::Cancel(Request& request) {
  if (request.completion) pc_.clock().Cancel(*request.completion);
  request.completion.reset();
  request.state = RequestState::kCancelled;
}

void Winsock::EndProcess() {
  CancelPending();
  startupCount_ = 0;
}

void Winsock::CancelPending() {
  for (auto& entry : requests_) {
    if (entry.second.state == RequestState::kPending) Cancel(entry.second);
  }
}

// Windows fails the cancel of a lookup that has completed (its message may
// still be queued) with kWsaEalready, and of an unknown or cancelled one with
// kWsaEinval.
int Winsock::CancelRequest(HANDLE handle) {
  int result = 0;
  auto it = requests_.find(handle);
  if (cancelsStopNothing_) {
    // Nothing is cancelled and nothing fails.
  } else if (it == requests_.end() || it->second.state == RequestState::kCancelled) {
    Fail(kWsaEinval);
    result = kSocketError;
  } else if (it->second.state == RequestState::kCompleted) {
    Fail(kWsaEalready);
    result = kSocketError;
  } else {
    Cancel(it->second);
  }
  cancels_.push_back(WinsockCancel{handle, result});
  return result;
}

}  // namespace win95
