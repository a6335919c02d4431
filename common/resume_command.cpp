#include "common/resume_command.h"

#include <windows.h>

#include "common/message_table.h"
#include "common/path_text.h"
#include "common/quoted_command.h"
#include "common/sequence_host.h"

bool BuildResumeCommand(char (&command)[260]) {
  PathText path;
  if (!path.AssignModulePath()) return false;
  const char* commandLine = GetCommandLineA();
  if (commandLine != nullptr && BuildQuotedCommand(command, sizeof(command), path, commandLine)) return true;
  return BuildQuotedCommand(command, sizeof(command), path, nullptr);
}

bool PrepareResumeCommand(SequenceHost& host, char (&command)[260]) {
  if (BuildResumeCommand(command)) return true;
  host.ShowMessage(MessageText(kMsgNoResumeCommand), MessageText(kMsgLauncherCaption), MB_OK | MB_ICONEXCLAMATION);
  return false;
}
