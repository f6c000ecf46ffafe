#include "platform/win/gdi/Raster.h"

#include <algorithm>

namespace gdi {

void FillRectRop3(Surface& s, RECT r, const RECT& clip, uint32_t p, unsigned code) {
  int left = std::max<int>({r.left, clip.left, 0});
  int right = std::min<int>({r.right, clip.right, s.width});
  int top = std::max<int>({r.top, clip.top, 0});
  int bottom = std::min<int>({r.bottom, clip.bottom, s.height});
  if (left >= right || top >= bottom) return;
  for (int y = top; y < bottom; ++y) {
    uint32_t* row = s.row(y);
    if (code == 0xF0) {
      std::fill(row + left, row + right, p);
    } else {
      for (int x = left; x < right; ++x) row[x] = Rop3(code, p, 0, row[x]);
    }
  }
}

void FillRectRop2(Surface& s, RECT r, const RECT& clip, uint32_t p, int mode) {
  int left = std::max<int>({r.left, clip.left, 0});
  int right = std::min<int>({r.right, clip.right, s.width});
  int top = std::max<int>({r.top, clip.top, 0});
  int bottom = std::min<int>({r.bottom, clip.bottom, s.height});
  if (left >= right || top >= bottom) return;
  for (int y = top; y < bottom; ++y) {
    uint32_t* row = s.row(y);
    if (mode == 13) {
      std::fill(row + left, row + right, p);
    } else {
      for (int x = left; x < right; ++x) row[x] = Rop2(mode, p, row[x]);
    }
  }
}

}  // namespace gdi
