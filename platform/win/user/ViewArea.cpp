#include "platform/win/user/ViewArea.h"

#include <algorithm>

#include "platform/win/user/ScreenState.h"
#include "platform/win/user/Window.h"

namespace win {

RECT ViewArea() {
  SIZE size = ScreenSizeNow();
  RECT screen{0, 0, size.cx, size.cy};
  Window* frame = FindWindowData(FrameWindow());
  if (!frame || !frame->Visible() || frame->minimized) return screen;
  RECT area;
  if (!IntersectRect(&area, &frame->rect, &screen)) return screen;
  return area;
}

RECT FitInArea(const RECT& r, const RECT& area, bool resizable) {
  LONG width = r.right - r.left, height = r.bottom - r.top;
  if (resizable) {
    width = std::min(width, area.right - area.left);
    height = std::min(height, area.bottom - area.top);
  }
  LONG left = std::max(std::min(r.left, area.right - width), area.left);
  LONG top = std::max(std::min(r.top, area.bottom - height), area.top);
  return {left, top, left + width, top + height};
}

bool ShrinksToFit(DWORD style) {
  return (style & (WS_THICKFRAME | WS_VSCROLL | WS_HSCROLL)) != 0;
}

}  // namespace win
