#include "platform/win/user/InputRouting.h"

#include <cstdlib>

#include "platform/win/user/FocusState.h"
#include "platform/win/user/KeyState.h"
#include "platform/win/user/ScrollBar.h"
#include "platform/win/user/Window.h"
#include "platform/win/user/WindowClass.h"
#include "platform/win/user/WindowDrag.h"
#include "platform/win/user/WindowSystemInternal.h"

namespace win {
namespace {

constexpr UINT kVkOfButton[3] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};

// The last press, for double-click detection on the program's clock.
struct LastClick {
  HWND hwnd = nullptr;
  int button = -1;
  DWORD time = 0;
  POINT pt{0, 0};
  bool valid = false;
};
LastClick g_lastClick;
bool g_altAlone = false;

HWND KeyTarget() {
  HWND focus = GetFocus();
  return focus ? focus : GetActiveWindow();
}

bool CookKey(QueuedMessage& q) {
  HWND target = KeyTarget();
  if (!target) return false;
  // Alt held (or Alt itself, or F10) makes a system key, as the menu expects. Alt let go
  // after a combination such as Alt+X is a plain key-up: the menu opens only on Alt alone.
  bool alt = SyncKeyDown(VK_MENU) || (q.vk == VK_MENU && q.down);
  if (q.vk == VK_MENU && q.down && !SyncKeyDown(VK_MENU)) g_altAlone = true;
  if (q.vk != VK_MENU && q.down && alt) g_altAlone = false;
  bool sys = alt || q.vk == VK_F10;
  if (q.vk == VK_MENU && !q.down) sys = g_altAlone;
  q.msg.hwnd = target;
  q.msg.message = q.down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
  q.msg.wParam = q.vk;
  LPARAM l = 1;
  if (alt) l |= 1L << 29;
  if (SyncKeyDown(q.vk)) l |= 1L << 30;  // it was down before
  if (!q.down) l |= static_cast<LPARAM>(1L << 30) | static_cast<LPARAM>(1UL << 31);
  q.msg.lParam = l;
  return true;
}

bool CookChar(QueuedMessage& q) {
  HWND target = KeyTarget();
  if (!target) return false;
  q.msg.hwnd = target;
  q.msg.message = WM_CHAR;
  q.msg.lParam = 1;
  return true;
}

// A top-level window being clicked becomes active, as WM_MOUSEACTIVATE decides (a popup menu
// keeps its owner active). Returns false when the click is to be eaten.
bool ActivateOnClick(HWND target, int hit, UINT msg) {
  constexpr LRESULT kActivateAndEat = MA_ACTIVATEANDEAT;
  constexpr LRESULT kNoActivate = MA_NOACTIVATE;
  constexpr LRESULT kNoActivateAndEat = MA_NOACTIVATEANDEAT;
  HWND top = TopLevelOf(target);
  Window* t = FindWindowData(top);
  if (!t || top == GetActiveWindow() || !t->Enabled()) return true;
  LRESULT answer = SendMessage(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top),
                               MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(msg)));
  if (answer != kNoActivate && answer != kNoActivateAndEat && IsWindow(top)) {
    Activate(top, WA_CLICKACTIVE);
  }
  return answer != kActivateAndEat && answer != kNoActivateAndEat;
}

void ClickOnDisabled(HWND top) {
  MessageBeep(0);
  for (HWND h : TopLevelWindows()) {
    Window* o = FindWindowData(h);
    if (o && o->owner == top && o->Visible() && o->Enabled()) {
      Activate(h, WA_CLICKACTIVE);
      return;
    }
  }
}

bool IsDoubleClick(const QueuedMessage& q, HWND target) {
  if (q.clicks >= 2) return true;
  if (!g_lastClick.valid || g_lastClick.hwnd != target || g_lastClick.button != q.button) {
    return false;
  }
  if (q.msg.time - g_lastClick.time > GetDoubleClickTime()) return false;
  return std::abs(q.msg.pt.x - g_lastClick.pt.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
         std::abs(q.msg.pt.y - g_lastClick.pt.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
}

UINT ClientButtonMessage(int button, bool down, bool dbl) {
  static constexpr UINT kDown[3] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
  static constexpr UINT kUp[3] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
  static constexpr UINT kDbl[3] = {WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDOWN};
  if (!down) return kUp[button];
  return dbl ? kDbl[button] : kDown[button];
}

UINT NonClientButtonMessage(int button, bool down, bool dbl) {
  if (button == 1) return down ? WM_NCRBUTTONDOWN : WM_NCRBUTTONUP;
  if (button != 0) return 0;
  if (!down) return WM_NCLBUTTONUP;
  return dbl ? WM_NCLBUTTONDBLCLK : WM_NCLBUTTONDOWN;
}

bool CookMouse(QueuedMessage& q) {
  POINT pt = q.msg.pt;
  bool isMove = q.kind == InputKind::MouseMove;
  UINT rawMsg = isMove ? WM_MOUSEMOVE : (q.down ? WM_LBUTTONDOWN : WM_LBUTTONUP);
  if (!isMove && q.button != 0) rawMsg = 0;

  // 1. A scroll bar being tracked, or a window being dragged, takes the mouse for itself.
  if (ScrollTrackingActive()) {
    if (rawMsg) ScrollTrackingMouse(rawMsg, pt);
    return false;
  }
  if (CaptionDragActive()) {
    if (rawMsg) CaptionDragMouse(rawMsg, pt);
    return false;
  }

  // 2. The capture, else the window under the mouse.
  int hit = HTCLIENT;
  HWND target = GetCapture();
  if (!target) target = WindowAndHitAt(pt, &hit);
  Window* w = FindWindowData(target);
  if (!w || hit == HTNOWHERE || hit == HTERROR) return false;

  // 3. A disabled window (or one under a disabled top-level window) takes no input; a click
  // on a window a modal one disabled brings the modal one forward.
  HWND top = TopLevelOf(target);
  Window* t = FindWindowData(top);
  if (!t) return false;
  if (!t->Enabled()) {
    if (!isMove && q.down) ClickOnDisabled(top);
    return false;
  }
  if (!w->Enabled()) return false;

  UINT msgForCursor = isMove ? WM_MOUSEMOVE : ClientButtonMessage(q.button, q.down, false);
  if (!GetCapture()) {
    SendMessage(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target),
                MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(msgForCursor)));
  }
  if (!IsWindow(target)) return false;
  if (!isMove && q.down) {
    if (!ActivateOnClick(target, hit, msgForCursor)) return false;
    if (!IsWindow(target)) return false;
  }

  // 4. The message itself, in client or screen coordinates.
  bool dbl = false;
  if (!isMove && q.down) {
    dbl = IsDoubleClick(q, target);
    if (dbl) {
      g_lastClick.valid = false;  // a third click starts again
    } else {
      g_lastClick = {target, q.button, q.msg.time, pt, true};
    }
  }
  bool inClient = hit == HTCLIENT || GetCapture() == target;
  w = FindWindowData(target);
  if (inClient) {
    bool classDbl = w->cls && (w->cls->wc.style & CS_DBLCLKS);
    q.msg.message = isMove ? WM_MOUSEMOVE : ClientButtonMessage(q.button, q.down, dbl && classDbl);
    POINT c = pt;
    ScreenToClient(target, &c);
    WPARAM flags = MouseKeyFlags();
    if (!isMove) {
      WPARAM bit = q.button == 0 ? MK_LBUTTON : q.button == 1 ? MK_RBUTTON : MK_MBUTTON;
      flags = q.down ? (flags | bit) : (flags & ~bit);
    }
    q.msg.wParam = flags;
    q.msg.lParam = MAKELPARAM(static_cast<WORD>(c.x), static_cast<WORD>(c.y));
  } else {
    q.msg.message = isMove ? WM_NCMOUSEMOVE : NonClientButtonMessage(q.button, q.down, dbl);
    if (!q.msg.message) return false;
    q.msg.wParam = static_cast<WPARAM>(hit);
    q.msg.lParam = MAKELPARAM(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y));
  }
  q.msg.hwnd = target;
  return true;
}

// The wheel goes to the window under the mouse (not the capture: a list that holds the capture
// still lets the wheel reach what the user points at); an unhandled one climbs to the parents
// through DefWindowProc.
bool CookWheel(QueuedMessage& q) {
  int hit = HTCLIENT;
  HWND target = WindowAndHitAt(q.msg.pt, &hit);
  Window* w = FindWindowData(target);
  if (!w || hit == HTNOWHERE || hit == HTERROR) return false;
  Window* t = FindWindowData(TopLevelOf(target));
  if (!t || !t->Enabled() || !w->Enabled()) return false;
  q.msg.hwnd = target;
  q.msg.message = WM_MOUSEWHEEL;
  WPARAM flags = MouseKeyFlags() | (q.sideways ? MK_SHIFT : 0);
  q.msg.wParam =
      MAKEWPARAM(static_cast<WORD>(flags), static_cast<WORD>(static_cast<SHORT>(q.wheelDelta)));
  q.msg.lParam = MAKELPARAM(static_cast<WORD>(q.msg.pt.x), static_cast<WORD>(q.msg.pt.y));
  return true;
}

}  // namespace

bool CookInput(QueuedMessage& q) {
  switch (q.kind) {
    case InputKind::Key:
      return CookKey(q);
    case InputKind::Char:
      return CookChar(q);
    case InputKind::MouseMove:
    case InputKind::MouseButton:
      return CookMouse(q);
    case InputKind::MouseWheel:
      return CookWheel(q);
    default:
      return true;
  }
}

void CommitInput(const QueuedMessage& q) {
  switch (q.kind) {
    case InputKind::Key:
      SetSyncKey(q.vk, q.down);
      break;
    case InputKind::MouseButton:
      if (q.button >= 0 && q.button < 3) SetSyncKey(kVkOfButton[q.button], q.down);
      break;
    default:
      break;
  }
}

void ResetInputRouting() {
  g_lastClick = LastClick{};
}

}  // namespace win
