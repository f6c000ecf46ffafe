#include "platform/host/PlatformStart.h"

#include "platform/win/user/Screen.h"
#include "platform/win/user/WindowSystem.h"
#ifdef NUVW_HAVE_CONTROLS
#include "platform/win/controls/Controls.h"
#endif
#ifdef NUVW_HAVE_DIALOGS
#include "platform/win/dlg/WinDlg.h"
#endif
#ifdef NUVW_HAVE_MENUS
#include "platform/win/menu/WinMenu.h"
#endif
#ifdef NUVW_HAVE_SHELL
#include "platform/win/shell/ShellServices.h"
#endif

namespace host {

void StartPlatform(win::Backend* backend) {
  win::InitWindowSystem(backend);
  const SIZE screen = backend->ScreenSize();
  win::SetScreenSize(screen.cx, screen.cy);
#ifdef NUVW_HAVE_MENUS
  win::InstallMenuBar();
#endif
#ifdef NUVW_HAVE_CONTROLS
  win::RegisterControlClasses();
#endif
#ifdef NUVW_HAVE_DIALOGS
  win::RegisterDialogClasses();
#endif
#ifdef NUVW_HAVE_SHELL
  win::InstallShellServices();  // files dropped by other programs arrive as WM_DROPFILES
#endif
}

void StopPlatform() {
#ifdef NUVW_HAVE_SHELL
  win::UninstallShellServices();
#endif
  win::ShutdownWindowSystem();
}

HINSTANCE ProgramInstance() {
  return HandleFromIndex<HINSTANCE>(1);
}

}  // namespace host
