#include "shell.h"

#include "clock.h"
#include "drives.h"
#include "pc.h"

namespace win95 {

namespace {

std::optional<std::string> Given(LPCSTR text) {
  return text == nullptr ? std::nullopt : std::optional<std::string>(text);
}

// "http://...", "mailto:...": a scheme of two letters or more before a colon
// (one letter and a colon is a drive).
bool IsWebAddress(const std::string& file) {
  const size_t colon = file.find(':');
  return colon != std::string::npos && colon > 1;
}

}  // namespace

Shell::Shell(Pc& pc) : SystemLibrary(pc, kLibraryName, ShellExports), pc_(pc) {}

HINSTANCE Shell::Execute(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                         INT showCommand) {
  executions_.push_back(
      ShellExecution{owner, Given(verb), Given(file), Given(parameters), Given(directory), showCommand,
                     pc_.clock().Now()});
  const int32_t result = static_cast<int32_t>(ResultFor(file));
  return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(result));
}

DWORD Shell::ResultFor(LPCSTR file) const {
  if (result_) return *result_;
  if (file == nullptr) return kFileNotFound;
  return IsWebAddress(file) || pc_.drives().Exists(file) ? kOpened : kFileNotFound;
}

}  // namespace win95
