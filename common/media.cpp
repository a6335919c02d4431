#include "common/media.h"

#include <string.h>
#include <windows.h>

#include "common/files.h"
#include "common/message_table.h"
#include "common/path_text.h"
#include "common/process_values.h"
#include "common/text.h"

namespace {

constexpr const char kProbeProgram[] = "plaxium\\pxnetsue.exe";
constexpr const char kDriveProbeTemplate[] = "c:\\plaxium\\pxnetsue.exe";
constexpr const char kDriveRootTemplate[] = "c:\\";

int AskForMedia() {
  return MessageBoxA(nullptr, g_process.szCdRequestPhrase, MessageText(kMsgCaptionCdPrompt), MB_OKCANCEL);
}

// Tries the CD-ROM drives in the order Windows lists them; on a hit the media
// root becomes that drive's root. The probe path is left on the last drive
// tried.
bool FindMediaOnCdromDrives() {
  char roots[105] = {};
  const DWORD length = GetLogicalDriveStringsA(sizeof(roots), roots);
  if (length == 0 || length >= sizeof(roots)) return false;
  for (const char* root = roots; *root != '\0'; root += strlen(root) + 1) {
    if (GetDriveTypeA(root) != DRIVE_CDROM) continue;
    g_process.szMediaProbePath[0] = root[0];
    if (FileExists(g_process.szMediaProbePath)) {
      CopyText(g_process.szMediaRoot, kDriveRootTemplate);
      g_process.szMediaRoot[0] = root[0];
      return true;
    }
  }
  return false;
}

}  // namespace

int LocateMedia() {
  if (FormatText(g_process.szMediaProbePath, sizeof(g_process.szMediaProbePath), "%s%s", g_process.szMediaRoot,
                 kProbeProgram) &&
      FileExists(g_process.szMediaProbePath)) {
    return 1;
  }
  CopyText(g_process.szMediaProbePath, kDriveProbeTemplate);
  while (!FindMediaOnCdromDrives()) {
    if (AskForMedia() == IDCANCEL) return 0;
  }
  return 1;
}

int CheckMedia(int askFirst) {
  char root[4] = {};
  CopyText(root, g_process.szMediaProbePath);
  if (askFirst == 1 && GetDriveTypeA(root) == DRIVE_CDROM && AskForMedia() == IDCANCEL) return 0;
  while (!FileExists(g_process.szMediaProbePath)) {
    if (AskForMedia() == IDCANCEL) return 0;
  }
  return 1;
}

int CopyFromMedia(const char* sourcePath, const char* destinationPath, int failIfExists) {
  if (failIfExists == 0 && FileExists(destinationPath)) return 1;
  if (!CheckMedia(0)) return 0;
  PathText source;
  if (!source.Format("%s%s", g_process.szMediaRoot, sourcePath)) return 0;
  return CopyFileA(source, destinationPath, failIfExists);
}
