#include "platform/win/menu/AcceleratorTable.h"
#include "platform/win/menu/WinMenu.h"

int TranslateAccelerator(HWND hwnd, HACCEL table, MSG* msg) {
  const std::vector<ACCEL>* entries = win::menu::FindAccelTable(table);
  if (entries == nullptr || msg == nullptr || !IsWindow(hwnd)) return 0;
  bool shift = GetKeyState(VK_SHIFT) < 0;
  bool control = GetKeyState(VK_CONTROL) < 0;
  bool alt = GetKeyState(VK_MENU) < 0;
  const ACCEL* a =
      win::menu::MatchAccelerator(*entries, msg->message, msg->wParam, shift, control, alt);
  if (a == nullptr) return 0;
  // A command whose menu item is disabled is swallowed without a WM_COMMAND, as Windows does.
  HMENU menu = GetMenu(hwnd);
  if (menu) {
    UINT state = GetMenuState(menu, a->cmd, MF_BYCOMMAND);
    if (state != static_cast<UINT>(-1) && (state & (MF_GRAYED | MF_DISABLED))) return 1;
  }
  SendMessage(hwnd, WM_COMMAND, MAKEWPARAM(a->cmd, 1), 0);
  return 1;
}
