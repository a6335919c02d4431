#include "system.h"

#include <algorithm>

namespace win95 {

System::System(Pc&) {
  info_.wProcessorArchitecture = PROCESSOR_ARCHITECTURE_INTEL;
  info_.dwPageSize = 4096;
  info_.lpMinimumApplicationAddress = reinterpret_cast<LPVOID>(0x00010000u);
  info_.lpMaximumApplicationAddress = reinterpret_cast<LPVOID>(0x7ffeffffu);
  info_.dwActiveProcessorMask = 1;
  info_.dwNumberOfProcessors = 1;
  info_.dwAllocationGranularity = 65536;
  SetProcessor(PROCESSOR_ARCHITECTURE_INTEL, PROCESSOR_INTEL_PENTIUM);
}

void System::SetProcessor(WORD architecture, DWORD processorType) {
  info_.wProcessorArchitecture = architecture;
  info_.dwProcessorType = processorType;
  info_.wProcessorLevel = static_cast<WORD>(architecture == PROCESSOR_ARCHITECTURE_INTEL ? processorType / 100 : 0);
}

bool System::RaiseConsoleEvent(DWORD ctrlType) {
  for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
    if ((*it)(ctrlType)) return true;
  }
  return ctrlType == CTRL_C_EVENT && ignoreCtrlC_;
}

void System::AddDebugOutput(LPCSTR text) {
  debugOutput_.emplace_back(text == nullptr ? "" : text);
}

// A null handler with add TRUE makes the process ignore Ctrl+C (FALSE undoes
// it). Removing a handler removes its newest entry; removing one that is not
// there fails with ERROR_INVALID_PARAMETER.
BOOL System::SetConsoleHandler(PHANDLER_ROUTINE handler, BOOL add) {
  if (handler == nullptr) {
    ignoreCtrlC_ = add != FALSE;
    return TRUE;
  }
  if (add) {
    handlers_.push_back(handler);
    return TRUE;
  }
  auto it = std::find(handlers_.rbegin(), handlers_.rend(), handler);
  if (it == handlers_.rend()) {
    lastError_ = ERROR_INVALID_PARAMETER;
    return FALSE;
  }
  handlers_.erase(std::next(it).base());
  return TRUE;
}

}  // namespace win95
