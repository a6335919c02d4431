#include "common/cd_programs.h"

#include "common/child_program.h"
#include "common/files.h"
#include "common/message_table.h"
#include "common/path_text.h"
#include "common/quoted_command.h"

namespace {

struct CdProgramRow {
  CdProgram program;
  const char* fileName;
  const char* folder;     // below the media root
  const char* arguments;  // after one space
  WORD showCommand;
  MessageEntry errorText;
};

const CdProgramRow kCdPrograms[] = {
    {CdProgram::kEvaluation, "pxnetsue.exe", "plaxium\\", "-e", SW_HIDE, kMsgEvaluationFailed},
    {CdProgram::kProductSetup, "Setup.exe", "plaxium\\", " PLaxiNow", SW_HIDE, kMsgSetupFailed},
    {CdProgram::kBrowserInstaller, "msie20.exe", "plaxium\\MSIE\\", "", SW_SHOW, kMsgBrowserInstallerFailed},
    {CdProgram::kAccountSetUp, "Psisetup.exe", "plaxium\\PSI\\", "", SW_SHOW, kMsgAccountSetUpFailed},
};

const CdProgramRow& RowOf(CdProgram program) {
  for (const CdProgramRow& row : kCdPrograms) {
    if (row.program == program) return row;
  }
  return kCdPrograms[0];
}

// The control panel and what it is asked for.
constexpr const char kControlPanelFile[] = "CONTROL.EXE";
constexpr const char kModemWizardArguments[] = "MODEM.CPL,,ADD";

// `folder` + "\CONTROL.EXE" when that file exists; `length` is what the
// directory call returned into `folder`.
bool ControlPanelIn(const char* folder, UINT length, UINT size, PathText& path) {
  return length > 0 && length < size && path.Format("%s\\%s", folder, kControlPanelFile) && FileExists(path);
}

// The control panel's full path: Windows 95 keeps it in the Windows
// directory, Wine in the system directory. False when neither holds it.
bool FindControlPanel(PathText& path) {
  char folder[MAX_PATH];
  if (ControlPanelIn(folder, GetWindowsDirectoryA(folder, sizeof(folder)), sizeof(folder), path)) return true;
  return ControlPanelIn(folder, GetSystemDirectoryA(folder, sizeof(folder)), sizeof(folder), path);
}

}  // namespace

int RunCdProgram(CdProgram program, HWND owner) {
  return RunCdProgramWith(program, RowOf(program).arguments, owner);
}

int RunCdProgramWith(CdProgram program, const char* arguments, HWND owner) {
  const CdProgramRow& row = RowOf(program);
  return RunMediaProgram(row.fileName, row.folder, arguments, row.showCommand, MessageText(row.errorText),
                         MB_RETRYCANCEL, owner);
}

bool StartModemWizard() {
  PathText program;
  char commandLine[MAX_PATH + sizeof(kModemWizardArguments) + 3];
  if (!FindControlPanel(program) ||
      !BuildQuotedCommand(commandLine, sizeof(commandLine), program, kModemWizardArguments)) {
    return false;
  }
  PROCESS_INFORMATION started;
  if (!StartProcess(commandLine, SW_SHOWNORMAL, NORMAL_PRIORITY_CLASS, started)) return false;
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  return true;
}
