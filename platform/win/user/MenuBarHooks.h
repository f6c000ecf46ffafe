// How the menu code puts a menu bar in a top-level window's non-client area: the window
// system asks it for the bar's height, lets it paint the bar and hands it clicks on the bar.
#pragma once

#include "platform/win/user/WinUser.h"

namespace win {

struct MenuBarHooks {
  // Pixels the bar of `menu` needs in a window `width` pixels wide (0: no bar).
  int (*height)(HWND hwnd, HMENU menu, int width) = nullptr;
  // Paints the bar into `windowDc` (window coordinates) inside `bar`.
  void (*paint)(HWND hwnd, HMENU menu, HDC windowDc, const RECT& bar) = nullptr;
  // The left button went down on the bar at `screenPt` (WM_NCLBUTTONDOWN with HTMENU).
  void (*click)(HWND hwnd, HMENU menu, POINT screenPt) = nullptr;
  // A key for the menu (WM_SYSKEYDOWN / WM_SYSKEYUP / WM_SYSCHAR: Alt, Alt+letter, F10)
  // reached DefWindowProc; true when the menu took it.
  bool (*sysKey)(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) = nullptr;
};

void SetMenuBarHooks(const MenuBarHooks& hooks);
const MenuBarHooks& GetMenuBarHooks();

// Sets a top-level window's menu, lays out the window again (WM_SIZE when the client area
// changed) and repaints the bar. Returns false for a child window or an invalid handle.
bool AttachMenu(HWND hwnd, HMENU menu);
HMENU AttachedMenu(HWND hwnd);
// Paints the non-client area again (after the menu changed).
void RedrawNonClient(HWND hwnd);

}  // namespace win
