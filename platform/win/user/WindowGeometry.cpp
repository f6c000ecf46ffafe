// Showing, moving, sizing and z-order; coordinates; the window under a point.
#include <algorithm>

#include "platform/win/user/Backend.h"
#include "platform/win/user/FocusState.h"
#include "platform/win/user/ForeignWindowHook.h"
#include "platform/win/user/Painting.h"
#include "platform/win/user/ScreenState.h"
#include "platform/win/user/ViewArea.h"
#include "platform/win/user/Window.h"
#include "platform/win/user/WindowClass.h"
#include "platform/win/user/WindowSystemInternal.h"

namespace win {
namespace {

bool g_fromHost = false;

std::vector<HWND>* SiblingList(const Window& w) {
  if (w.IsChild()) {
    Window* p = FindWindowData(w.parent);
    return p ? &p->children : nullptr;
  }
  return &TopLevelWindows();
}

void SendSize(HWND hwnd, WPARAM type) {
  Window* w = FindWindowData(hwnd);
  if (!w) return;
  SendMessage(
      hwnd, WM_SIZE, type,
      MAKELPARAM(static_cast<WORD>(w->ClientWidth()), static_cast<WORD>(w->ClientHeight())));
}

void SendMove(HWND hwnd) {
  Window* w = FindWindowData(hwnd);
  if (!w) return;
  int x = w->rect.left + w->clientInWindow.left;
  int y = w->rect.top + w->clientInWindow.top;
  SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
}

void ApplyZOrder(Window& w, HWND after) {
  std::vector<HWND>* list = SiblingList(w);
  if (!list) return;
  if (!w.IsChild() && after == HWND_TOP) {
    RaiseTopLevel(w.hwnd);
    return;
  }
  std::erase(*list, w.hwnd);
  if (after == HWND_TOP) {
    list->insert(list->begin(), w.hwnd);
  } else if (after == HWND_BOTTOM) {
    list->push_back(w.hwnd);
  } else {
    auto it = std::find(list->begin(), list->end(), after);
    list->insert(it == list->end() ? list->end() : it + 1, w.hwnd);
  }
}

void Place(HWND hwnd, const RECT& r, WPARAM sizeType, bool redraw, bool stateChanged);

// A top-level window other than the frame comes up where it can be seen whole.
void KeepInView(HWND hwnd) {
  Window* w = FindWindowData(hwnd);
  if (!w || w->IsChild() || w->isFrame || w->minimized || w->maximized) return;
  RECT fitted = FitInArea(w->rect, ViewArea(), ShrinksToFit(w->style));
  if (EqualRect(&fitted, &w->rect)) return;
  w->normalRect = fitted;
  Place(hwnd, fitted, SIZE_RESTORED, false, false);
}

void Show(HWND hwnd, bool activate) {
  Window* w = FindWindowData(hwnd);
  if (!w || w->Visible()) return;
  SendMessage(hwnd, WM_SHOWWINDOW, TRUE, 0);
  KeepInView(hwnd);
  if (!(w = FindWindowData(hwnd))) return;
  w->style |= WS_VISIBLE;
  InvalidateTree(*w);
  MarkScreenDirty(WindowRectOnScreen(*w), false);
  if (activate && !w->IsChild() && w->Enabled()) Activate(hwnd, WA_ACTIVE);
}

void Hide(HWND hwnd) {
  Window* w = FindWindowData(hwnd);
  if (!w || !w->Visible()) return;
  SendMessage(hwnd, WM_SHOWWINDOW, FALSE, 0);
  if (!(w = FindWindowData(hwnd))) return;
  w->style &= ~static_cast<DWORD>(WS_VISIBLE);
  ClearUpdate(*w);
  MarkScreenDirty(WindowRectOnScreen(*w), false);
  bool topLevel = !w->IsChild();
  LoseFocusAndCapture(hwnd, true);
  if (topLevel && IsWindow(hwnd)) ActivateAnotherThan(hwnd);
}

RECT MaximizedRect(const Window& w) {
  if (w.IsChild()) {
    Window* p = FindWindowData(w.parent);
    return p ? RECT{0, 0, p->ClientWidth(), p->ClientHeight()} : w.rect;
  }
  SIZE s = ScreenSizeNow();
  return {0, 0, s.cx, s.cy};
}

// Moves and sizes without messages about z-order or showing; sends WM_MOVE / WM_SIZE.
void Place(HWND hwnd, const RECT& r, WPARAM sizeType, bool redraw, bool stateChanged) {
  Window* w = FindWindowData(hwnd);
  if (!w) return;
  RECT before = WindowRectOnScreen(*w);
  bool moved = r.left != w->rect.left || r.top != w->rect.top;
  bool sized = r.right - r.left != w->Width() || r.bottom - r.top != w->Height();
  w->rect = r;
  if (sized) {
    LayoutWindow(*w);
    if (redraw) InvalidateTree(*w);
  }
  MarkScreenDirty(before, false);
  MarkScreenDirty(WindowRectOnScreen(*w), false);
  if (w->isFrame && !g_fromHost) {
    if (Backend* b = GetBackend()) b->FrameMoved(r);
  }
  if (moved) SendMove(hwnd);
  if (sized || stateChanged) SendSize(hwnd, sizeType);
}

HWND SearchAt(HWND hwnd, POINT pt, int* hit) {
  Window* w = FindWindowData(hwnd);
  if (!w || !w->Visible() || w->minimized) return nullptr;
  RECT r = WindowRectOnScreen(*w);
  if (!PtInRect(&r, pt)) return nullptr;
  POINT origin = ClientOriginOnScreen(*w);
  RECT client{origin.x, origin.y, origin.x + w->ClientWidth(), origin.y + w->ClientHeight()};
  if (PtInRect(&client, pt)) {
    for (HWND c : std::vector<HWND>(w->children)) {
      if (HWND found = SearchAt(c, pt, hit)) return found;
    }
  }
  int answer = static_cast<int>(SendMessage(
      hwnd, WM_NCHITTEST, 0, MAKELPARAM(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y))));
  if (answer == HTTRANSPARENT) return nullptr;
  *hit = answer;
  return hwnd;
}

}  // namespace

bool ChangeComesFromHost() {
  return g_fromHost;
}
void SetChangeComesFromHost(bool fromHost) {
  g_fromHost = fromHost;
}

HWND WindowAndHitAt(POINT screenPt, int* hit) {
  int dummy = HTNOWHERE;
  if (!hit) hit = &dummy;
  *hit = HTNOWHERE;
  for (HWND top : std::vector<HWND>(TopLevelWindows())) {
    if (HWND found = SearchAt(top, screenPt, hit)) return found;
  }
  return nullptr;
}

}  // namespace win

using win::Window;

BOOL ShowWindow(HWND hwnd, int cmd) {
  Window* w = win::FindWindowData(hwnd);
  if (!w) return FALSE;
  BOOL wasVisible = w->Visible() ? TRUE : FALSE;
  bool tellHost = w->isFrame && !win::g_fromHost;
  switch (cmd) {
    case SW_HIDE:
      win::Hide(hwnd);
      break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
      if (!w->minimized) {
        win::SetSizeState(*w, true, false);
        win::Show(hwnd, false);
        if ((w = win::FindWindowData(hwnd))) {
          win::MarkScreenDirty(win::WindowRectOnScreen(*w), false);
          SendMessage(hwnd, WM_SIZE, SIZE_MINIMIZED, 0);
          if (win::FindWindowData(hwnd)) win::LoseFocusAndCapture(hwnd, true);
        }
      } else {
        win::Show(hwnd, false);
      }
      break;
    case SW_SHOWMAXIMIZED:
      if (!w->maximized) {
        win::SetSizeState(*w, false, true);
        win::Place(hwnd, win::MaximizedRect(*w), SIZE_MAXIMIZED, true, true);
      }
      win::Show(hwnd, true);
      break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
      if (w->minimized || w->maximized) {
        win::SetSizeState(*w, false, false);
        win::Place(hwnd, w->normalRect, SIZE_RESTORED, true, true);
        if ((w = win::FindWindowData(hwnd))) win::InvalidateTree(*w);
      }
      win::Show(hwnd, true);
      if (win::FindWindowData(hwnd) && !win::FindWindowData(hwnd)->IsChild()) {
        SetActiveWindow(hwnd);
      }
      break;
    case SW_SHOWNOACTIVATE:
    case SW_SHOWNA:
      win::Show(hwnd, false);
      break;
    default:  // SW_SHOW
      win::Show(hwnd, true);
      break;
  }
  if (tellHost && win::FindWindowData(hwnd)) {
    if (win::Backend* b = win::GetBackend()) b->FrameShow(cmd);
  }
  return wasVisible;
}

BOOL IsWindowVisible(HWND hwnd) {
  Window* w = win::FindWindowData(hwnd);
  return w && win::IsShownChain(*w);
}

BOOL IsIconic(HWND hwnd) {
  Window* w = win::FindWindowData(hwnd);
  return w && w->minimized;
}

BOOL IsZoomed(HWND hwnd) {
  Window* w = win::FindWindowData(hwnd);
  return w && w->maximized;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  return SetWindowPos(hwnd, nullptr, x, y, width, height,
                      SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL SetWindowPos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags) {
  Window* w = win::FindWindowData(hwnd);
  if (!w || hwnd == win::DesktopHandle()) return FALSE;
  if (!(flags & SWP_NOZORDER)) win::ApplyZOrder(*w, after);
  if (!(flags & SWP_NOMOVE) || !(flags & SWP_NOSIZE)) {
    const bool move = !(flags & SWP_NOMOVE), size = !(flags & SWP_NOSIZE);
    RECT r = win::BoundedWindowRect(w->IsChild(), move ? x : w->rect.left, move ? y : w->rect.top,
                                    size ? cx : w->Width(), size ? cy : w->Height());
    if (!w->minimized) {
      w->normalRect = w->maximized ? w->normalRect : r;
      win::Place(hwnd, r, w->maximized ? SIZE_MAXIMIZED : SIZE_RESTORED, !(flags & SWP_NOREDRAW),
                 false);
    } else {
      w->normalRect = r;
    }
  }
  if (flags & SWP_SHOWWINDOW) win::Show(hwnd, !(flags & SWP_NOACTIVATE));
  if (flags & SWP_HIDEWINDOW) win::Hide(hwnd);
  w = win::FindWindowData(hwnd);
  if (w && !(flags & SWP_NOACTIVATE) && !w->IsChild() && w->Visible() && w->Enabled()) {
    win::Activate(hwnd, WA_ACTIVE);
  }
  if (w) win::MarkScreenDirty(win::WindowRectOnScreen(*w), false);
  return TRUE;
}

BOOL BringWindowToTop(HWND hwnd) {
  Window* w = win::FindWindowData(hwnd);
  if (!w) return FALSE;
  if (!w->IsChild()) {
    win::Activate(hwnd, WA_ACTIVE);
    win::RaiseTopLevel(hwnd);
  } else {
    win::ApplyZOrder(*w, HWND_TOP);
    win::MarkScreenDirty(win::WindowRectOnScreen(*w), false);
  }
  return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
  Window* w = win::FindWindowData(hwnd);
  if (!w || !rect) return FALSE;
  if (w->minimized) {
    *rect = {0, 0, 0, 0};
    return TRUE;
  }
  *rect = {0, 0, w->ClientWidth(), w->ClientHeight()};
  return TRUE;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
  Window* w = win::FindWindowData(hwnd);
  if (!w || !rect) return FALSE;
  *rect = win::WindowRectOnScreen(*w);
  return TRUE;
}

BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement) {
  Window* w = win::FindWindowData(hwnd);
  if (!w || !placement) return FALSE;
  placement->length = sizeof(WINDOWPLACEMENT);
  placement->flags = 0;
  placement->showCmd = w->minimized   ? SW_SHOWMINIMIZED
                       : w->maximized ? SW_SHOWMAXIMIZED
                       : w->Visible() ? SW_SHOWNORMAL
                                      : SW_HIDE;
  placement->ptMinPosition = {-1, -1};
  placement->ptMaxPosition = {-1, -1};
  placement->rcNormalPosition = (w->minimized || w->maximized) ? w->normalRect : w->rect;
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* pt) {
  Window* w = win::FindWindowData(hwnd);
  if (!w || !pt) return FALSE;
  POINT o = win::ClientOriginOnScreen(*w);
  pt->x += o.x;
  pt->y += o.y;
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* pt) {
  Window* w = win::FindWindowData(hwnd);
  if (!w || !pt) return FALSE;
  POINT o = win::ClientOriginOnScreen(*w);
  pt->x -= o.x;
  pt->y -= o.y;
  return TRUE;
}

HWND WindowFromPoint(POINT pt) {
  if (HWND foreign = win::ForeignWindowAt(pt)) return foreign;
  return win::WindowAndHitAt(pt, nullptr);
}

HWND ChildWindowFromPoint(HWND parent, POINT pt) {
  Window* w = win::FindWindowData(parent);
  if (!w) return nullptr;
  RECT client{0, 0, w->ClientWidth(), w->ClientHeight()};
  if (!PtInRect(&client, pt)) return nullptr;
  for (HWND c : w->children) {
    Window* cw = win::FindWindowData(c);
    if (cw && PtInRect(&cw->rect, pt)) return c;
  }
  return parent;
}
