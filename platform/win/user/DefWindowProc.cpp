// What a window does with a message its own procedure leaves alone.
#include <algorithm>
#include <cstring>

#include "platform/win/base/Sjis.h"
#include "platform/win/user/Backend.h"
#include "platform/win/user/Cursors.h"
#include "platform/win/user/MenuBarHooks.h"
#include "platform/win/user/NonClient.h"
#include "platform/win/user/ScreenState.h"
#include "platform/win/user/ScrollBar.h"
#include "platform/win/user/Window.h"
#include "platform/win/user/WindowClass.h"
#include "platform/win/user/WindowDrag.h"

namespace win {
namespace {

constexpr WPARAM kScClose = SC_CLOSE;
constexpr WPARAM kScMinimize = SC_MINIMIZE;
constexpr WPARAM kScMaximize = SC_MAXIMIZE;
constexpr WPARAM kScRestore = SC_RESTORE;

LRESULT SetText(Window& w, LPCSTR text) {
  w.text = text ? text : "";
  w.ncDirty = true;
  MarkScreenDirty(WindowRectOnScreen(w), false);
  if (w.isFrame) {
    if (Backend* b = GetBackend()) b->FrameCaptionChanged(w.text);
  }
  return TRUE;
}

LRESULT GetText(const Window& w, WPARAM size, LPSTR buffer) {
  if (!buffer || size == 0) return 0;
  size_t n = CutToCharBoundary(w.text, static_cast<size_t>(size) - 1);
  std::memcpy(buffer, w.text.data(), n);
  buffer[n] = 0;
  return static_cast<LRESULT>(n);
}

LRESULT EraseBackground(Window& w, HDC dc) {
  HBRUSH brush = w.cls ? w.cls->wc.hbrBackground : nullptr;
  if (!brush) return 0;
  RECT r{0, 0, w.ClientWidth(), w.ClientHeight()};
  FillRect(dc, &r, ResolveBackgroundBrush(brush));
  return 1;
}

LRESULT SetCursorDefault(HWND hwnd, Window& w, WPARAM wParam, LPARAM lParam) {
  // The parent may decide the cursor for its children.
  if (w.IsChild() && SendMessage(w.parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
  int hit = static_cast<SHORT>(LOWORD(static_cast<uintptr_t>(lParam)));
  Window* again = FindWindowData(hwnd);
  if (!again) return FALSE;
  if (hit == HTCLIENT) {
    HCURSOR c = again->cls ? again->cls->wc.hCursor : nullptr;
    if (c) SetCursor(c);
    return c ? TRUE : FALSE;
  }
  SetCursor(LoadCursor(nullptr, IDC_ARROW));
  return FALSE;
}

LRESULT SysCommand(HWND hwnd, Window& w, WPARAM wParam) {
  switch (wParam & 0xFFF0) {
    case kScClose:
      if (w.cls && (w.cls->wc.style & CS_NOCLOSE)) return 0;
      SendMessage(hwnd, WM_CLOSE, 0, 0);
      return 0;
    case kScMinimize:
      ShowWindow(hwnd, SW_MINIMIZE);
      return 0;
    case kScMaximize:
      ShowWindow(hwnd, SW_MAXIMIZE);
      return 0;
    case kScRestore:
      ShowWindow(hwnd, SW_RESTORE);
      return 0;
    default:
      return 0;
  }
}

LRESULT NcButtonDown(HWND hwnd, Window& w, WPARAM hit, LPARAM lParam) {
  POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (static_cast<int>(hit)) {
    case HTVSCROLL:
      BeginScrollTracking(w, SB_VERT, pt);
      return 0;
    case HTHSCROLL:
      BeginScrollTracking(w, SB_HORZ, pt);
      return 0;
    case HTMENU:
      if (GetMenuBarHooks().click) GetMenuBarHooks().click(hwnd, w.menu, pt);
      return 0;
    case HTCAPTION:
      BeginCaptionDrag(hwnd, pt);
      return 0;
    default:
      return 0;
  }
}

LRESULT SysKey(HWND hwnd, Window& w, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Alt pressed while a pane has the focus reaches the frame and its menu.
  if (w.IsChild()) return SendMessage(w.parent, msg, wParam, lParam);
  const MenuBarHooks& hooks = GetMenuBarHooks();
  if (hooks.sysKey && hooks.sysKey(hwnd, msg, wParam, lParam)) return 0;
  if (msg == WM_SYSKEYDOWN && wParam == VK_F4 && !w.IsChild()) {
    SendMessage(hwnd, WM_SYSCOMMAND, kScClose, 0);
  }
  return 0;
}

}  // namespace
}  // namespace win

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  win::Window* w = win::FindWindowData(hwnd);
  if (!w) return 0;
  switch (msg) {
    case WM_NCCREATE:
      return TRUE;
    case WM_NCHITTEST:
      return win::DefaultHitTest(*w, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_SETTEXT:
      return win::SetText(*w, reinterpret_cast<LPCSTR>(lParam));
    case WM_GETTEXT:
      return win::GetText(*w, wParam, reinterpret_cast<LPSTR>(lParam));
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(w->text.size());
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_ERASEBKGND:
      return win::EraseBackground(*w, reinterpret_cast<HDC>(wParam));
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_SETCURSOR:
      return win::SetCursorDefault(hwnd, *w, wParam, lParam);
    case WM_MOUSEACTIVATE:
      return MA_ACTIVATE;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE && !w->minimized) SetFocus(hwnd);
      return 0;
    case WM_NCACTIVATE:
      w->ncDirty = true;
      return TRUE;
    case WM_NCLBUTTONDOWN:
      return win::NcButtonDown(hwnd, *w, wParam, lParam);
    case WM_NCLBUTTONDBLCLK:
      // A double click on the system menu box closes the window.
      if (wParam == HTSYSMENU) return SendMessage(hwnd, WM_SYSCOMMAND, win::kScClose, lParam);
      return win::NcButtonDown(hwnd, *w, wParam, lParam);
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
      return win::SysKey(hwnd, *w, msg, wParam, lParam);
    case WM_SYSCOMMAND:
      return win::SysCommand(hwnd, *w, wParam);
    case WM_CHARTOITEM:
    case WM_VKEYTOITEM:
      return -1;
    case WM_MOUSEWHEEL:
      // A window that does not scroll hands the wheel to its parent.
      if (w->IsChild() && w->parent) return SendMessage(w->parent, msg, wParam, lParam);
      return 0;
    default:
      return 0;
  }
}
