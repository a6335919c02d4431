#include "app/launcher_app.h"

#include <string.h>

#include "app/launch_config.h"
#include "app/single_instance.h"
#include "common/media.h"
#include "common/path_text.h"
#include "common/process_values.h"
#include "common/registry_access.h"
#include "common/text.h"
#include "sequence/install_dlg.h"

CLauncherApp theApp;

BEGIN_MESSAGE_MAP(CLauncherApp, CWinApp)
ON_COMMAND(ID_HELP, CWinApp::OnHelp)
END_MESSAGE_MAP()

namespace {

// The module directory: the executable's full path cut right after its last
// backslash. A path that does not fit names no directory: the module
// directory stays empty.
void FixModuleDirectory() {
  char* directory = g_process.szModuleDir;
  PathText path;
  if (!path.AssignModulePath() || !CopyText(g_process.szModuleDir, path)) {
    directory[0] = '\0';
    return;
  }
  char* lastBackslash = strrchr(directory, '\\');
  if (lastBackslash != nullptr) {
    lastBackslash[1] = '\0';
  } else {
    directory[0] = '\0';
  }
}

// The built-in account document on the media becomes the launch target.
void TargetAccountDocument() {
  g_process.nLaunchKind = kLaunchDocument;
  FormatText(g_process.szLaunchTarget, sizeof(g_process.szLaunchTarget), "%s%sNewAccnt.pxi", g_process.szMediaRoot,
             "plaxium\\");
}

}  // namespace

BOOL CLauncherApp::AcceptStart() {
  return ClaimSingleInstance() ? TRUE : FALSE;
}

BOOL CLauncherApp::InitInstance() {
  g_process = ProcessValues{};
  CInstallDlg installDlg(nullptr);
  Enable3dControlsStatic();
  CopyText(g_process.szCdRequestPhrase, kDefaultCdRequestPhrase);
  FixModuleDirectory();
  CopyText(g_process.szMediaRoot, g_process.szModuleDir);
  if (!LocateMedia()) return FALSE;

  if (!ReadPendingLaunch()) {
    const int configuration = ReadLaunchConfiguration(m_hInstance);
    if (configuration == -1) return FALSE;
    if (configuration == 0) TargetAccountDocument();
  }

  m_pMainWnd = &installDlg;
  installDlg.DoModal();
  m_pMainWnd = nullptr;
  SetAutoRunPolicy(1);
  return FALSE;
}
