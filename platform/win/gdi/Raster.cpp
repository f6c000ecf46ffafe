#include "platform/win/gdi/Raster.h"

#include <algorithm>

namespace gdi {
namespace {

bool ClipTo(const Surface& s, const RECT& r, const RECT& clip, RECT* out) {
  out->left = std::max<int>({r.left, clip.left, 0});
  out->right = std::min<int>({r.right, clip.right, s.width});
  out->top = std::max<int>({r.top, clip.top, 0});
  out->bottom = std::min<int>({r.bottom, clip.bottom, s.height});
  return out->left < out->right && out->top < out->bottom;
}

template <typename Mix>
void FillWith(Surface& s, const RECT& a, const Paint& paint, Mix mix) {
  for (int y = a.top; y < a.bottom; ++y) {
    uint32_t* row = s.row(y);
    for (int x = a.left; x < a.right; ++x) {
      if (paint.Draws(x, y)) row[x] = mix(paint.At(x, y), row[x]);
    }
  }
}

}  // namespace

void FillRectRop3(Surface& s, RECT r, const RECT& clip, const Paint& paint, unsigned code) {
  RECT a;
  if (!ClipTo(s, r, clip, &a)) return;
  if (code == 0xF0 && !paint.tiled) {
    for (int y = a.top; y < a.bottom; ++y)
      std::fill(s.row(y) + a.left, s.row(y) + a.right, paint.solid);
    return;
  }
  FillWith(s, a, paint, [code](uint32_t p, uint32_t d) { return Rop3(code, p, 0, d); });
}

void FillRectRop2(Surface& s, RECT r, const RECT& clip, const Paint& paint, int mode) {
  RECT a;
  if (!ClipTo(s, r, clip, &a)) return;
  if (mode == 13 && !paint.tiled) {
    for (int y = a.top; y < a.bottom; ++y)
      std::fill(s.row(y) + a.left, s.row(y) + a.right, paint.solid);
    return;
  }
  FillWith(s, a, paint, [mode](uint32_t p, uint32_t d) { return Rop2(mode, p, d); });
}

}  // namespace gdi
