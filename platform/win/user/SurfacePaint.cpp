#include "platform/win/user/SurfacePaint.h"

#include <algorithm>

#include "platform/win/user/SystemColors.h"
#include "platform/win/user/WinUser.h"

namespace win {

void FillSurface(gdi::Surface& s, const RECT& r, uint32_t pixel) {
  int left = std::max<int>(0, r.left);
  int top = std::max<int>(0, r.top);
  int right = std::min<int>(s.width, r.right);
  int bottom = std::min<int>(s.height, r.bottom);
  if (left >= right) return;
  for (int y = top; y < bottom; ++y) std::fill(s.row(y) + left, s.row(y) + right, pixel);
}

void FrameSurface(gdi::Surface& s, const RECT& r, uint32_t pixel) {
  FillSurface(s, {r.left, r.top, r.right, r.top + 1}, pixel);
  FillSurface(s, {r.left, r.bottom - 1, r.right, r.bottom}, pixel);
  FillSurface(s, {r.left, r.top, r.left + 1, r.bottom}, pixel);
  FillSurface(s, {r.right - 1, r.top, r.right, r.bottom}, pixel);
}

void DrawRaisedBox(gdi::Surface& s, const RECT& r, bool pressed) {
  FillSurface(s, r, PixelOfSysColor(COLOR_BTNFACE));
  FrameSurface(s, r, PixelOfSysColor(COLOR_WINDOWFRAME));
  RECT in{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  if (in.right <= in.left || in.bottom <= in.top) return;
  uint32_t light = PixelOfSysColor(COLOR_BTNHIGHLIGHT);
  uint32_t dark = PixelOfSysColor(COLOR_BTNSHADOW);
  if (pressed) {
    FillSurface(s, {in.left, in.top, in.right, in.top + 1}, dark);
    FillSurface(s, {in.left, in.top, in.left + 1, in.bottom}, dark);
    return;
  }
  // Two-pixel shadow and one-pixel highlight, the classic button edge.
  FillSurface(s, {in.left, in.top, in.right - 1, in.top + 1}, light);
  FillSurface(s, {in.left, in.top, in.left + 1, in.bottom - 1}, light);
  FillSurface(s, {in.left, in.bottom - 1, in.right, in.bottom}, dark);
  FillSurface(s, {in.right - 1, in.top, in.right, in.bottom}, dark);
  FillSurface(s, {in.left + 1, in.bottom - 2, in.right - 1, in.bottom - 1}, dark);
  FillSurface(s, {in.right - 2, in.top + 1, in.right - 1, in.bottom - 1}, dark);
}

}  // namespace win
