// Processes on the PC. A test installs programs at Windows paths, each with a
// stand-in behaviour; CreateProcessA finds the program the way Windows reads
// a command line and starts its behaviour, which runs for a while on the
// virtual clock and then ends with its exit code. Every start is recorded.
// The program under test itself runs through `Pc::Run`, which registers it
// here as the running module (instance handle, path, command line,
// resources).
#ifndef WIN95_PROGRAMS_H
#define WIN95_PROGRAMS_H

#include <windows.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "resource_file.h"

namespace win95 {

class Pc;
struct Image;

// What a started program does: its exit code, how long it runs on the
// virtual clock, and what it does as it ends (after its start, which is when
// the behaviour itself runs).
struct ProgramRun {
  DWORD exitCode = 0;
  DWORD runTimeMs = 0;
  std::function<void()> onExit;
};
using ProgramBehaviour = std::function<ProgramRun(const std::string& commandLine)>;

// One CreateProcessA call: what the program passed and what came of it.
struct ProcessStart {
  std::optional<std::string> applicationName;  // null when none was passed
  std::optional<std::string> commandLine;
  BOOL inheritHandles = FALSE;
  DWORD creationFlags = 0;
  bool environmentNull = true;
  bool currentDirectoryNull = true;
  bool startupInfoNull = true;
  DWORD startupCb = 0;
  DWORD startupFlags = 0;
  WORD showWindow = 0;
  DWORD startedAt = 0;  // virtual time of the call
  BOOL result = FALSE;
  DWORD error = ERROR_SUCCESS;  // the last error when it failed
  std::string program;          // the program started (Windows path); empty when none
  DWORD processId = 0;
};

class Programs {
 public:
  explicit Programs(Pc& pc);
  ~Programs();
  Programs(const Programs&) = delete;
  Programs& operator=(const Programs&) = delete;

  // ---- Test interface.
  // Creates the program's file on its drive and gives it `behaviour`.
  void Install(const std::string& windowsPath, ProgramBehaviour behaviour);
  // The next `count` CreateProcessA calls that find this program fail with
  // ERROR_NOT_ENOUGH_MEMORY before it starts.
  void FailNextStarts(const std::string& windowsPath, int count);
  // GetExitCodeProcess on the processes of this program started from now on
  // fails with ERROR_ACCESS_DENIED, as for a handle without the right to
  // query the process.
  void DenyExitCodes(const std::string& windowsPath);
  // Puts a program image (the program under test's kind of program) at the
  // path; log-on (Pc::LogOn) starts it through Pc::Run. CreateProcessA of it
  // is not modelled.
  void InstallImage(const std::string& windowsPath, const Image& image);
  // The image installed at the path; null for a stand-in or no program.
  const Image* ImageAt(const std::string& windowsPath);
  // The program a command line names, found as CreateProcessA finds it
  // without an application name; nothing when it is not on the PC.
  std::optional<std::string> ProgramOf(const std::string& commandLine) const;
  // A process of `windowsPath` that another program started (the control
  // panel's wizard): it runs until EndProcess. Returns its id.
  DWORD StartProcessOf(const std::string& windowsPath);
  void EndProcess(DWORD processId, DWORD exitCode);
  bool IsRunning(DWORD processId) const;
  const std::vector<ProcessStart>& Starts() const { return starts_; }
  // Process and thread handles the program holds open.
  size_t OpenHandleCount() const { return handles_.size(); }
  size_t RunningCount() const;
  // Windows shuts down: every process ends where it is, with exit code 0;
  // what a stand-in does as it ends does not happen.
  void EndAll();

  // ---- The running program (Pc::Run). Its command line is what
  // GetCommandLineA reports; `commandLine` empty means the quoted path alone.
  // A run begun while another runs (one started inside the other's wait)
  // is the running one until it ends; then the other is again.
  HINSTANCE BeginRun(const Image& image, const std::string& exePath, const std::string& commandLine);
  // The command line after the program's name and the blanks that follow
  // it: WinMain's lpCmdLine.
  LPSTR RunArguments();
  void EndRun();
  // The running program's instance handle; null when none runs.
  HINSTANCE CurrentInstance() const;
  // The process id of the running program: each run has its own. With no
  // program running, that of the PC's own calls.
  DWORD CurrentProcessId() const { return runs_.empty() ? kNoProgramProcessId : runs_.back().processId; }
  // The thread of a process (its one thread) has the id after it.
  static DWORD ThreadOf(DWORD processId) { return processId == 0 ? 0 : processId + 2; }
  // The resources of `module`; null for a module that is not running.
  const ResourceFile* ResourcesOf(HMODULE module) const;

  // ---- The Win32 calls (process_api.cpp forwards to these). Failures set
  // the PC's last error.
  BOOL CreateProcess(LPCSTR applicationName, LPSTR commandLine, BOOL inheritHandles, DWORD creationFlags,
                     LPVOID environment, LPCSTR currentDirectory, LPSTARTUPINFOA startupInfo,
                     LPPROCESS_INFORMATION processInformation);
  BOOL ExitCode(HANDLE handle, LPDWORD exitCode);
  HANDLE Open(DWORD processId);
  BOOL Close(HANDLE handle);
  // Waits until one of `handles` is signalled (WAIT_OBJECT_0 + index), input
  // of `wakeMask` waits in the queue (WAIT_OBJECT_0 + count; no mask: not
  // watched), or `timeoutMs` has passed on the clock (WAIT_TIMEOUT). An
  // invalid handle gives WAIT_FAILED. With nothing signalled the PC idles.
  DWORD Wait(const HANDLE* handles, DWORD count, DWORD timeoutMs, std::optional<DWORD> wakeMask);
  LPSTR CommandLine();
  DWORD ModuleFileName(HMODULE module, LPSTR fileName, DWORD size);
  HMODULE ModuleHandle(LPCSTR moduleName);

 private:
  struct Installed {
    std::string path;  // where it was installed
    ProgramBehaviour behaviour;
    std::shared_ptr<const Image> image;
    int failuresLeft = 0;
    bool exitCodeDenied = false;
  };
  struct Process {
    DWORD id = 0;
    std::string program;
    bool running = true;
    DWORD exitCode = STILL_ACTIVE;
    bool exitCodeDenied = false;
    std::optional<uint64_t> exitEvent;  // the clock event that ends a stand-in
  };
  struct ProcessHandle {
    size_t process = 0;
    bool thread = false;
  };
  struct RunningModule {
    HINSTANCE instance = nullptr;
    std::string exePath;
    std::vector<char> commandLine;  // with its terminator
    std::vector<uint8_t> resources;
    DWORD processId = 0;
    std::optional<ResourceFile> resourceFile;  // read once per run, over `resources`
  };
  static constexpr DWORD kNoProgramProcessId = 0xFC;

  std::optional<std::string> FindProgram(LPCSTR applicationName, LPCSTR commandLine) const;
  std::optional<std::string> FindExecutable(const std::string& name, bool addExtension) const;
  Installed* InstalledAt(const std::string& windowsPath);
  size_t NewProcess(const std::string& program);
  HANDLE NewHandle(size_t process, bool thread);
  const ProcessHandle* HandleOf(HANDLE handle) const;
  void Fail(DWORD error) const;

  Pc& pc_;
  std::vector<Installed> installed_;
  std::vector<Process> processes_;
  std::map<HANDLE, ProcessHandle> handles_;
  std::vector<ProcessStart> starts_;
  // The running program's module last; those before it wait for it.
  // The running modules, the innermost last; a deque, so that a module
  // (and the resource file over its bytes) stays where it is while others
  // come and go.
  std::deque<RunningModule> runs_;
  std::vector<char> noCommandLine_{'\0'};
  uintptr_t nextHandle_ = 0x400;
  DWORD nextProcessId_ = 0x100;
};

}  // namespace win95

#endif  // WIN95_PROGRAMS_H
