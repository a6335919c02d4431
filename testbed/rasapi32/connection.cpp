#include "rasapi32/connection.h"

#include <cstring>

#include "common/phonebook_store.h"
#include "rasapi32/dial_script.h"

namespace rasapi32 {

namespace {

struct Connection {
  bool inUse = false;
  bool hungUp = false;
  bool threadRunning = false;
  HRASCONN handle = nullptr;
  DWORD state = RASCS_OpenPort;
  DWORD error = 0;
  char entry[RAS_MaxEntryName + 1] = {};
  HWND notifyWindow = nullptr;
  DialScript script;
  DWORD stepMs = 0;
  HANDLE stop = nullptr;
};

HMODULE g_module = nullptr;
CRITICAL_SECTION g_lock;
Connection g_connection;
UINT_PTR g_lastHandle = 0x50;

class Locked {
 public:
  Locked() { EnterCriticalSection(&g_lock); }
  ~Locked() { LeaveCriticalSection(&g_lock); }
};

void WriteConnectionFile(const char* entry) {
  char path[MAX_PATH];
  if (!testbed::ReadDialUpText("Connection File", path, sizeof(path))) return;
  const HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, entry, static_cast<DWORD>(std::strlen(entry)), &written, nullptr);
  CloseHandle(file);
}

void RemoveConnectionFile() {
  char path[MAX_PATH];
  if (testbed::ReadDialUpText("Connection File", path, sizeof(path))) DeleteFileA(path);
}

// Called with the lock held: the slot is free for the next dial.
void Release() {
  if (g_connection.stop != nullptr) CloseHandle(g_connection.stop);
  g_connection = Connection();
}

bool IsEnd(DWORD state) {
  return state == RASCS_Connected || state == RASCS_Disconnected;
}

DWORD WINAPI RunDialScript(void*) {
  const UINT message = RegisterWindowMessageA("RasDialEvent");
  for (int index = 0; index < g_connection.script.count; ++index) {
    if (WaitForSingleObject(g_connection.stop, g_connection.stepMs) == WAIT_OBJECT_0) break;
    const DialStep step = g_connection.script.steps[index];
    HWND window = nullptr;
    {
      Locked locked;
      if (g_connection.hungUp) break;
      g_connection.state = step.state;
      g_connection.error = step.error;
      window = g_connection.notifyWindow;
      if (step.state == RASCS_Connected) WriteConnectionFile(g_connection.entry);
    }
    SendMessageA(window, message, step.state, step.error);
    if (IsEnd(step.state)) break;
  }
  {
    Locked locked;
    g_connection.threadRunning = false;
    if (g_connection.hungUp) Release();
  }
  FreeLibraryAndExitThread(g_module, 0);
}

// A hung-up connection reports itself disconnected until it has gone.
void Describe(ConnectionState* connection) {
  connection->handle = g_connection.handle;
  connection->state = g_connection.hungUp ? static_cast<DWORD>(RASCS_Disconnected) : g_connection.state;
  connection->error = g_connection.error;
  std::memcpy(connection->entry, g_connection.entry, sizeof(connection->entry));
}

}  // namespace

void InitializeConnections(HMODULE module) {
  g_module = module;
  InitializeCriticalSection(&g_lock);
}

DWORD StartDial(const char* entry, HWND notifyWindow, HRASCONN* handle) {
  Locked locked;
  if (g_connection.inUse) return kErrorPortAlreadyOpen;
  Connection dial;
  if (!ReadDialScript(&dial.script)) return ERROR_INVALID_PARAMETER;
  dial.stepMs = testbed::ReadDialUpNumber("Step ms");
  std::strncpy(dial.entry, entry, RAS_MaxEntryName);
  dial.notifyWindow = notifyWindow;
  dial.stop = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HMODULE held = nullptr;
  if (dial.stop == nullptr ||
      !GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCSTR>(&RunDialScript), &held)) {
    if (dial.stop != nullptr) CloseHandle(dial.stop);
    return ERROR_NOT_ENOUGH_MEMORY;
  }
  dial.inUse = true;
  dial.threadRunning = true;
  dial.handle = reinterpret_cast<HRASCONN>(++g_lastHandle);
  g_connection = dial;
  const HANDLE thread = CreateThread(nullptr, 0, RunDialScript, nullptr, 0, nullptr);
  if (thread == nullptr) {
    FreeLibrary(held);
    Release();
    return ERROR_NOT_ENOUGH_MEMORY;
  }
  CloseHandle(thread);
  *handle = g_connection.handle;
  return 0;
}

bool FindConnection(HRASCONN handle, ConnectionState* connection) {
  Locked locked;
  if (!g_connection.inUse || handle == nullptr || handle != g_connection.handle) return false;
  Describe(connection);
  return true;
}

bool LiveConnection(ConnectionState* connection) {
  Locked locked;
  if (!g_connection.inUse || g_connection.hungUp) return false;
  Describe(connection);
  return true;
}

DWORD HangUp(HRASCONN handle) {
  Locked locked;
  if (!g_connection.inUse || handle == nullptr || handle != g_connection.handle) return ERROR_INVALID_HANDLE;
  if (g_connection.hungUp) return 0;
  g_connection.hungUp = true;
  if (g_connection.state == RASCS_Connected) RemoveConnectionFile();
  SetEvent(g_connection.stop);
  if (!g_connection.threadRunning) Release();
  return 0;
}

}  // namespace rasapi32
