// Windows Sockets 1.1 as the simulated Windows 95 PC offers it in the host
// build: the start-up data and the four functions the launcher binds at run
// time from "wsock32.dll" (a program reaches them through GetProcAddress).
#ifndef WIN95_INCLUDE_WINSOCK_H
#define WIN95_INCLUDE_WINSOCK_H

#include <windows.h>

#include <stddef.h>

#define WSADESCRIPTION_LEN 256
#define WSASYS_STATUS_LEN 128

// Fields in the 1.1 order.
struct WSADATA {
  WORD wVersion;
  WORD wHighVersion;
  char szDescription[WSADESCRIPTION_LEN + 1];
  char szSystemStatus[WSASYS_STATUS_LEN + 1];
  unsigned short iMaxSockets;
  unsigned short iMaxUdpDg;
  char* lpVendorInfo;
};
typedef WSADATA* LPWSADATA;
static_assert(offsetof(WSADATA, szSystemStatus) == 261, "the 1.1 layout");
static_assert(offsetof(WSADATA, iMaxUdpDg) == 392, "the 1.1 layout");

int WINAPI WSAStartup(WORD wVersionRequested, LPWSADATA lpWSAData);
int WINAPI WSACleanup();
HANDLE WINAPI WSAAsyncGetHostByName(HWND hWnd, UINT wMsg, const char* name, char* buf, int buflen);
int WINAPI WSACancelAsyncRequest(HANDLE hAsyncTaskHandle);

#endif  // WIN95_INCLUDE_WINSOCK_H
