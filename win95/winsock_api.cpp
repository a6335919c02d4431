// The functions "wsock32.dll" exports on the simulated PC, answered by the
// current PC's Winsock. A program reaches them only through GetProcAddress.
#include <windows.h>
#include <winsock.h>

#include <string>

#include "faults.h"
#include "pc.h"
#include "winsock.h"

using win95::Fault;
using win95::Pc;


int WINAPI WSAStartup(WORD wVersionRequested, LPWSADATA lpWSAData) {
  if (Pc::Current().faults().Fails(Fault::kWinsockStartup, "WSAStartup")) return win95::kWsaSysNotReady;
  return Pc::Current().winsock().Startup(wVersionRequested, lpWSAData);
}

int WINAPI WSACleanup() { return Pc::Current().winsock().Cleanup(); }

HANDLE WINAPI WSAAsyncGetHostByName(HWND hWnd, UINT wMsg, const char* name, char* buf, int buflen) {
  if (Pc::Current().faults().Fails(Fault::kWinsockLookup, "WSAAsyncGetHostByName", name ? name : "")) {
    SetLastError(win95::kWsaEnobufs);
    return nullptr;
  }
  return Pc::Current().winsock().LookUp(hWnd, wMsg, name, buf, buflen);
}

int WINAPI WSACancelAsyncRequest(HANDLE hAsyncTaskHandle) {
  return Pc::Current().winsock().CancelRequest(hAsyncTaskHandle);
}

namespace win95 {

Libraries::Functions WinsockExports() {
  return {
      {"WSAStartup", Exported(WSAStartup)},
      {"WSACleanup", Exported(WSACleanup)},
      {"WSAAsyncGetHostByName", Exported(WSAAsyncGetHostByName)},
      {"WSACancelAsyncRequest", Exported(WSACancelAsyncRequest)},
  };
}

}  // namespace win95
