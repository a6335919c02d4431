#include "common/child_program.h"

#include <string.h>

#include "common/files.h"
#include "common/path_text.h"
#include "common/process_values.h"
#include "common/quoted_command.h"
#include "common/scoped_handle.h"
#include "common/text.h"
#include "framework/framework.h"
#include "common/media.h"

namespace {

constexpr const char kErrorCaption[] = "Plaxium Installation Error";

int TellFailure(const char* errorText, UINT buttons, HWND owner) {
  return MessageBoxA(owner, errorText, kErrorCaption, buttons | MB_ICONEXCLAMATION);
}

bool GivesUp(int answer) {
  return answer == IDCANCEL || answer == IDABORT || answer == IDIGNORE || answer == IDNO;
}

// Dispatches the waiting messages; false when a quit request was met (it is
// taken from the queue: the caller posts it again).
bool PumpWaitingMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE)) {
    if (!AfxGetApp()->PumpMessage()) return false;
    Sleep(0);
  }
  return true;
}

// Waits until the process has ended, dispatching the launcher's messages as
// they come, without polling. A quit request met meanwhile does not end the
// wait or the dispatching: it is held and posted again when the wait is
// over, for the launcher's own loop. False when the process cannot be waited
// for.
bool WaitForProcessEnd(HANDLE process) {
  if (process == nullptr || process == INVALID_HANDLE_VALUE) return false;
  bool quitMet = false;
  bool ended = false;
  for (;;) {
    const DWORD woken = MsgWaitForMultipleObjects(1, &process, FALSE, INFINITE, QS_ALLINPUT);
    if (woken == WAIT_OBJECT_0) ended = true;
    if (woken != WAIT_OBJECT_0 + 1) break;
    if (!PumpWaitingMessages()) quitMet = true;
  }
  if (quitMet) AfxPostQuitMessage(0);
  return ended;
}

}  // namespace

void DispatchWaitingMessages() {
  if (!PumpWaitingMessages()) AfxPostQuitMessage(0);
}

int RunMediaProgram(const char* fileName, const char* subdirectory, const char* arguments, WORD showCommand,
                    const char* errorText, UINT buttons, HWND owner) {
  if (!CheckMedia(0)) return kProgramNotRun;

  PathText programPath;
  const bool pathFits = programPath.Format("%s%s%s", g_process.szMediaRoot, subdirectory, fileName);
  if (!pathFits || !FileExists(programPath)) {
    TellFailure(errorText, buttons, owner);
    return kProgramNotRun;
  }

  char commandLine[512];
  if (!BuildQuotedCommand(commandLine, sizeof(commandLine), programPath, arguments)) {
    TellFailure(errorText, buttons, owner);
    return kProgramNotRun;
  }

  STARTUPINFOA startup;
  memset(&startup, 0, sizeof(startup));
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = showCommand;
  PROCESS_INFORMATION process;
  memset(&process, 0, sizeof(process));
  while (!CreateProcessA(nullptr, commandLine, nullptr, nullptr, FALSE, CREATE_NEW_PROCESS_GROUP, nullptr, nullptr,
                         &startup, &process)) {
    if (GivesUp(TellFailure(errorText, buttons, owner))) return kProgramNotRun;
  }

  const ScopedHandle thread(process.hThread);
  const ScopedHandle started(process.hProcess);
  DWORD exitCode = STILL_ACTIVE;
  const bool ended = WaitForProcessEnd(started.Get());
  if (!ended || !GetExitCodeProcess(started.Get(), &exitCode)) {
    TellFailure(errorText, buttons, owner);
    return kProgramNotRun;
  }
  return static_cast<int>(exitCode);
}

BOOL WINAPI MediaCtrlHandler(DWORD ctrlType) {
  if (ctrlType == CTRL_LOGOFF_EVENT || ctrlType == CTRL_SHUTDOWN_EVENT) CheckMedia(0);
  return TRUE;
}
