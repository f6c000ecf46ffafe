// Scrolling of a window's client area in units: positions run from 0 to the range, the window
// scroll bars follow them, and Paint draws in logical (scrolled) coordinates because
// BeginView moves the paint origin to (XPos * XUnit, YPos * YUnit). A unit of 0 keeps that
// direction still (a list that only scrolls vertically).
#pragma once

#include "platform/win/Windows.h"

class TWindow;

class TScroller {
 public:
  TScroller(TWindow* window, int xUnit, int yUnit, long xRange, long yRange);
  virtual ~TScroller() = default;

  void SetUnits(int xUnit, int yUnit);
  void SetRange(long xRange, long yRange);  // clamps the position into the new range
  void SetPageSize();                       // client size in units; on WM_SIZE
  void SetSBarRange();                      // ranges and positions onto the window's bars
  virtual void ScrollTo(long x, long y);
  void ScrollBy(long dx, long dy) { ScrollTo(XPos + dx, YPos + dy); }
  // Window scroll bar codes (SB_LINEUP, SB_PAGEDOWN, SB_THUMBPOSITION, ...).
  virtual void VScroll(UINT code, int thumbPos);
  virtual void HScroll(UINT code, int thumbPos);
  // The mouse wheel: `lines` scroll lines (XLine / YLine units each), sideways when asked and
  // there is a horizontal range, else up and down.
  void WheelScroll(int lines, bool sideways);
  // While the mouse is captured and outside the client area, scroll towards it.
  virtual void AutoScroll();
  void BeginView(HDC dc, PAINTSTRUCT& ps);
  void EndView();
  // Whether a rectangle in units, relative to the document, shows in the client area.
  BOOL IsVisibleRect(long x, long y, int xExt, int yExt) const;

  TWindow* Window;
  long XPos = 0;
  long YPos = 0;
  long XRange;
  long YRange;
  int XUnit;
  int YUnit;
  int XLine = 1;
  int YLine = 1;
  int XPage = 1;
  int YPage = 1;
  BOOL AutoMode = FALSE;
  BOOL TrackMode = TRUE;  // follow the thumb while it is dragged
  BOOL AutoOrg = TRUE;    // BeginView sets the origin; ScrollWindow moves the picture
  BOOL HasHScrollBar;
  BOOL HasVScrollBar;

 private:
  static long Clamp(long v, long range);
  long ThumbTarget(UINT code, long pos, long line, long page, long range, int thumb) const;
};
using PTScroller = TScroller*;
