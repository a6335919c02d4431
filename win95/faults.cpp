#include "faults.h"

#include "clock.h"

namespace win95 {

const char* FaultName(Fault family) {
  switch (family) {
    case Fault::kRegistryOpen: return "registry open";
    case Fault::kRegistryQuery: return "registry query";
    case Fault::kRegistrySet: return "registry set";
    case Fault::kFileFind: return "file find";
    case Fault::kFileCopy: return "file copy";
    case Fault::kProcessStart: return "CreateProcessA/OpenProcess";
    case Fault::kWindowCreate: return "dialog creation";
    case Fault::kMessageBox: return "MessageBoxA";
    case Fault::kTimer: return "SetTimer";
    case Fault::kMemory: return "memory allocation";
    case Fault::kWinsockStartup: return "WSAStartup";
    case Fault::kWinsockLookup: return "host-name lookup";
    case Fault::kRas: return "RAS";
    case Fault::kRestart: return "ExitWindowsEx";
    case Fault::kMutex: return "CreateMutexA";
  }
  return "?";
}

void Faults::FailCall(Fault family, int number) {
  armed_ = family;
  armedNumber_ = number;
  failed_.reset();
}

bool Faults::Fails(Fault family, const char* call) {
  const int number = ++counts_[static_cast<size_t>(family)];
  if (armed_ != family || number != armedNumber_) return false;
  failed_ = FailedCall{family, number, call, clock_.Now()};
  return true;
}

bool Faults::Fails(Fault family, const char* call, std::string_view subject) {
  if (!Fails(family, call)) return false;
  failed_->call.append(" ").append(subject);
  return true;
}

}  // namespace win95
