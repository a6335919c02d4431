#include "netdetect/winsock_binding.h"

namespace {

constexpr int kSocketError = -1;
const HANDLE kNoTask = nullptr;

}  // namespace

WinsockBinding::WinsockBinding() : m_library("wsock32.dll") {}

WinsockBinding::~WinsockBinding() { Unbind(); }

// A binding that lacks a function is freed at once: it is complete or empty,
// so that being loaded is being bound.
int WinsockBinding::Bind() {
  if (m_library.Load()) return 1;
  m_library.Free();
  return 0;
}

void WinsockBinding::Unbind() { m_library.Free(); }

int WinsockBinding::Startup(WORD versionRequested, LPWSADATA data) const {
  return CallBound(m_library.Bound().pfnWSAStartup, kSocketError, versionRequested, data);
}

int WinsockBinding::Cleanup() const { return CallBound(m_library.Bound().pfnWSACleanup, kSocketError); }

HANDLE WinsockBinding::AsyncGetHostByName(HWND window, UINT message, const char* name, char* buffer,
                                          int bufferLength) const {
  return CallBound(m_library.Bound().pfnWSAAsyncGetHostByName, kNoTask, window, message, name, buffer, bufferLength);
}

int WinsockBinding::CancelAsyncRequest(HANDLE request) const {
  return CallBound(m_library.Bound().pfnWSACancelAsyncRequest, kSocketError, request);
}
