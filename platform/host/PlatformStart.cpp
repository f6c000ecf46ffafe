#include "platform/host/PlatformStart.h"

#include "platform/dos/WindowSystemCalls.h"
#include "platform/win/controls/Controls.h"
#include "platform/win/dlg/WinDlg.h"
#include "platform/win/menu/WinMenu.h"
#include "platform/win/shell/ShellServices.h"
#include "platform/win/user/Screen.h"
#include "platform/win/user/WindowSystem.h"

namespace host {

void StartPlatform(win::Backend* backend) {
  dos::InstallWindowSystemCalls();  // the file dialogs and program start go through DOS
  win::InitWindowSystem(backend);
  const SIZE screen = backend->ScreenSize();
  win::SetScreenSize(screen.cx, screen.cy);
  win::InstallMenuBar();
  win::RegisterControlClasses();
  win::RegisterDialogClasses();
  win::InstallShellServices();  // files dropped by other programs arrive as WM_DROPFILES
}

void StopPlatform() {
  win::UninstallShellServices();
  win::ShutdownWindowSystem();
}

HINSTANCE ProgramInstance() {
  return HandleFromIndex<HINSTANCE>(1);
}

}  // namespace host
