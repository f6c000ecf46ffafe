// The window scroll bars (WS_VSCROLL / WS_HSCROLL): range, position, their place in the
// non-client area, drawing in the classic look and mouse tracking with auto-repeat.
#pragma once

#include "platform/win/base/WinTypes.h"
#include "platform/win/gdi/Surface.h"

namespace win {

struct Window;

struct ScrollBarState {
  int minPos = 0;
  int maxPos = 100;
  int pos = 0;
};

// The parts of a bar a click can hit, in the order they lie along the bar.
enum class ScrollPart { None, LineUp, PageUp, Thumb, PageDown, LineDown };

// The bar's rectangle in window coordinates (empty when the window has no such bar).
RECT ScrollBarRect(const Window& w, int bar);
// Which part of the bar lies at `pt` (window coordinates).
ScrollPart ScrollPartAt(const Window& w, int bar, POINT pt);
// The thumb's extent along the bar (offsets from the bar's start), or false when the bar is
// too short to have one or its range is empty.
bool ThumbExtent(const Window& w, int bar, int* start, int* end);

void DrawScrollBar(Window& w, int bar);

// Starts tracking a press on the bar (WM_NCLBUTTONDOWN with HTVSCROLL / HTHSCROLL), sending
// the first WM_VSCROLL / WM_HSCROLL; then the mouse is captured until the button is released.
void BeginScrollTracking(Window& w, int bar, POINT screenPt);
// While tracking, the mouse goes here instead of to the window; returns true when consumed.
bool ScrollTrackingMouse(UINT msg, POINT screenPt);
bool ScrollTrackingActive();
// Ends tracking without further messages when it is for `hwnd`.
void CancelScrollTracking(HWND hwnd);

}  // namespace win
