#include "drop/NetworkConnect.h"

#include "common/CommandIds.h"
#include "common/ProgramValues.h"
#include "platform/owl/TWindow.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/menu/WinMenu.h"
#include "platform/win/shell/Module.h"

namespace {

constexpr WORD kDriveConnection = 1;
using ConnectDialogFn = WORD (*)(HWND, WORD);

}  // namespace

bool LoadNetworkDriver() {
  ProgramValues& p = Program();
  if (p.NetworkDriver) return true;
  char name[80] = {};
  GetPrivateProfileString("boot", "network.drv", "", name, sizeof name, "SYSTEM.INI");
  if (!name[0]) return false;
  HINSTANCE lib = LoadLibrary(name);
  if (HandleValue(lib) < 32) return false;
  p.NetworkDriver = lib;
  return true;
}

void InstallNetworkItem(HMENU menu) {
  if (!Program().NetworkDriver) return;
  HMENU fileMenu = GetSubMenu(menu, 0);
  InsertMenu(fileMenu, CM_EXIT, MF_BYCOMMAND | MF_STRING, CM_NETWORK,
             win::ToCp932("ネットワークへ接続(\x1E"
                          "N\x1F"
                          "ﾈ)...")
                 .c_str());
  InsertMenu(fileMenu, CM_EXIT, MF_BYCOMMAND | MF_SEPARATOR, 0, nullptr);
}

bool RunNetworkConnectDialog(HWND owner) {
  HINSTANCE driver = Program().NetworkDriver;
  if (!driver) return false;
  auto connect = win::ProcAs<ConnectDialogFn>(GetProcAddress(driver, "WNetConnectDialog"));
  if (!connect) return false;
  connect(owner, kDriveConnection);  // the driver's result is its own
  return true;
}
