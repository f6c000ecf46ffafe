// "SCROLLBAR": a vertical (SBS_VERT) or horizontal scroll bar control. It keeps its range
// and position and tells its parent what the user does with WM_VSCROLL / WM_HSCROLL
// (MAKEWPARAM(code, position), the control's HWND); the parent moves the thumb.
#include <algorithm>

#include "platform/win/controls/ControlPaint.h"
#include "platform/win/controls/ControlProcs.h"
#include "platform/win/controls/ControlSupport.h"

namespace win::ctl {

namespace {

constexpr UINT kRepeatTimer = 1;
constexpr UINT kFirstRepeatMs = 400;
constexpr UINT kRepeatMs = 100;

enum class Part { None, LineUp, LineDown, PageUp, PageDown, Thumb };

struct ScrollState {
  int minPos = 0;
  int maxPos = 100;
  int pos = 0;
  Part tracking = Part::None;
  bool pressedInside = false;
  int dragOffset = 0;  // pointer to thumb start, while dragging the thumb
  int trackPos = 0;
  int keyCode = -1;        // the code a held key sends again
  bool repeating = false;  // past the first, longer delay
  bool focused = false;
};

bool IsVertical(HWND hwnd) {
  return (StyleOf(hwnd) & SBS_VERT) != 0;
}

// Positions along the bar: arrow, shaft, thumb.
struct Layout {
  int length = 0;  // along the bar
  int arrow = 0;
  int thumbStart = 0;
  int thumbLength = 0;
  bool hasThumb = false;
};

Layout Measure(HWND hwnd, const ScrollState& s) {
  RECT client;
  GetClientRect(hwnd, &client);
  bool vertical = IsVertical(hwnd);
  Layout l;
  l.length = vertical ? client.bottom : client.right;
  int across = vertical ? client.right : client.bottom;
  l.arrow = std::min(across, l.length / 2);
  int shaft = l.length - 2 * l.arrow;
  l.thumbLength = std::min(across, shaft);
  l.hasThumb = s.maxPos > s.minPos && shaft > l.thumbLength && l.thumbLength > 2;
  if (l.hasThumb) {
    int travel = shaft - l.thumbLength;
    int shown = s.tracking == Part::Thumb ? s.trackPos : s.pos;
    l.thumbStart = l.arrow + static_cast<int>(static_cast<long long>(shown - s.minPos) * travel /
                                              (s.maxPos - s.minPos));
  }
  return l;
}

RECT Span(HWND hwnd, int from, int to) {
  RECT client;
  GetClientRect(hwnd, &client);
  if (IsVertical(hwnd)) return RECT{0, from, client.right, to};
  return RECT{from, 0, to, client.bottom};
}

int Along(HWND hwnd, LPARAM lParam) {
  return IsVertical(hwnd) ? GET_Y_LPARAM(lParam) : GET_X_LPARAM(lParam);
}

Part HitTest(HWND hwnd, const ScrollState& s, int at) {
  Layout l = Measure(hwnd, s);
  if (at < l.arrow) return Part::LineUp;
  if (at >= l.length - l.arrow) return Part::LineDown;
  if (!l.hasThumb) return Part::None;
  if (at < l.thumbStart) return Part::PageUp;
  if (at >= l.thumbStart + l.thumbLength) return Part::PageDown;
  return Part::Thumb;
}

void Send(HWND hwnd, int code, int pos) {
  HWND parent = GetParent(hwnd);
  if (!parent) return;
  SendMessage(parent, IsVertical(hwnd) ? WM_VSCROLL : WM_HSCROLL,
              MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(pos)),
              reinterpret_cast<LPARAM>(hwnd));
}

int CodeOf(Part part) {
  switch (part) {
    case Part::LineUp:
      return SB_LINEUP;
    case Part::LineDown:
      return SB_LINEDOWN;
    case Part::PageUp:
      return SB_PAGEUP;
    case Part::PageDown:
      return SB_PAGEDOWN;
    default:
      return -1;
  }
}

void Paint(HWND hwnd, const ScrollState& s) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  if (!dc) return;
  RECT client;
  GetClientRect(hwnd, &client);
  bool vertical = IsVertical(hwnd);
  Layout l = Measure(hwnd, s);
  COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
  RECT shaft = Span(hwnd, l.arrow, l.length - l.arrow);
  FillSysColor(dc, shaft, COLOR_SCROLLBAR);
  if (s.pressedInside && (s.tracking == Part::PageUp || s.tracking == Part::PageDown)) {
    // The pressed half of the shaft is shown dark while the page repeats.
    RECT half = s.tracking == Part::PageUp
                    ? Span(hwnd, l.arrow, l.thumbStart)
                    : Span(hwnd, l.thumbStart + l.thumbLength, l.length - l.arrow);
    FillSysColor(dc, half, COLOR_WINDOWFRAME);
  }
  FrameColor(dc, client, frame);
  RECT first = Span(hwnd, 0, l.arrow);
  RECT last = Span(hwnd, l.length - l.arrow, l.length);
  FrameColor(dc, first, frame);
  FrameColor(dc, last, frame);
  auto inside = [](RECT r) { return RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}; };
  bool upPressed = s.tracking == Part::LineUp && s.pressedInside;
  bool downPressed = s.tracking == Part::LineDown && s.pressedInside;
  DrawArrowButton(dc, inside(first), vertical ? Arrow::Up : Arrow::Left, upPressed, false);
  DrawArrowButton(dc, inside(last), vertical ? Arrow::Down : Arrow::Right, downPressed, false);
  if (l.hasThumb) {
    RECT thumb = Span(hwnd, l.thumbStart, l.thumbStart + l.thumbLength);
    FrameColor(dc, thumb, frame);
    RECT face = inside(thumb);
    DrawRaisedFace(dc, face, false);
    if (s.focused) {
      RECT focus{face.left + 1, face.top + 1, face.right - 2, face.bottom - 2};
      DrawFocusRect(dc, &focus);
    }
  }
  EndPaint(hwnd, &ps);
}

void Redraw(HWND hwnd) {
  InvalidateRect(hwnd, nullptr, FALSE);
}

int ThumbPosAt(HWND hwnd, const ScrollState& s, int at) {
  Layout l = Measure(hwnd, s);
  int travel = l.length - 2 * l.arrow - l.thumbLength;
  if (travel <= 0) return s.minPos;
  int start = std::clamp(at - s.dragOffset - l.arrow, 0, travel);
  return s.minPos +
         static_cast<int>((static_cast<long long>(start) * (s.maxPos - s.minPos) + travel / 2) /
                          travel);
}

void MouseDown(HWND hwnd, ScrollState& s, LPARAM lParam) {
  int at = Along(hwnd, lParam);
  Part part = HitTest(hwnd, s, at);
  if (part == Part::None) return;
  if ((StyleOf(hwnd) & WS_TABSTOP) && GetFocus() != hwnd) SetFocus(hwnd);
  SetCapture(hwnd);
  s.tracking = part;
  s.pressedInside = true;
  if (part == Part::Thumb) {
    s.dragOffset = at - Measure(hwnd, s).thumbStart;
    s.trackPos = s.pos;
  } else {
    Send(hwnd, CodeOf(part), 0);
    s.repeating = false;
    SetTimer(hwnd, kRepeatTimer, kFirstRepeatMs, nullptr);
  }
  Redraw(hwnd);
}

void MouseMove(HWND hwnd, ScrollState& s, LPARAM lParam) {
  if (s.tracking == Part::None) return;
  int at = Along(hwnd, lParam);
  if (s.tracking == Part::Thumb) {
    int pos = ThumbPosAt(hwnd, s, at);
    if (pos != s.trackPos) {
      s.trackPos = pos;
      Redraw(hwnd);
      Send(hwnd, SB_THUMBTRACK, pos);
    }
    return;
  }
  bool inside = HitTest(hwnd, s, at) == s.tracking;
  if (inside != s.pressedInside) {
    s.pressedInside = inside;
    Redraw(hwnd);
  }
}

void EndTracking(HWND hwnd, ScrollState& s) {
  if (s.tracking == Part::None) return;
  Part was = s.tracking;
  s.tracking = Part::None;
  s.pressedInside = false;
  KillTimer(hwnd, kRepeatTimer);
  if (GetCapture() == hwnd) ReleaseCapture();
  if (was == Part::Thumb) Send(hwnd, SB_THUMBPOSITION, s.trackPos);
  Send(hwnd, SB_ENDSCROLL, 0);
  Redraw(hwnd);
}

void Repeat(HWND hwnd, ScrollState& s) {
  if (s.tracking == Part::None || s.tracking == Part::Thumb) {
    KillTimer(hwnd, kRepeatTimer);
    return;
  }
  if (!s.repeating) {
    s.repeating = true;
    SetTimer(hwnd, kRepeatTimer, kRepeatMs, nullptr);
  }
  POINT pt;
  GetCursorPos(&pt);
  ScreenToClient(hwnd, &pt);
  int at = IsVertical(hwnd) ? pt.y : pt.x;
  // A page repeat stops once the thumb has reached the pointer.
  if (HitTest(hwnd, s, at) == s.tracking) Send(hwnd, CodeOf(s.tracking), 0);
}

int KeyCode(WPARAM vk) {
  switch (vk) {
    case VK_UP:
    case VK_LEFT:
      return SB_LINEUP;
    case VK_DOWN:
    case VK_RIGHT:
      return SB_LINEDOWN;
    case VK_PRIOR:
      return SB_PAGEUP;
    case VK_NEXT:
      return SB_PAGEDOWN;
    case VK_HOME:
      return SB_TOP;
    case VK_END:
      return SB_BOTTOM;
    default:
      return -1;
  }
}

int SetPos(HWND hwnd, ScrollState& s, int pos, bool redraw) {
  int old = s.pos;
  s.pos = std::clamp(pos, std::min(s.minPos, s.maxPos), std::max(s.minPos, s.maxPos));
  if (redraw && old != s.pos) Redraw(hwnd);
  return old;
}

}  // namespace

LRESULT ScrollBarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    AttachState<ScrollState>(hwnd);
    return DefWindowProc(hwnd, msg, wParam, lParam);
  }
  ScrollState* s = StateOf<ScrollState>(hwnd);
  if (!s) return DefWindowProc(hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_NCDESTROY:
      KillTimer(hwnd, kRepeatTimer);
      DetachState<ScrollState>(hwnd);
      return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS;
    case WM_PAINT:
      Paint(hwnd, *s);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_ENABLE:
      Redraw(hwnd);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      s->focused = msg == WM_SETFOCUS;
      if (!s->focused) EndTracking(hwnd, *s);
      Redraw(hwnd);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      MouseDown(hwnd, *s, lParam);
      return 0;
    case WM_MOUSEMOVE:
      MouseMove(hwnd, *s, lParam);
      return 0;
    case WM_LBUTTONUP:
    case WM_CANCELMODE:
      EndTracking(hwnd, *s);
      return 0;
    case WM_TIMER:
      if (wParam == kRepeatTimer) Repeat(hwnd, *s);
      return 0;
    case WM_KEYDOWN: {
      int code = KeyCode(wParam);
      if (code < 0) break;
      s->keyCode = code;
      Send(hwnd, code, 0);
      return 0;
    }
    case WM_KEYUP:
      if (s->keyCode >= 0 && KeyCode(wParam) >= 0) {
        s->keyCode = -1;
        Send(hwnd, SB_ENDSCROLL, 0);
        return 0;
      }
      break;
    case SBM_SETPOS:
      return SetPos(hwnd, *s, static_cast<int>(wParam), lParam != 0);
    case SBM_GETPOS:
      return s->pos;
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW: {
      s->minPos = static_cast<int>(wParam);
      s->maxPos = static_cast<int>(lParam);
      int old = SetPos(hwnd, *s, s->pos, false);
      Redraw(hwnd);
      return old;
    }
    case SBM_GETRANGE:
      if (wParam) *reinterpret_cast<int*>(wParam) = s->minPos;
      if (lParam) *reinterpret_cast<int*>(lParam) = s->maxPos;
      return 0;
    default:
      break;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

}  // namespace win::ctl
