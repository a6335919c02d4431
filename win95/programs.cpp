#include "programs.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "clock.h"
#include "drives.h"
#include "libraries.h"
#include "pc.h"
#include "runtime/command_line.h"
#include "system.h"

namespace win95 {

namespace {

constexpr uintptr_t kRunningModuleBase = 0x00400000;

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

bool HasPath(const std::string& name) {
  return name.find_first_of("\\/:") != std::string::npos;
}

bool HasExtension(const std::string& name) {
  const size_t lastSeparator = name.find_last_of("\\/:");
  const size_t dot = name.rfind('.');
  return dot != std::string::npos && (lastSeparator == std::string::npos || dot > lastSeparator);
}

std::string DirectoryOf(const std::string& path) {
  const size_t lastSeparator = path.find_last_of('\\');
  return lastSeparator == std::string::npos ? std::string() : path.substr(0, lastSeparator);
}

}  // namespace

Programs::Programs(Pc& pc) : pc_(pc) {}

Programs::~Programs() = default;

void Programs::Fail(DWORD error) const {
  pc_.system().SetLastError(error);
}

// ---- Test interface --------------------------------------------------------

void Programs::Install(const std::string& windowsPath, ProgramBehaviour behaviour) {
  pc_.drives().WriteFile(windowsPath, "MZ stand-in program\n");
  if (Installed* existing = InstalledAt(windowsPath)) {
    existing->behaviour = std::move(behaviour);
    existing->image.reset();
    return;
  }
  Installed installed;
  installed.path = windowsPath;
  installed.behaviour = std::move(behaviour);
  installed_.push_back(std::move(installed));
}

void Programs::FailNextStarts(const std::string& windowsPath, int count) {
  Installed* program = InstalledAt(windowsPath);
  if (program == nullptr) throw std::invalid_argument("no program installed at " + windowsPath);
  program->failuresLeft = count;
}

void Programs::DenyExitCodes(const std::string& windowsPath) {
  Installed* program = InstalledAt(windowsPath);
  if (program == nullptr) throw std::invalid_argument("no program installed at " + windowsPath);
  program->exitCodeDenied = true;
}

void Programs::InstallImage(const std::string& windowsPath, const Image& image) {
  pc_.drives().WriteFile(windowsPath, "MZ program image\n");
  auto shared = std::make_shared<const Image>(image);
  if (Installed* existing = InstalledAt(windowsPath)) {
    existing->behaviour = nullptr;
    existing->image = std::move(shared);
    return;
  }
  Installed installed;
  installed.path = windowsPath;
  installed.image = std::move(shared);
  installed_.push_back(std::move(installed));
}

const Image* Programs::ImageAt(const std::string& windowsPath) {
  const Installed* program = InstalledAt(windowsPath);
  return program == nullptr ? nullptr : program->image.get();
}

std::optional<std::string> Programs::ProgramOf(const std::string& commandLine) const {
  return FindProgram(nullptr, commandLine.c_str());
}

DWORD Programs::StartProcessOf(const std::string& windowsPath) {
  return processes_[NewProcess(windowsPath)].id;
}

void Programs::EndProcess(DWORD processId, DWORD exitCode) {
  for (Process& process : processes_) {
    if (process.id != processId || !process.running) continue;
    process.running = false;
    process.exitCode = exitCode;
    return;
  }
  throw std::invalid_argument("EndProcess: no process " + std::to_string(processId) + " runs");
}

bool Programs::IsRunning(DWORD processId) const {
  return std::any_of(processes_.begin(), processes_.end(),
                     [processId](const Process& p) { return p.id == processId && p.running; });
}

void Programs::EndAll() {
  for (Process& process : processes_) {
    if (!process.running) continue;
    if (process.exitEvent) pc_.clock().Cancel(*process.exitEvent);
    process.running = false;
    process.exitCode = 0;
  }
}

size_t Programs::RunningCount() const {
  return static_cast<size_t>(
      std::count_if(processes_.begin(), processes_.end(), [](const Process& p) { return p.running; }));
}

Programs::Installed* Programs::InstalledAt(const std::string& windowsPath) {
  for (Installed& program : installed_) {
    if (Drives::SamePath(program.path, windowsPath)) return &program;
  }
  return nullptr;
}

// ---- The running program ---------------------------------------------------

HINSTANCE Programs::BeginRun(const Image& image, const std::string& exePath, const std::string& commandLine) {
  RunningModule module;
  module.instance = reinterpret_cast<HINSTANCE>(kRunningModuleBase);
  module.exePath = exePath;
  const std::string line = commandLine.empty() ? "\"" + exePath + "\"" : commandLine;
  module.commandLine.assign(line.begin(), line.end());
  module.commandLine.push_back('\0');
  module.resources = image.resources;
  module.processId = nextProcessId_;
  nextProcessId_ += 4;
  runs_.push_back(std::move(module));
  runs_.back().resourceFile.emplace(runs_.back().resources);
  return runs_.back().instance;
}

LPSTR Programs::RunArguments() { return ArgumentsOf(CommandLine()); }

void Programs::EndRun() {
  runs_.pop_back();
}

HINSTANCE Programs::CurrentInstance() const {
  return runs_.empty() ? nullptr : runs_.back().instance;
}

const ResourceFile* Programs::ResourcesOf(HMODULE module) const {
  return !runs_.empty() && module == runs_.back().instance ? &*runs_.back().resourceFile : nullptr;
}

LPSTR Programs::CommandLine() {
  return runs_.empty() ? noCommandLine_.data() : runs_.back().commandLine.data();
}

// The running program's path (or a loaded library's), cut to `size`
// characters: when it does not fit, `size` characters without a terminator
// and ERROR_INSUFFICIENT_BUFFER, as Wine does.
DWORD Programs::ModuleFileName(HMODULE module, LPSTR fileName, DWORD size) {
  std::optional<std::string> path;
  if (!runs_.empty() && (module == nullptr || module == runs_.back().instance)) {
    path = runs_.back().exePath;
  } else if (module != nullptr) {
    path = pc_.libraries().PathOf(module);
  }
  if (!path) {
    Fail(ERROR_MOD_NOT_FOUND);
    return 0;
  }
  const DWORD length = static_cast<DWORD>(path->size());
  const DWORD copied = std::min(length, size);
  std::memcpy(fileName, path->data(), copied);
  if (copied < size) {
    fileName[copied] = '\0';
    return copied;
  }
  Fail(ERROR_INSUFFICIENT_BUFFER);
  return size;
}

HMODULE Programs::ModuleHandle(LPCSTR moduleName) {
  HMODULE module = moduleName == nullptr ? CurrentInstance() : pc_.libraries().HandleOf(moduleName);
  if (module == nullptr) Fail(ERROR_MOD_NOT_FOUND);
  return module;
}

// ---- Finding the program ---------------------------------------------------

// `name` with ".exe" added when it has no extension (then as given), looked
// for where it says or, without a path, in the running program's directory,
// the system directory and the Windows directory.
std::optional<std::string> Programs::FindExecutable(const std::string& name, bool addExtension) const {
  std::vector<std::string> spellings;
  if (addExtension && !HasExtension(name)) spellings.push_back(name + ".exe");
  spellings.push_back(name);

  std::vector<std::string> folders;
  if (!HasPath(name)) {
    if (!runs_.empty()) folders.push_back(DirectoryOf(runs_.back().exePath));
    folders.push_back(pc_.drives().SystemDirectory());
    folders.push_back(pc_.drives().WindowsDirectory());
  }
  for (const std::string& spelling : spellings) {
    if (folders.empty() && pc_.drives().IsFile(spelling)) return spelling;
    for (const std::string& folder : folders) {
      const std::string candidate = folder + "\\" + spelling;
      if (pc_.drives().IsFile(candidate)) return candidate;
    }
  }
  return std::nullopt;
}

// With an application name, that file. Without, the command line's head: a
// quoted name, or else the shortest run of its words, up to a blank, that
// names a file ("C:\Program Files\a.exe" tries C:\Program.exe first).
std::optional<std::string> Programs::FindProgram(LPCSTR applicationName, LPCSTR commandLine) const {
  if (applicationName != nullptr) return FindExecutable(applicationName, false);
  const std::string line = commandLine;
  if (!line.empty() && line.front() == '"') {
    const size_t close = line.find('"', 1);
    return FindExecutable(line.substr(1, close == std::string::npos ? std::string::npos : close - 1), true);
  }
  for (size_t end = 0; end <= line.size(); ++end) {
    if (end < line.size() && !IsBlank(line[end])) continue;
    if (end == 0) return std::nullopt;
    if (auto found = FindExecutable(line.substr(0, end), true)) return found;
  }
  return std::nullopt;
}

// ---- Processes ---------------------------------------------------------------

size_t Programs::NewProcess(const std::string& program) {
  Process process;
  process.id = nextProcessId_;
  nextProcessId_ += 4;
  process.program = program;
  processes_.push_back(process);
  return processes_.size() - 1;
}

HANDLE Programs::NewHandle(size_t process, bool thread) {
  HANDLE handle = reinterpret_cast<HANDLE>(nextHandle_);
  nextHandle_ += 4;
  handles_.emplace(handle, ProcessHandle{process, thread});
  return handle;
}

const Programs::ProcessHandle* Programs::HandleOf(HANDLE handle) const {
  auto it = handles_.find(handle);
  return it == handles_.end() ? nullptr : &it->second;
}

BOOL Programs::CreateProcess(LPCSTR applicationName, LPSTR commandLine, BOOL inheritHandles, DWORD creationFlags,
                             LPVOID environment, LPCSTR currentDirectory, LPSTARTUPINFOA startupInfo,
                             LPPROCESS_INFORMATION processInformation) {
  ProcessStart start;
  if (applicationName != nullptr) start.applicationName = applicationName;
  if (commandLine != nullptr) start.commandLine = commandLine;
  start.inheritHandles = inheritHandles;
  start.creationFlags = creationFlags;
  start.environmentNull = environment == nullptr;
  start.currentDirectoryNull = currentDirectory == nullptr;
  start.startupInfoNull = startupInfo == nullptr;
  if (startupInfo != nullptr) {
    start.startupCb = startupInfo->cb;
    start.startupFlags = startupInfo->dwFlags;
    start.showWindow = startupInfo->wShowWindow;
  }
  start.startedAt = pc_.clock().Now();

  auto refuse = [&](DWORD error) {
    start.error = error;
    starts_.push_back(start);
    Fail(error);
    return FALSE;
  };
  if (startupInfo == nullptr || processInformation == nullptr || (applicationName == nullptr && commandLine == nullptr)) {
    return refuse(ERROR_INVALID_PARAMETER);
  }
  auto program = FindProgram(applicationName, commandLine);
  if (!program) return refuse(ERROR_FILE_NOT_FOUND);
  Installed* installed = InstalledAt(*program);
  if (installed == nullptr) return refuse(ERROR_BAD_EXE_FORMAT);
  if (installed->failuresLeft > 0) {
    --installed->failuresLeft;
    return refuse(ERROR_NOT_ENOUGH_MEMORY);
  }

  if (installed->image) throw Stuck("CreateProcessA of a program image (" + *program + ") is not modelled");

  const size_t index = NewProcess(*program);
  processes_[index].exitCodeDenied = installed->exitCodeDenied;
  const DWORD processId = processes_[index].id;
  processInformation->hProcess = NewHandle(index, false);
  processInformation->hThread = NewHandle(index, true);
  processInformation->dwProcessId = processId;
  processInformation->dwThreadId = ThreadOf(processId);

  start.result = TRUE;
  start.program = *program;
  start.processId = processId;
  starts_.push_back(start);

  const ProgramBehaviour behaviour = installed->behaviour;
  ProgramRun run = behaviour(commandLine != nullptr ? commandLine : applicationName);
  processes_[index].exitEvent = pc_.clock().Schedule(run.runTimeMs, [this, index, run] {
    processes_[index].exitEvent.reset();
    if (run.onExit) run.onExit();
    processes_[index].running = false;
    processes_[index].exitCode = run.exitCode;
  });
  return TRUE;
}

BOOL Programs::ExitCode(HANDLE handle, LPDWORD exitCode) {
  const ProcessHandle* entry = HandleOf(handle);
  if (entry == nullptr) {
    Fail(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (processes_[entry->process].exitCodeDenied) {
    Fail(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  *exitCode = processes_[entry->process].exitCode;
  return TRUE;
}

// A process can be opened while it runs or while a handle to it is open.
HANDLE Programs::Open(DWORD processId) {
  for (size_t index = 0; index < processes_.size(); ++index) {
    if (processes_[index].id != processId) continue;
    const bool held = std::any_of(handles_.begin(), handles_.end(),
                                  [index](const auto& entry) { return entry.second.process == index; });
    if (processes_[index].running || held) return NewHandle(index, false);
  }
  Fail(ERROR_INVALID_PARAMETER);
  return nullptr;
}

BOOL Programs::Close(HANDLE handle) {
  if (handles_.erase(handle) == 1) return TRUE;
  Fail(ERROR_INVALID_HANDLE);
  return FALSE;
}

}  // namespace win95
