#include "platform/owl/TScroller.h"

#include <algorithm>
#include <cstdlib>

#include "platform/owl/TWindow.h"

TScroller::TScroller(TWindow* window, int xUnit, int yUnit, long xRange, long yRange)
    : Window(window),
      XRange(std::max(0L, xRange)),
      YRange(std::max(0L, yRange)),
      XUnit(std::max(0, xUnit)),
      YUnit(std::max(0, yUnit)),
      HasHScrollBar(window != nullptr && (window->Attr.Style & WS_HSCROLL) != 0),
      HasVScrollBar(window != nullptr && (window->Attr.Style & WS_VSCROLL) != 0) {}

long TScroller::Clamp(long v, long range) {
  return std::clamp(v, 0L, range);
}

void TScroller::SetUnits(int xUnit, int yUnit) {
  XUnit = std::max(0, xUnit);
  YUnit = std::max(0, yUnit);
  SetPageSize();
}

void TScroller::SetRange(long xRange, long yRange) {
  XRange = std::max(0L, xRange);
  YRange = std::max(0L, yRange);
  SetSBarRange();
  ScrollTo(XPos, YPos);
}

void TScroller::SetPageSize() {
  if (Window == nullptr || Window->HWindow == nullptr) return;
  RECT rc{};
  GetClientRect(Window->HWindow, &rc);
  // A unit of 0 means the direction does not scroll; its page stays as set.
  if (XUnit > 0) XPage = std::max(1, static_cast<int>((rc.right - rc.left) / XUnit));
  if (YUnit > 0) YPage = std::max(1, static_cast<int>((rc.bottom - rc.top) / YUnit));
}

void TScroller::SetSBarRange() {
  if (Window == nullptr || Window->HWindow == nullptr) return;
  HWND hwnd = Window->HWindow;
  // The bars the window was made with: an empty range hides a bar (and drops its style bit),
  // and a range that grows again must bring it back.
  if (HasHScrollBar) {
    SetScrollRange(hwnd, SB_HORZ, 0, static_cast<int>(XRange), FALSE);
    SetScrollPos(hwnd, SB_HORZ, static_cast<int>(XPos), TRUE);
  }
  if (HasVScrollBar) {
    SetScrollRange(hwnd, SB_VERT, 0, static_cast<int>(YRange), FALSE);
    SetScrollPos(hwnd, SB_VERT, static_cast<int>(YPos), TRUE);
  }
}

void TScroller::ScrollTo(long x, long y) {
  long newX = Clamp(x, XRange);
  long newY = Clamp(y, YRange);
  long dx = (newX - XPos) * XUnit;
  long dy = (newY - YPos) * YUnit;
  if (dx == 0 && dy == 0) return;
  XPos = newX;
  YPos = newY;
  if (Window == nullptr || Window->HWindow == nullptr) return;
  HWND hwnd = Window->HWindow;
  RECT rc{};
  GetClientRect(hwnd, &rc);
  // A jump of a whole client size or more has nothing to keep: repaint everything.
  bool farJump = std::labs(dx) >= rc.right - rc.left || std::labs(dy) >= rc.bottom - rc.top;
  if (AutoOrg && !farJump) {
    ScrollWindow(hwnd, static_cast<int>(-dx), static_cast<int>(-dy), nullptr, nullptr);
  } else {
    InvalidateRect(hwnd, nullptr, TRUE);
  }
  if (HasHScrollBar && dx != 0) SetScrollPos(hwnd, SB_HORZ, static_cast<int>(XPos), TRUE);
  if (HasVScrollBar && dy != 0) SetScrollPos(hwnd, SB_VERT, static_cast<int>(YPos), TRUE);
  UpdateWindow(hwnd);
}

long TScroller::ThumbTarget(UINT code, long pos, long line, long page, long range,
                            int thumb) const {
  switch (code) {
    case SB_LINEUP:
      return pos - line;
    case SB_LINEDOWN:
      return pos + line;
    case SB_PAGEUP:
      return pos - page;
    case SB_PAGEDOWN:
      return pos + page;
    case SB_TOP:
      return 0;
    case SB_BOTTOM:
      return range;
    case SB_THUMBPOSITION:
      return thumb;
    case SB_THUMBTRACK:
      return TrackMode ? thumb : pos;
    default:  // SB_ENDSCROLL and the rest
      return pos;
  }
}

void TScroller::VScroll(UINT code, int thumbPos) {
  ScrollTo(XPos, ThumbTarget(code, YPos, YLine, YPage, YRange, thumbPos));
}

void TScroller::HScroll(UINT code, int thumbPos) {
  ScrollTo(ThumbTarget(code, XPos, XLine, XPage, XRange, thumbPos), YPos);
}

void TScroller::AutoScroll() {
  if (Window == nullptr || Window->HWindow == nullptr) return;
  POINT pt{};
  GetCursorPos(&pt);
  ScreenToClient(Window->HWindow, &pt);
  RECT rc{};
  GetClientRect(Window->HWindow, &rc);
  long dx = pt.x < rc.left ? -XLine : (pt.x >= rc.right ? XLine : 0);
  long dy = pt.y < rc.top ? -YLine : (pt.y >= rc.bottom ? YLine : 0);
  ScrollBy(dx, dy);
}

void TScroller::BeginView(HDC dc, PAINTSTRUCT&) {
  if (AutoOrg) {
    SetWindowOrg(dc, static_cast<int>(XPos * XUnit), static_cast<int>(YPos * YUnit));
  }
}

void TScroller::EndView() {}

BOOL TScroller::IsVisibleRect(long x, long y, int xExt, int yExt) const {
  return x + xExt > XPos && x < XPos + XPage && y + yExt > YPos && y < YPos + YPage;
}

void TScroller::WheelScroll(int lines, bool sideways) {
  if (sideways && HasHScrollBar && XRange > 0) {
    ScrollBy(static_cast<long>(lines) * XLine, 0);
  } else {
    ScrollBy(0, static_cast<long>(lines) * YLine);
  }
}
