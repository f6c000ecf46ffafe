// Focus, activation, enabling and mouse capture.
#include <algorithm>
#include <vector>

#include "platform/win/user/FocusState.h"
#include "platform/win/user/ScreenState.h"
#include "platform/win/user/ScrollBar.h"
#include "platform/win/user/Window.h"
#include "platform/win/user/WindowDrag.h"

namespace win {
namespace {

HWND g_focus = nullptr;
HWND g_active = nullptr;
HWND g_capture = nullptr;

bool IsInside(HWND hwnd, HWND ancestor) {
  for (HWND h = hwnd; h;) {
    if (h == ancestor) return true;
    Window* w = FindWindowData(h);
    if (!w || !w->IsChild()) return false;
    h = w->parent;
  }
  return false;
}

bool CanActivate(const Window& w) {
  return !w.IsChild() && w.Visible() && w.Enabled() && !w.destroying;
}

void RedrawCaption(HWND hwnd) {
  if (Window* w = FindWindowData(hwnd)) {
    w->ncDirty = true;
    MarkScreenDirty(WindowRectOnScreen(*w), false);
  }
}

}  // namespace

HWND TopLevelOf(HWND hwnd) {
  Window* w = FindWindowData(hwnd);
  while (w && w->IsChild()) {
    Window* p = FindWindowData(w->parent);
    if (!p) break;
    w = p;
  }
  return w ? w->hwnd : nullptr;
}

void RaiseTopLevel(HWND hwnd) {
  auto& tops = TopLevelWindows();
  auto it = std::find(tops.begin(), tops.end(), hwnd);
  if (it == tops.end()) return;
  tops.erase(it);
  tops.insert(tops.begin(), hwnd);
  // Owned windows stay above their owner, in the order they had.
  std::vector<HWND> owned;
  for (HWND h : tops) {
    Window* w = FindWindowData(h);
    if (w && w->owner == hwnd) owned.push_back(h);
  }
  for (auto o = owned.rbegin(); o != owned.rend(); ++o) {
    std::erase(tops, *o);
    tops.insert(tops.begin(), *o);
  }
  // Topmost windows stay over all others.
  std::stable_partition(tops.begin(), tops.end(), [](HWND h) {
    Window* t = FindWindowData(h);
    return t && (t->exStyle & WS_EX_TOPMOST);
  });
  if (Window* w = FindWindowData(hwnd)) MarkScreenDirty(WindowRectOnScreen(*w), false);
  for (HWND o : owned) {
    if (Window* w = FindWindowData(o)) MarkScreenDirty(WindowRectOnScreen(*w), false);
  }
}

void Activate(HWND hwnd, int how) {
  HWND old = g_active;
  if (hwnd == old) return;
  g_active = hwnd;
  if (old && IsWindow(old)) {
    SendMessage(old, WM_NCACTIVATE, FALSE, 0);
    RedrawCaption(old);
    SendMessage(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(hwnd));
  }
  if (!hwnd || g_active != hwnd || !IsWindow(hwnd)) return;
  RaiseTopLevel(hwnd);
  SendMessage(hwnd, WM_NCACTIVATE, TRUE, 0);
  RedrawCaption(hwnd);
  Window* w = FindWindowData(hwnd);
  WORD minimized = w && w->minimized ? 1 : 0;
  SendMessage(hwnd, WM_ACTIVATE, MAKEWPARAM(static_cast<WORD>(how), minimized),
              reinterpret_cast<LPARAM>(old));
}

void ActivateAnotherThan(HWND leaving) {
  if (g_active != leaving) return;
  Window* w = FindWindowData(leaving);
  if (w && w->owner) {
    Window* owner = FindWindowData(w->owner);
    if (owner && CanActivate(*owner)) {
      Activate(owner->hwnd, WA_ACTIVE);
      return;
    }
  }
  for (HWND h : TopLevelWindows()) {
    Window* t = FindWindowData(h);
    if (h != leaving && t && CanActivate(*t) && !t->minimized) {
      Activate(h, WA_ACTIVE);
      return;
    }
  }
  Activate(nullptr, WA_INACTIVE);
}

void LoseFocusAndCapture(HWND hwnd, bool sendKillFocus) {
  if (g_focus && IsInside(g_focus, hwnd)) {
    HWND old = g_focus;
    g_focus = nullptr;
    if (sendKillFocus) SendMessage(old, WM_KILLFOCUS, 0, 0);
  }
  if (g_capture && IsInside(g_capture, hwnd)) g_capture = nullptr;
  CancelScrollTracking(hwnd);
  CancelCaptionDrag(hwnd);
}

void ForgetActive(HWND hwnd) {
  if (g_active == hwnd) g_active = nullptr;
}

void ResetFocusState() {
  g_focus = nullptr;
  g_active = nullptr;
  g_capture = nullptr;
}

}  // namespace win

HWND SetFocus(HWND hwnd) {
  HWND old = win::g_focus;
  if (hwnd) {
    win::Window* w = win::FindWindowData(hwnd);
    if (!w) return nullptr;
    if (hwnd == old) return old;
    HWND top = win::TopLevelOf(hwnd);
    if (top != win::g_active) {
      win::Activate(top, WA_ACTIVE);
      // Activation may have set the focus itself (DefWindowProc's WM_ACTIVATE).
      old = win::g_focus;
      if (old == hwnd) return old;
    }
  }
  win::g_focus = hwnd;
  if (old && IsWindow(old)) SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  if (hwnd && win::g_focus == hwnd && IsWindow(hwnd)) {
    SendMessage(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
  }
  return old;
}

HWND GetFocus() {
  return win::g_focus;
}

HWND SetActiveWindow(HWND hwnd) {
  HWND old = win::g_active;
  HWND top = win::TopLevelOf(hwnd);
  if (!top) return old;
  win::Activate(top, WA_ACTIVE);
  return old;
}

HWND GetActiveWindow() {
  return win::g_active;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  win::Window* w = win::FindWindowData(hwnd);
  if (!w) return FALSE;
  BOOL wasDisabled = w->Enabled() ? FALSE : TRUE;
  if (enable && wasDisabled) {
    w->style &= ~static_cast<DWORD>(WS_DISABLED);
    SendMessage(hwnd, WM_ENABLE, TRUE, 0);
    // A modal window that closed first leaves nobody active: its owner takes over.
    w = win::FindWindowData(hwnd);
    if (w && !win::g_active && !w->IsChild() && w->Visible()) win::Activate(hwnd, WA_ACTIVE);
  } else if (!enable && !wasDisabled) {
    w->style |= WS_DISABLED;
    win::LoseFocusAndCapture(hwnd, true);
    SendMessage(hwnd, WM_ENABLE, FALSE, 0);
  }
  if ((w = win::FindWindowData(hwnd))) win::MarkScreenDirty(win::WindowRectOnScreen(*w), false);
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
  win::Window* w = win::FindWindowData(hwnd);
  return w && w->Enabled();
}

HWND SetCapture(HWND hwnd) {
  HWND old = win::g_capture;
  if (hwnd && !IsWindow(hwnd)) return old;
  win::g_capture = hwnd;
  return old;
}

void ReleaseCapture() {
  win::g_capture = nullptr;
}

HWND GetCapture() {
  return win::g_capture;
}
