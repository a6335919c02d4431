#include "netdetect/winsock_binding.h"

#include "app/process_values.h"
#include "app/text.h"

namespace {

// GetProcAddress hands out a generic function pointer; it becomes the
// function's own type through the one generic type that converts to any.
template <typename Function>
Function Resolve(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// Winsock comes from the Windows system directory by its full path, so that a
// "wsock32.dll" beside the launcher or in the current directory is never
// loaded in its place.
HMODULE LoadSystemWinsock() {
  char directory[MAX_PATH];
  const UINT length = GetSystemDirectoryA(directory, sizeof(directory));
  if (length == 0 || length >= sizeof(directory)) return nullptr;
  char path[MAX_PATH];
  if (!FormatText(path, sizeof(path), "%s\\%s", directory, "wsock32.dll")) return nullptr;
  return LoadLibraryA(path);
}

}  // namespace

bool WinsockBound() {
  return g_process.winsock.hModule != nullptr;
}

int BindWinsock() {
  WinsockBinding& binding = g_process.winsock;
  if (WinsockBound()) return 1;
  binding.hModule = LoadSystemWinsock();
  if (binding.hModule == nullptr) return 0;
  binding.pfnStartup = Resolve<WsaStartupFn>(binding.hModule, "WSAStartup");
  binding.pfnCleanup = binding.pfnStartup ? Resolve<WsaCleanupFn>(binding.hModule, "WSACleanup") : nullptr;
  binding.pfnAsyncGetHostByName =
      binding.pfnCleanup ? Resolve<WsaAsyncGetHostByNameFn>(binding.hModule, "WSAAsyncGetHostByName") : nullptr;
  binding.pfnCancelAsyncRequest =
      binding.pfnAsyncGetHostByName ? Resolve<WsaCancelAsyncRequestFn>(binding.hModule, "WSACancelAsyncRequest")
                                    : nullptr;
  if (binding.pfnCancelAsyncRequest == nullptr) {
    UnbindWinsock();
    return 0;
  }
  return 1;
}

void UnbindWinsock() {
  WinsockBinding& binding = g_process.winsock;
  if (binding.hModule != nullptr) FreeLibrary(binding.hModule);
  binding = WinsockBinding{};
}
