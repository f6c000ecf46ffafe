// The menu bar in a top-level window's non-client area, and the calls that open menus.
#include "platform/win/menu/MenuLayout.h"
#include "platform/win/menu/MenuStore.h"
#include "platform/win/menu/MenuTracker.h"
#include "platform/win/menu/WinMenu.h"
#include "platform/win/user/MenuBarHooks.h"

namespace win::menu {
namespace {

bool g_altPending = false;  // Alt went down with no other key since: its release opens the bar
bool g_tracking = false;

int BarHeight(HWND, HMENU menu, int width) {
  if (FindMenuData(menu) == nullptr) return 0;
  HDC dc = CreateMenuMeasureDC();
  int h = LayoutBar(dc, menu, width).height;
  DeleteDC(dc);
  return h;
}

void PaintBarHook(HWND hwnd, HMENU menu, HDC dc, const RECT& bar) {
  RememberBarRect(hwnd, bar);
  PaintBar(dc, menu, bar);
}

void Track(HWND hwnd, HMENU bar, int item, bool open) {
  if (g_tracking) return;
  g_tracking = true;
  MenuTracker::ForBar(hwnd, bar, item, open).Run();
  g_tracking = false;
}

void ClickHook(HWND hwnd, HMENU menu, POINT screenPt) {
  RECT bar = LastBarRect(hwnd);
  RECT window{0, 0, 0, 0};
  GetWindowRect(hwnd, &window);
  HDC dc = CreateMenuMeasureDC();
  BarLayout layout = LayoutBar(dc, menu, bar.right - bar.left);
  DeleteDC(dc);
  int item =
      BarItemAt(layout, {screenPt.x - window.left - bar.left, screenPt.y - window.top - bar.top});
  if (item >= 0) Track(hwnd, menu, item, true);
}

// The top-level window whose menu a key of `hwnd` reaches.
HWND MenuOwner(HWND hwnd) {
  HWND w = hwnd;
  while (w && (GetWindowLong(w, GWL_STYLE) & WS_CHILD)) w = GetParent(w);
  return w;
}

bool SysKeyHook(HWND hwnd, UINT msg, WPARAM wParam, LPARAM) {
  HWND owner = MenuOwner(hwnd);
  HMENU bar = owner ? GetMenu(owner) : nullptr;
  if (bar == nullptr || g_tracking || !IsWindowEnabled(owner)) {
    g_altPending = false;
    return false;
  }
  UINT vk = static_cast<UINT>(wParam);
  switch (msg) {
    case WM_SYSKEYDOWN:
    case WM_KEYDOWN:
      if (vk == VK_MENU) {
        g_altPending = true;
        return true;
      }
      g_altPending = false;
      if (vk == VK_F10) {
        Track(owner, bar, 0, false);
        return true;
      }
      if (msg == WM_SYSKEYDOWN && ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))) {
        int item = MenuTracker::BarItemForLetter(bar, vk);
        if (item < 0) return false;
        const MenuItem& it = FindMenuData(bar)->items[static_cast<size_t>(item)];
        if (it.IsPopup()) {
          Track(owner, bar, item, true);
        } else if (it.IsEnabled()) {
          // A command on the bar itself is chosen at once.
          PostMessage(owner, WM_COMMAND, it.id, 0);
        }
        return true;
      }
      return false;
    case WM_SYSKEYUP:
    case WM_KEYUP:
      if (vk == VK_MENU && g_altPending) {
        g_altPending = false;
        Track(owner, bar, 0, false);
        return true;
      }
      return vk == VK_F10;
    case WM_SYSCHAR:
      // The letter was handled as its key went down.
      return MenuTracker::BarItemForLetter(bar, static_cast<unsigned>(wParam)) >= 0;
    default:
      return false;
  }
}

}  // namespace
}  // namespace win::menu

namespace win {

void InstallMenuBar() {
  MenuBarHooks hooks;
  hooks.height = menu::BarHeight;
  hooks.paint = menu::PaintBarHook;
  hooks.click = menu::ClickHook;
  hooks.sysKey = menu::SysKeyHook;
  SetMenuBarHooks(hooks);
}

}  // namespace win

BOOL SetMenu(HWND hwnd, HMENU menu) {
  if (menu != nullptr && win::menu::FindMenuData(menu) == nullptr) return FALSE;
  if (win::GetMenuBarHooks().height == nullptr) win::InstallMenuBar();
  return win::AttachMenu(hwnd, menu) ? TRUE : FALSE;
}

HMENU GetMenu(HWND hwnd) {
  return win::AttachedMenu(hwnd);
}

BOOL DrawMenuBar(HWND hwnd) {
  if (!IsWindow(hwnd)) return FALSE;
  win::RedrawNonClient(hwnd);
  return TRUE;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
  if (win::menu::FindMenuData(menu) == nullptr || !IsWindow(owner)) return FALSE;
  UINT chosen = win::menu::MenuTracker::ForPopup(owner, menu, {x, y}, flags).Run();
  return chosen != 0 ? TRUE : FALSE;
}
