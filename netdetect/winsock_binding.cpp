#include "netdetect/winsock_binding.h"

#include "app/process_values.h"
#include "framework/system_library.h"

namespace {

// GetProcAddress hands out a generic function pointer; it becomes the
// function's own type through the one generic type that converts to any.
template <typename Function>
Function Resolve(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace

bool WinsockBound() {
  return g_process.winsock.hModule != nullptr;
}

int BindWinsock() {
  WinsockBinding& binding = g_process.winsock;
  if (WinsockBound()) return 1;
  binding.hModule = LoadSystemLibrary("wsock32.dll");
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
