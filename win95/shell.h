// The PC's shell: the library "shell32.dll" of the system directory with
// ShellExecuteA, what each call asked to open, and the result the test gives
// it.
#ifndef WIN95_SHELL_H
#define WIN95_SHELL_H

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "libraries.h"
#include "system_library.h"

namespace win95 {

class Pc;

// One ShellExecuteA call; a string argument that was null is absent.
struct ShellExecution {
  HWND owner = nullptr;
  std::optional<std::string> verb;
  std::optional<std::string> file;
  std::optional<std::string> parameters;
  std::optional<std::string> directory;
  INT showCommand = 0;
  DWORD at = 0;  // the PC's time of the call
};

// The exported functions of "shell32.dll" (shell_api.cpp).
Libraries::Functions ShellExports();

class Shell : public SystemLibrary {
 public:
  static constexpr const char* kLibraryName = "shell32.dll";
  // What ShellExecuteA returns when a file does not exist.
  static constexpr DWORD kFileNotFound = 2;
  // What it returns when the shell opens the file.
  static constexpr DWORD kOpened = 33;

  explicit Shell(Pc& pc);
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  // ---- Test interface. The library's is SystemLibrary's: Remove() makes a
  // PC without the shell's library.
  // Every later ShellExecuteA returns `result` as 32-bit Windows gives it:
  // above 32 the shell opened the file; 2, 31, 32 and the other values up to
  // 32 are failures. A value with the top bit set comes back sign-extended
  // to the handle's width, as handles of 32-bit values are. Until a test sets
  // a result, a file that is not on the PC gives kFileNotFound, and an
  // existing file or a web address ("scheme:...") gives kOpened.
  void SetResult(DWORD result) { result_ = result; }
  const std::vector<ShellExecution>& Executions() const { return executions_; }

  // ---- The Win32 call (shell_api.cpp forwards to it).
  HINSTANCE Execute(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory, INT showCommand);

 private:
  DWORD ResultFor(LPCSTR file) const;

  Pc& pc_;
  std::optional<DWORD> result_;
  std::vector<ShellExecution> executions_;
};

}  // namespace win95

#endif  // WIN95_SHELL_H
