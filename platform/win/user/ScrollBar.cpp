// Window scroll bars. WM_VSCROLL / WM_HSCROLL carry MAKEWPARAM(code, position) and, for a bar
// of the window itself, a zero lParam (a scroll bar control would put its handle there).
#include "platform/win/user/ScrollBar.h"

#include <algorithm>

#include "platform/win/user/NonClient.h"
#include "platform/win/user/ScreenState.h"
#include "platform/win/user/SurfacePaint.h"
#include "platform/win/user/SystemColors.h"
#include "platform/win/user/Timers.h"
#include "platform/win/user/Window.h"

namespace win {
namespace {

constexpr int kArrowSize = 17;
constexpr int kThumbSize = 17;
constexpr uint32_t kFirstRepeatMs = 400;  // the press itself, then a pause
constexpr uint32_t kRepeatMs = 100;
constexpr int kRepeatTimer = 1;

// The scroll bar control's messages (the control itself lives with the other controls).
constexpr UINT kSbmSetPos = 0x00E0;
constexpr UINT kSbmGetPos = 0x00E1;
constexpr UINT kSbmSetRange = 0x00E2;
constexpr UINT kSbmGetRange = 0x00E3;

struct Tracking {
  HWND hwnd = nullptr;
  int bar = SB_VERT;
  ScrollPart part = ScrollPart::None;
  POINT lastPt{0, 0};  // screen
  int grabOffset = 0;  // where in the thumb the mouse took it
  int trackPos = 0;
};
Tracking g_track;

ScrollBarState& StateOf(Window& w, int bar) {
  return bar == SB_HORZ ? w.hbar : w.vbar;
}
const ScrollBarState& StateOf(const Window& w, int bar) {
  return bar == SB_HORZ ? w.hbar : w.vbar;
}

int BarLength(const RECT& r, int bar) {
  return bar == SB_HORZ ? r.right - r.left : r.bottom - r.top;
}

int ArrowLength(const RECT& r, int bar) {
  return std::min(kArrowSize, BarLength(r, bar) / 2);
}

// Offset of a screen point along the bar.
int OffsetAlong(const Window& w, int bar, POINT screenPt) {
  RECT wr = WindowRectOnScreen(w);
  RECT r = ScrollBarRect(w, bar);
  return bar == SB_HORZ ? screenPt.x - wr.left - r.left : screenPt.y - wr.top - r.top;
}

UINT ScrollMessage(int bar) {
  return bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL;
}

void SendScroll(HWND hwnd, int bar, int code, int pos) {
  SendMessage(hwnd, ScrollMessage(bar), MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(pos)),
              0);
}

int CodeOf(ScrollPart part) {
  switch (part) {
    case ScrollPart::LineUp:
      return SB_LINEUP;
    case ScrollPart::PageUp:
      return SB_PAGEUP;
    case ScrollPart::PageDown:
      return SB_PAGEDOWN;
    case ScrollPart::LineDown:
      return SB_LINEDOWN;
    default:
      return SB_ENDSCROLL;
  }
}

// The position a thumb dragged to `offset` (its start along the bar) stands for.
int PositionAtThumb(const Window& w, int bar, int thumbStart) {
  RECT r = ScrollBarRect(w, bar);
  const ScrollBarState& s = StateOf(w, bar);
  int arrow = ArrowLength(r, bar);
  int travel = BarLength(r, bar) - 2 * arrow - kThumbSize;
  if (travel <= 0 || s.maxPos <= s.minPos) return s.minPos;
  int along = std::clamp(thumbStart - arrow, 0, travel);
  long span = static_cast<long>(s.maxPos) - s.minPos;
  return s.minPos + static_cast<int>((along * span + travel / 2) / travel);
}

void Redraw(Window& w) {
  w.ncDirty = true;
  MarkScreenDirty(WindowRectOnScreen(w), false);
}

void RepeatTick() {
  Window* w = FindWindowData(g_track.hwnd);
  if (!w) {
    CancelScrollTracking(g_track.hwnd);
    return;
  }
  KillSystemTimer(kRepeatTimer);
  SetSystemTimer(kRepeatTimer, kRepeatMs, RepeatTick);
  // A page repeat stops once the thumb has reached the mouse.
  ScrollPart under = ScrollPartAt(*w, g_track.bar,
                                  {g_track.lastPt.x - WindowRectOnScreen(*w).left,
                                   g_track.lastPt.y - WindowRectOnScreen(*w).top});
  if (under != g_track.part) return;
  SendScroll(g_track.hwnd, g_track.bar, CodeOf(g_track.part), 0);
}

void EndTracking(bool sendEnd) {
  Tracking t = g_track;
  g_track = Tracking{};
  KillSystemTimer(kRepeatTimer);
  if (Window* w = FindWindowData(t.hwnd)) Redraw(*w);
  if (!sendEnd || !IsWindow(t.hwnd)) return;
  if (t.part == ScrollPart::Thumb) SendScroll(t.hwnd, t.bar, SB_THUMBPOSITION, t.trackPos);
  SendScroll(t.hwnd, t.bar, SB_ENDSCROLL, 0);
}

void DrawArrow(gdi::Surface& s, const RECT& box, int direction) {
  // direction: 0 up, 1 down, 2 left, 3 right. A solid triangle on a short stem.
  uint32_t black = PixelOfSysColor(COLOR_BTNTEXT);
  int cx = (box.left + box.right) / 2 - 1;
  int cy = (box.top + box.bottom) / 2 - 1;
  for (int k = 0; k < 4; ++k) {
    int head = k - 3;  // from the tip back
    switch (direction) {
      case 0:
        FillSurface(s, {cx - k, cy + head, cx + k + 1, cy + head + 1}, black);
        break;
      case 1:
        FillSurface(s, {cx - k, cy - head, cx + k + 1, cy - head + 1}, black);
        break;
      case 2:
        FillSurface(s, {cx + head, cy - k, cx + head + 1, cy + k + 1}, black);
        break;
      default:
        FillSurface(s, {cx - head, cy - k, cx - head + 1, cy + k + 1}, black);
        break;
    }
  }
  switch (direction) {
    case 0:
      FillSurface(s, {cx - 1, cy + 1, cx + 2, cy + 4}, black);
      break;
    case 1:
      FillSurface(s, {cx - 1, cy - 3, cx + 2, cy}, black);
      break;
    case 2:
      FillSurface(s, {cx + 1, cy - 1, cx + 4, cy + 2}, black);
      break;
    default:
      FillSurface(s, {cx - 3, cy - 1, cx, cy + 2}, black);
      break;
  }
}

}  // namespace

RECT ScrollBarRect(const Window& w, int bar) {
  NonClientLayout l = ComputeLayout(w);
  return bar == SB_HORZ ? l.hbar : l.vbar;
}

bool ThumbExtent(const Window& w, int bar, int* start, int* end) {
  RECT r = ScrollBarRect(w, bar);
  const ScrollBarState& s = StateOf(w, bar);
  int arrow = ArrowLength(r, bar);
  int travel = BarLength(r, bar) - 2 * arrow - kThumbSize;
  if (travel < 0 || s.maxPos <= s.minPos) return false;
  int pos = std::clamp(s.pos, s.minPos, s.maxPos);
  if (g_track.hwnd == w.hwnd && g_track.bar == bar && g_track.part == ScrollPart::Thumb) {
    pos = g_track.trackPos;
  }
  long span = static_cast<long>(s.maxPos) - s.minPos;
  *start = arrow + static_cast<int>((pos - s.minPos) * static_cast<long>(travel) / span);
  *end = *start + kThumbSize;
  return true;
}

ScrollPart ScrollPartAt(const Window& w, int bar, POINT pt) {
  RECT r = ScrollBarRect(w, bar);
  if (!PtInRect(&r, pt)) return ScrollPart::None;
  int along = bar == SB_HORZ ? pt.x - r.left : pt.y - r.top;
  int length = BarLength(r, bar);
  int arrow = ArrowLength(r, bar);
  if (along < arrow) return ScrollPart::LineUp;
  if (along >= length - arrow) return ScrollPart::LineDown;
  int start = 0;
  int end = 0;
  if (!ThumbExtent(w, bar, &start, &end)) return ScrollPart::None;
  if (along < start) return ScrollPart::PageUp;
  if (along >= end) return ScrollPart::PageDown;
  return ScrollPart::Thumb;
}

void DrawScrollBar(Window& w, int bar) {
  RECT r = ScrollBarRect(w, bar);
  if (IsRectEmpty(&r)) return;
  gdi::Surface& s = w.surface;
  FillSurface(s, r, PixelOfSysColor(COLOR_SCROLLBAR));
  FrameSurface(s, r, PixelOfSysColor(COLOR_WINDOWFRAME));
  int arrow = ArrowLength(r, bar);
  bool vertical = bar != SB_HORZ;
  RECT first = vertical ? RECT{r.left, r.top, r.right, r.top + arrow}
                        : RECT{r.left, r.top, r.left + arrow, r.bottom};
  RECT last = vertical ? RECT{r.left, r.bottom - arrow, r.right, r.bottom}
                       : RECT{r.right - arrow, r.top, r.right, r.bottom};
  bool tracking = g_track.hwnd == w.hwnd && g_track.bar == bar;
  DrawRaisedBox(s, first, tracking && g_track.part == ScrollPart::LineUp);
  DrawRaisedBox(s, last, tracking && g_track.part == ScrollPart::LineDown);
  bool pressedFirst = tracking && g_track.part == ScrollPart::LineUp;
  bool pressedLast = tracking && g_track.part == ScrollPart::LineDown;
  RECT a = first;
  if (pressedFirst) OffsetRect(&a, 1, 1);
  DrawArrow(s, a, vertical ? 0 : 2);
  a = last;
  if (pressedLast) OffsetRect(&a, 1, 1);
  DrawArrow(s, a, vertical ? 1 : 3);
  int start = 0;
  int end = 0;
  if (ThumbExtent(w, bar, &start, &end)) {
    RECT thumb = vertical ? RECT{r.left, r.top + start, r.right, r.top + end}
                          : RECT{r.left + start, r.top, r.left + end, r.bottom};
    DrawRaisedBox(s, thumb, false);
  }
}

void BeginScrollTracking(Window& w, int bar, POINT screenPt) {
  RECT wr = WindowRectOnScreen(w);
  ScrollPart part = ScrollPartAt(w, bar, {screenPt.x - wr.left, screenPt.y - wr.top});
  if (part == ScrollPart::None) return;
  g_track = Tracking{w.hwnd, bar, part, screenPt, 0, StateOf(w, bar).pos};
  if (part == ScrollPart::Thumb) {
    int start = 0;
    int end = 0;
    ThumbExtent(w, bar, &start, &end);
    g_track.grabOffset = OffsetAlong(w, bar, screenPt) - start;
    Redraw(w);
    return;
  }
  Redraw(w);
  SendScroll(w.hwnd, bar, CodeOf(part), 0);
  if (g_track.hwnd) SetSystemTimer(kRepeatTimer, kFirstRepeatMs, RepeatTick);
}

bool ScrollTrackingActive() {
  return g_track.hwnd != nullptr;
}

bool ScrollTrackingMouse(UINT msg, POINT screenPt) {
  if (!g_track.hwnd) return false;
  Window* w = FindWindowData(g_track.hwnd);
  if (!w) {
    EndTracking(false);
    return true;
  }
  g_track.lastPt = screenPt;
  if (msg == WM_MOUSEMOVE && g_track.part == ScrollPart::Thumb) {
    int pos = PositionAtThumb(*w, g_track.bar,
                              OffsetAlong(*w, g_track.bar, screenPt) - g_track.grabOffset);
    if (pos != g_track.trackPos) {
      g_track.trackPos = pos;
      Redraw(*w);
      SendScroll(g_track.hwnd, g_track.bar, SB_THUMBTRACK, pos);
    }
  } else if (msg == WM_LBUTTONUP) {
    EndTracking(true);
  }
  return true;
}

void CancelScrollTracking(HWND hwnd) {
  if (g_track.hwnd && g_track.hwnd == hwnd) EndTracking(false);
}

}  // namespace win

using win::Window;

namespace {

// A window bar with an empty range disappears, as the classic SetScrollRange does.
void ShowBar(Window& w, int bar, bool show) {
  DWORD bit = bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
  DWORD style = show ? (w.style | bit) : (w.style & ~bit);
  if (style == w.style) return;
  SetWindowLong(w.hwnd, GWL_STYLE, static_cast<LONG>(style));
  Window* again = win::FindWindowData(w.hwnd);
  if (!again) return;
  win::Redraw(*again);  // the frame changed: the bar shows or goes at once
  SendMessage(w.hwnd, WM_SIZE, SIZE_RESTORED,
              MAKELPARAM(static_cast<WORD>(again->ClientWidth()),
                         static_cast<WORD>(again->ClientHeight())));
}

}  // namespace

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
  if (bar == SB_CTL) {
    return static_cast<int>(SendMessage(hwnd, win::kSbmSetPos, static_cast<WPARAM>(pos), redraw));
  }
  Window* w = win::FindWindowData(hwnd);
  if (!w || (bar != SB_VERT && bar != SB_HORZ)) return 0;
  win::ScrollBarState& s = win::StateOf(*w, bar);
  int old = s.pos;
  s.pos = std::clamp(pos, std::min(s.minPos, s.maxPos), std::max(s.minPos, s.maxPos));
  if (redraw && s.pos != old)
    win::Redraw(*w);
  else
    w->ncDirty = true;
  return old;
}

int GetScrollPos(HWND hwnd, int bar) {
  if (bar == SB_CTL) return static_cast<int>(SendMessage(hwnd, win::kSbmGetPos, 0, 0));
  Window* w = win::FindWindowData(hwnd);
  if (!w || (bar != SB_VERT && bar != SB_HORZ)) return 0;
  return win::StateOf(*w, bar).pos;
}

void SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw) {
  if (bar == SB_CTL) {
    SendMessage(hwnd, win::kSbmSetRange, static_cast<WPARAM>(minPos), maxPos);
    return;
  }
  Window* w = win::FindWindowData(hwnd);
  if (!w || (bar != SB_VERT && bar != SB_HORZ)) return;
  win::ScrollBarState& s = win::StateOf(*w, bar);
  s.minPos = minPos;
  s.maxPos = maxPos;
  s.pos = std::clamp(s.pos, std::min(minPos, maxPos), std::max(minPos, maxPos));
  ShowBar(*w, bar, minPos != maxPos);
  if ((w = win::FindWindowData(hwnd))) {
    if (redraw)
      win::Redraw(*w);
    else
      w->ncDirty = true;
  }
}

void GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos) {
  if (bar == SB_CTL) {
    SendMessage(hwnd, win::kSbmGetRange, reinterpret_cast<WPARAM>(minPos),
                reinterpret_cast<LPARAM>(maxPos));
    return;
  }
  Window* w = win::FindWindowData(hwnd);
  int lo = 0;
  int hi = 0;
  if (w && (bar == SB_VERT || bar == SB_HORZ)) {
    lo = win::StateOf(*w, bar).minPos;
    hi = win::StateOf(*w, bar).maxPos;
  }
  if (minPos) *minPos = lo;
  if (maxPos) *maxPos = hi;
}

void ShowScrollBar(HWND hwnd, int bar, BOOL show) {
  Window* w = win::FindWindowData(hwnd);
  if (!w) return;
  if (bar == SB_CTL) {
    ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE);
    return;
  }
  if (bar == SB_VERT || bar == SB_BOTH) ShowBar(*w, SB_VERT, show != 0);
  if ((w = win::FindWindowData(hwnd)) && (bar == SB_HORZ || bar == SB_BOTH)) {
    ShowBar(*w, SB_HORZ, show != 0);
  }
}
