#include "steps/provider_account.h"

#include "common/cd_programs.h"
#include "common/media.h"
#include "common/path_text.h"

namespace {

// The Windows directory as GetWindowsDirectoryA gives it with room for 127
// characters; false when the call fails or the path does not fit, so that
// nothing is copied to a wrong place.
bool GetWindowsFolder(char (&folder)[128]) {
  const UINT length = GetWindowsDirectoryA(folder, 127);
  return length > 0 && length < 127;
}

}  // namespace

void CopyProviderFiles() {
  char windows[128];
  if (!GetWindowsFolder(windows)) return;
  PathText destination;
  if (destination.Format("%s\\instramp.ini", windows)) {
    CopyFromMedia("plaxium\\PSI\\instramp.ini", destination, 0);
  }
  if (destination.Format("%s\\system\\rnaph.dll", windows)) {
    CopyFromMedia("plaxium\\PSI\\rnaph.dll", destination, 0);
  }
}

void RunAccountSetUp(HWND owner) {
  RunCdProgram(CdProgram::kAccountSetUp, owner);
}
