#include "netdetect/winsock_binding.h"

namespace {

enum WinsockSlot { kStartup, kCleanup, kAsyncGetHostByName, kCancelAsyncRequest, kWinsockSlots };

const char* const kWinsockFunctions[kWinsockSlots] = {"WSAStartup", "WSACleanup", "WSAAsyncGetHostByName",
                                                       "WSACancelAsyncRequest"};

constexpr int kSocketError = -1;

}  // namespace

WinsockBinding::WinsockBinding() : m_library("wsock32.dll", kWinsockFunctions, kWinsockSlots) {}

int WinsockBinding::Bind() {
  if (m_library.Load()) return 1;
  m_library.Free();
  return 0;
}

void WinsockBinding::Unbind() { m_library.Free(); }

int WinsockBinding::Startup(WORD versionRequested, LPWSADATA data) const {
  const auto startup = m_library.Get<decltype(&WSAStartup)>(kStartup);
  return startup != nullptr ? startup(versionRequested, data) : kSocketError;
}

int WinsockBinding::Cleanup() const {
  const auto cleanup = m_library.Get<decltype(&WSACleanup)>(kCleanup);
  return cleanup != nullptr ? cleanup() : kSocketError;
}

HANDLE WinsockBinding::AsyncGetHostByName(HWND window, UINT message, const char* name, char* buffer,
                                          int bufferLength) const {
  const auto lookUp = m_library.Get<decltype(&WSAAsyncGetHostByName)>(kAsyncGetHostByName);
  return lookUp != nullptr ? lookUp(window, message, name, buffer, bufferLength) : nullptr;
}

int WinsockBinding::CancelAsyncRequest(HANDLE request) const {
  const auto cancel = m_library.Get<decltype(&WSACancelAsyncRequest)>(kCancelAsyncRequest);
  return cancel != nullptr ? cancel(request) : kSocketError;
}
