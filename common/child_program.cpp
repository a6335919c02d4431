#include "common/child_program.h"

#include <string.h>

#include "common/files.h"
#include "common/media.h"
#include "common/message_table.h"
#include "common/message_pump.h"
#include "common/path_text.h"
#include "common/process_values.h"
#include "common/quoted_command.h"
#include "common/scoped_handle.h"
#include "common/text.h"
#include "framework/framework.h"

namespace {

int TellFailure(const char* errorText, UINT buttons, HWND owner) {
  return MessageBoxA(owner, errorText, MessageText(kMsgCaptionProgramError), buttons | MB_ICONEXCLAMATION);
}

// A message that could not be shown (0) gives up too: no user asked for the
// retry, and the start would be retried for as long as both keep failing.
bool GivesUp(int answer) {
  return answer == 0 || answer == IDCANCEL || answer == IDABORT || answer == IDIGNORE || answer == IDNO;
}

}  // namespace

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

  PROCESS_INFORMATION process;
  while (!StartProcess(commandLine, showCommand, CREATE_NEW_PROCESS_GROUP, process)) {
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

bool StartProcess(char* commandLine, WORD showCommand, DWORD creationFlags, PROCESS_INFORMATION& started) {
  STARTUPINFOA startup;
  memset(&startup, 0, sizeof(startup));
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = showCommand;
  memset(&started, 0, sizeof(started));
  return CreateProcessA(nullptr, commandLine, nullptr, nullptr, FALSE, creationFlags, nullptr, nullptr, &startup,
                        &started) != FALSE;
}

BOOL WINAPI MediaCtrlHandler(DWORD ctrlType) {
  if (ctrlType == CTRL_LOGOFF_EVENT || ctrlType == CTRL_SHUTDOWN_EVENT) CheckMedia(0);
  return TRUE;
}
