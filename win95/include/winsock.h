// Windows Sockets 1.1 as the simulated Windows 95 PC offers it in the host
// build: the start-up data, the host entry a lookup writes, and the four
// functions the launcher binds at run time from "wsock32.dll" (a program
// reaches them through GetProcAddress).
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

#define AF_INET 2

// The host entry of a name lookup, in the caller's pointer size: the name,
// the null-terminated lists of aliases and of addresses, each address
// h_length bytes of family h_addrtype in network byte order.
struct hostent {
  char* h_name;
  char** h_aliases;
  short h_addrtype;
  short h_length;
  char** h_addr_list;
};
static_assert(offsetof(hostent, h_addrtype) == 2 * sizeof(char*), "the 1.1 layout");
static_assert(offsetof(hostent, h_addr_list) == 3 * sizeof(char*), "the 1.1 layout");

int WINAPI WSAStartup(WORD wVersionRequested, LPWSADATA lpWSAData);
int WINAPI WSACleanup();
HANDLE WINAPI WSAAsyncGetHostByName(HWND hWnd, UINT wMsg, const char* name, char* buf, int buflen);
int WINAPI WSACancelAsyncRequest(HANDLE hAsyncTaskHandle);

#endif  // WIN95_INCLUDE_WINSOCK_H
