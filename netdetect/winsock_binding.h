// The probe's binding of Windows Sockets 1.1: "wsock32.dll" from the Windows
// system directory with the four functions the probe uses, typed as the
// library declares them. The binding is complete (library and every
// function) or empty; it lets the library go when it is destroyed.
#ifndef NETDETECT_WINSOCK_BINDING_H
#define NETDETECT_WINSOCK_BINDING_H

#include <windows.h>
#include <winsock.h>

#include "framework/library_binding.h"

// The functions of "wsock32.dll" the probe calls, in the order they are bound.
#define WINSOCK_FUNCTIONS(FUNCTION) \
  FUNCTION(WSAStartup)              \
  FUNCTION(WSACleanup)              \
  FUNCTION(WSAAsyncGetHostByName)   \
  FUNCTION(WSACancelAsyncRequest)
LIBRARY_FUNCTIONS(WinsockFunctions, WINSOCK_FUNCTIONS);

class WinsockBinding {
 public:
  WinsockBinding();
  ~WinsockBinding();
  WinsockBinding(const WinsockBinding&) = delete;
  WinsockBinding& operator=(const WinsockBinding&) = delete;

  // Makes the binding complete: 1 when it is, 0 when the library or one of
  // its functions is missing (the binding is then left empty).
  int Bind();
  // Frees the library, if held, and empties the binding.
  void Unbind();
  bool IsBound() const { return m_library.IsLoaded(); }

  // The library's functions; each fails as Winsock fails a call (-1, or a
  // null task handle) when the binding is empty.
  int Startup(WORD versionRequested, LPWSADATA data) const;
  int Cleanup() const;
  HANDLE AsyncGetHostByName(HWND window, UINT message, const char* name, char* buffer, int bufferLength) const;
  int CancelAsyncRequest(HANDLE request) const;

 private:
  LibraryBinding<WinsockFunctions> m_library;
};

#endif  // NETDETECT_WINSOCK_BINDING_H
