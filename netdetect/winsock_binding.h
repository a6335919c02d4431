// The launcher's run-time binding of Windows Sockets 1.1: "wsock32.dll" from
// the Windows system directory and the four functions the probe uses. The
// binding is complete (module and every function) or empty.
#ifndef NETDETECT_WINSOCK_BINDING_H
#define NETDETECT_WINSOCK_BINDING_H

#include <windows.h>

// What WSAStartup fills in (Winsock 1.1 layout); only the granted version is
// read.
struct WinsockStartupData {
  WORD wVersion;
  WORD wHighVersion;
  char szDescription[257];
  char szSystemStatus[129];
  unsigned short iMaxSockets;
  unsigned short iMaxUdpDg;
  char* lpVendorInfo;
};
static_assert(sizeof(void*) != 4 || sizeof(WinsockStartupData) == 400, "Winsock 1.1 startup data is 400 bytes");

typedef int(WINAPI* WsaStartupFn)(WORD versionRequested, WinsockStartupData* data);
typedef int(WINAPI* WsaCleanupFn)();
typedef HANDLE(WINAPI* WsaAsyncGetHostByNameFn)(HWND window, UINT message, const char* name, char* buffer,
                                                int bufferLength);
typedef int(WINAPI* WsaCancelAsyncRequestFn)(HANDLE request);

struct WinsockBinding {
  HMODULE hModule;
  WsaStartupFn pfnStartup;
  WsaCleanupFn pfnCleanup;
  WsaAsyncGetHostByNameFn pfnAsyncGetHostByName;
  WsaCancelAsyncRequestFn pfnCancelAsyncRequest;
};

// Makes the binding complete: 1 when it is, 0 when the library or one of its
// functions is missing (the binding is then left empty).
int BindWinsock();

// Frees the library, if held, and empties the binding.
void UnbindWinsock();

// True when the binding is complete.
bool WinsockBound();

#endif  // NETDETECT_WINSOCK_BINDING_H
