// Creating and destroying windows.
#include <algorithm>

#include "platform/win/user/FocusState.h"
#include "platform/win/user/MessageQueue.h"
#include "platform/win/user/Painting.h"
#include "platform/win/user/ScreenState.h"
#include "platform/win/user/ScrollBar.h"
#include "platform/win/user/Timers.h"
#include "platform/win/user/ViewArea.h"
#include "platform/win/user/Window.h"
#include "platform/win/user/WindowClass.h"
#include "platform/win/user/WindowSystemInternal.h"

namespace win {
namespace {

// A top-level window's default width: three quarters of the screen, but room for a line of
// 128 system-font characters (8 pixels each) whenever the screen is that wide, so a program's
// widest line of text (a status line, say) shows in full on a 1,024-pixel screen too.
constexpr int kDefaultTextWidth = 128 * 8;

int DefaultTopLevelWidth(int screenWidth) {
  return std::min(screenWidth, std::max(screenWidth * 3 / 4, kDefaultTextWidth));
}

// Where a window asking for the default place goes.
void ApplyDefaultPlacement(bool child, int* x, int* y, int* width, int* height) {
  SIZE screen = ScreenSizeNow();
  if (*x == CW_USEDEFAULT) {
    *x = 0;
    if (!child && *y == CW_USEDEFAULT) *y = 0;
  }
  if (*y == CW_USEDEFAULT) *y = 0;
  if (*width == CW_USEDEFAULT) {
    *width = child ? 0 : DefaultTopLevelWidth(screen.cx);
    *height = child ? 0 : screen.cy * 3 / 4;
  }
  if (*height == CW_USEDEFAULT) *height = child ? 0 : screen.cy * 3 / 4;
}

void LinkIntoTree(Window& w) {
  if (w.IsChild()) {
    // Children are kept in creation order: it is the tab order of a dialog.
    FindWindowData(w.parent)->children.push_back(w.hwnd);
  } else {
    // New windows go on top, under the topmost ones unless they are topmost themselves.
    auto& tops = TopLevelWindows();
    auto at = tops.begin();
    if (!(w.exStyle & WS_EX_TOPMOST)) {
      while (at != tops.end()) {
        Window* t = FindWindowData(*at);
        if (!t || !(t->exStyle & WS_EX_TOPMOST)) break;
        ++at;
      }
    }
    tops.insert(at, w.hwnd);
  }
}

void UnlinkFromTree(Window& w) {
  if (w.IsChild()) {
    if (Window* p = FindWindowData(w.parent)) std::erase(p->children, w.hwnd);
  } else {
    std::erase(TopLevelWindows(), w.hwnd);
  }
}

void SendDestroy(HWND hwnd) {
  SendMessage(hwnd, WM_DESTROY, 0, 0);
  Window* w = FindWindowData(hwnd);
  if (!w) return;
  std::vector<HWND> children = w->children;
  for (HWND c : children) {
    Window* cw = FindWindowData(c);
    if (!cw || cw->destroying) continue;
    cw->destroying = true;
    SendDestroy(c);
  }
  SendMessage(hwnd, WM_NCDESTROY, 0, 0);
}

void ReleaseWindow(HWND hwnd) {
  Window* w = FindWindowData(hwnd);
  if (!w) return;
  for (HWND c : std::vector<HWND>(w->children)) ReleaseWindow(c);
  w = FindWindowData(hwnd);
  if (!w) return;
  KillTimersOf(hwnd);
  DropMessagesFor(hwnd);
  ReleaseDCsOf(hwnd);
  ClearUpdate(*w);
  LoseFocusAndCapture(hwnd, false);
  ForgetActive(hwnd);
  UnlinkFromTree(*w);
  if (w->cls) --const_cast<WindowClass*>(w->cls)->windowCount;
  FreeWindow(hwnd);
}

}  // namespace
}  // namespace win

using win::Window;

HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menuOrId, HINSTANCE instance, void* param) {
  return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent, menuOrId,
                        instance, param);
}

HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance,
                    void* param) {
  const win::WindowClass* cls = win::FindWindowClass(className);
  if (!cls) return nullptr;
  if (parent == GetDesktopWindow()) parent = nullptr;
  bool child = (style & WS_CHILD) != 0;
  if (child && !win::FindWindowData(parent)) return nullptr;
  if (!child && parent && !win::FindWindowData(parent)) return nullptr;

  // 1. The window record, its place in the tree and its surface.
  auto owned = std::make_unique<Window>();
  Window& n = *owned;
  n.cls = cls;
  n.proc = cls->wc.lpfnWndProc;
  n.exStyle = exStyle;
  n.style = style & ~static_cast<DWORD>(WS_VISIBLE);
  if (!child && !(style & WS_POPUP)) n.style |= WS_CAPTION | WS_CLIPSIBLINGS;
  if (windowName) n.text = windowName;
  n.instance = instance;
  n.extra.assign(static_cast<size_t>(std::max(0, cls->wc.cbWndExtra)), 0);
  if (child) {
    n.parent = parent;
    n.id = static_cast<int>(reinterpret_cast<intptr_t>(menuOrId));
  } else {
    n.owner = parent ? win::TopLevelOf(parent) : nullptr;
    n.menu = menuOrId;
    n.isFrame = !(style & WS_POPUP) && !win::FrameWindow();
  }
  win::ApplyDefaultPlacement(child, &x, &y, &width, &height);
  n.rect = win::BoundedWindowRect(child, x, y, width, height);
  // Made smaller now, while its style still says it scrolls; showing moves it into view.
  if (!child && !n.isFrame && win::ShrinksToFit(style))
    n.rect = win::FitInArea(n.rect, win::ViewArea(), true);
  n.normalRect = n.rect;
  HWND hwnd = win::AllocateWindow(std::move(owned));
  Window* w = win::FindWindowData(hwnd);
  ++const_cast<win::WindowClass*>(cls)->windowCount;
  win::LinkIntoTree(*w);
  win::LayoutWindow(*w);

  // 2. WM_NCCREATE and WM_CREATE; either can refuse the window.
  CREATESTRUCT cs{
      param,      instance,  menuOrId, parent, height, width, y, x, static_cast<LONG>(style),
      windowName, className, exStyle};
  if (!SendMessage(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) ||
      !win::FindWindowData(hwnd) ||
      SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  w = win::FindWindowData(hwnd);
  if (!w) return nullptr;
  w->created = true;

  // 3. The first size and position, then showing it when asked.
  SendMessage(
      hwnd, WM_SIZE, SIZE_RESTORED,
      MAKELPARAM(static_cast<WORD>(w->ClientWidth()), static_cast<WORD>(w->ClientHeight())));
  if ((w = win::FindWindowData(hwnd))) {
    POINT o{w->rect.left + w->clientInWindow.left, w->rect.top + w->clientInWindow.top};
    SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(o.x), static_cast<WORD>(o.y)));
  }
  if (!IsWindow(hwnd)) return nullptr;
  if (style & WS_MAXIMIZE) {
    ShowWindow(hwnd, SW_SHOWMAXIMIZED);
  } else if (style & WS_MINIMIZE) {
    ShowWindow(hwnd, SW_SHOWMINIMIZED);
  } else if (style & WS_VISIBLE) {
    ShowWindow(hwnd, SW_SHOW);
  }
  return IsWindow(hwnd) ? hwnd : nullptr;
}

BOOL DestroyWindow(HWND hwnd) {
  Window* w = win::FindWindowData(hwnd);
  if (!w || w->destroying || hwnd == GetDesktopWindow()) return FALSE;
  w->destroying = true;

  // 1. Hide it: activation and focus move on while everything still exists.
  if (w->Visible()) {
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  win::ActivateAnotherThan(hwnd);

  // 2. Windows it owns go first.
  for (HWND top : std::vector<HWND>(win::TopLevelWindows())) {
    Window* t = win::FindWindowData(top);
    if (t && t->owner == hwnd) DestroyWindow(top);
  }

  // 3. WM_DESTROY to it, then to its children; WM_NCDESTROY children first.
  if ((w = win::FindWindowData(hwnd))) {
    win::MarkScreenDirty(win::WindowRectOnScreen(*w), false);
    win::SendDestroy(hwnd);
  }

  // 4. Free everything it held.
  win::ReleaseWindow(hwnd);
  return TRUE;
}

BOOL IsWindow(HWND hwnd) {
  Window* w = win::FindWindowData(hwnd);
  return w != nullptr;
}
