// The Remote Access Service of Windows 95 as a program sees it: the ANSI
// structures in their Windows 95 layouts, the connection states, the error
// codes the launcher meets and the types of the seven functions it binds at
// run time from "rasapi32.dll". Both builds use this header: the Windows
// build's own headers lay these structures out for later Windows versions,
// whose larger sizes Windows 95's RAS refuses; the simulated PC implements
// the same functions for the host build.
#ifndef SDK95_RAS_H
#define SDK95_RAS_H

#include <windows.h>

#define RAS_MaxEntryName 256
#define RAS_MaxDeviceType 16
#define RAS_MaxDeviceName 128
#define RAS_MaxPhoneNumber 128
#define RAS_MaxCallbackNumber 128
#define RAS_UserNameLength 256
#define RAS_PasswordLength 256
#define RAS_DomainLength 15

// RasDialA's notifier type for a window that receives the progress as
// messages; the message number when "RasDialEvent" cannot be registered.
#define RAS_NOTIFIER_WINDOW 0xFFFFFFFFu
#define WM_RASDIALEVENT 0xCCCD

#define ERROR_BUFFER_TOO_SMALL 603
#define ERROR_CANNOT_FIND_PHONEBOOK_ENTRY 623
#define ERROR_INVALID_SIZE 632

DECLARE_HANDLE(HRASCONN);
typedef HRASCONN* LPHRASCONN;

#define RASCS_PAUSED 0x1000
#define RASCS_DONE 0x2000

enum RASCONNSTATE {
  RASCS_OpenPort = 0,
  RASCS_PortOpened,
  RASCS_ConnectDevice,
  RASCS_DeviceConnected,
  RASCS_AllDevicesConnected,
  RASCS_Authenticate,
  RASCS_AuthNotify,
  RASCS_AuthRetry,
  RASCS_AuthCallback,
  RASCS_AuthChangePassword,
  RASCS_AuthProject,
  RASCS_AuthLinkSpeed,
  RASCS_AuthAck,
  RASCS_ReAuthenticate,
  RASCS_Authenticated,
  RASCS_PrepareForCallback,
  RASCS_WaitForModemReset,
  RASCS_WaitForCallback,
  RASCS_Projected,
  RASCS_StartAuthentication,
  RASCS_CallbackComplete,
  RASCS_LogonNetwork,
  RASCS_Interactive = RASCS_PAUSED,
  RASCS_RetryAuthentication,
  RASCS_CallbackSetByCaller,
  RASCS_PasswordExpired,
  RASCS_Connected = RASCS_DONE,
  RASCS_Disconnected
};

// Dial parameters: 1052 bytes.
struct RASDIALPARAMSA {
  DWORD dwSize;
  CHAR szEntryName[RAS_MaxEntryName + 1];
  CHAR szPhoneNumber[RAS_MaxPhoneNumber + 1];
  CHAR szCallbackNumber[RAS_MaxCallbackNumber + 1];
  CHAR szUserName[RAS_UserNameLength + 1];
  CHAR szPassword[RAS_PasswordLength + 1];
  CHAR szDomain[RAS_DomainLength + 1];
};
typedef RASDIALPARAMSA* LPRASDIALPARAMSA;

// One phonebook entry's name: 264 bytes.
struct RASENTRYNAMEA {
  DWORD dwSize;
  CHAR szEntryName[RAS_MaxEntryName + 1];
};
typedef RASENTRYNAMEA* LPRASENTRYNAMEA;

// One live connection: 412 bytes in a 32-bit program.
struct RASCONNA {
  DWORD dwSize;
  HRASCONN hrasconn;
  CHAR szEntryName[RAS_MaxEntryName + 1];
  CHAR szDeviceType[RAS_MaxDeviceType + 1];
  CHAR szDeviceName[RAS_MaxDeviceName + 1];
};
typedef RASCONNA* LPRASCONNA;

// A connection's state: 160 bytes.
struct RASCONNSTATUSA {
  DWORD dwSize;
  RASCONNSTATE rasconnstate;
  DWORD dwError;
  CHAR szDeviceType[RAS_MaxDeviceType + 1];
  CHAR szDeviceName[RAS_MaxDeviceName + 1];
};
typedef RASCONNSTATUSA* LPRASCONNSTATUSA;

// The dial extensions, which the launcher never passes (null).
struct RASDIALEXTENSIONS;
typedef RASDIALEXTENSIONS* LPRASDIALEXTENSIONS;

static_assert(sizeof(RASDIALPARAMSA) == 1052, "the Windows 95 layout");
static_assert(sizeof(RASENTRYNAMEA) == 264, "the Windows 95 layout");
static_assert(sizeof(RASCONNSTATUSA) == 160, "the Windows 95 layout");
static_assert(sizeof(void*) != 4 || sizeof(RASCONNA) == 412, "the Windows 95 layout");

extern "C" {
DWORD WINAPI RasDialA(LPRASDIALEXTENSIONS extensions, LPCSTR phonebook, LPRASDIALPARAMSA parameters,
                      DWORD notifierType, LPVOID notifier, LPHRASCONN connection);
DWORD WINAPI RasHangUpA(HRASCONN connection);
DWORD WINAPI RasGetConnectStatusA(HRASCONN connection, LPRASCONNSTATUSA status);
DWORD WINAPI RasEnumConnectionsA(LPRASCONNA connections, LPDWORD size, LPDWORD count);
DWORD WINAPI RasEditPhonebookEntryA(HWND owner, LPCSTR phonebook, LPCSTR entryName);
DWORD WINAPI RasGetEntryDialParamsA(LPCSTR phonebook, LPRASDIALPARAMSA parameters, LPBOOL passwordReturned);
DWORD WINAPI RasEnumEntriesA(LPCSTR reserved, LPCSTR phonebook, LPRASENTRYNAMEA entries, LPDWORD size,
                             LPDWORD count);
}

#endif  // SDK95_RAS_H
