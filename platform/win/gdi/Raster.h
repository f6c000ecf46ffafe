// Pixel work on a surface, in surface coordinates, always inside a given clip rectangle:
// raster operations (the pen's two-operand mix and the blits' three-operand ones), spans
// and rectangles.
#pragma once

#include <array>
#include <cstdint>

#include "platform/win/base/WinTypes.h"
#include "platform/win/gdi/Surface.h"

namespace gdi {

// Pen mix (R2_xxx) of pen colour P and destination D, on 0x00RRGGBB pixels.
inline uint32_t Rop2(int mode, uint32_t p, uint32_t d) {
  if (mode == 13) return p;  // R2_COPYPEN, by far the most common
  unsigned code = static_cast<unsigned>(mode - 1) & 0xF;
  uint32_t out = 0;
  for (unsigned idx = 0; idx < 4; ++idx) {
    if (!((code >> idx) & 1)) continue;
    out |= ((idx & 2) ? p : ~p) & ((idx & 1) ? d : ~d);
  }
  return out & 0xFFFFFF;
}

// Ternary raster operation: `code` is the operation's index byte (bits 16-23 of the ROP).
inline uint32_t Rop3(unsigned code, uint32_t p, uint32_t s, uint32_t d) {
  switch (code) {
    case 0xCC:
      return s;
    case 0xF0:
      return p;
    case 0x55:
      return ~d & 0xFFFFFF;
    case 0x00:
      return 0;
    case 0xFF:
      return 0xFFFFFF;
    case 0xEE:
      return s | d;
    case 0x88:
      return s & d;
    case 0x66:
      return s ^ d;
    case 0x33:
      return ~s & 0xFFFFFF;
    case 0x5A:
      return p ^ d;
    default:
      break;
  }
  uint32_t out = 0;
  for (unsigned idx = 0; idx < 8; ++idx) {
    if (!((code >> idx) & 1)) continue;
    out |= ((idx & 4) ? p : ~p) & ((idx & 2) ? s : ~s) & ((idx & 1) ? d : ~d);
  }
  return out & 0xFFFFFF;
}

// What a brush puts down: one colour, or an 8 x 8 tile repeated from a surface position
// (pixels of a transparent hatch's background are left alone).
struct Paint {
  uint32_t solid = 0;
  bool tiled = false;
  bool holes = false;
  std::array<uint32_t, 64> tile{};
  std::array<uint8_t, 64> draws{};  // with holes: 0 where the tile leaves the pixel
  int originX = 0;                  // surface position of the tile's (0, 0)
  int originY = 0;

  static Paint Solid(uint32_t p) {
    Paint paint;
    paint.solid = p;
    return paint;
  }
  int Index(int x, int y) const { return ((y - originY) & 7) * 8 + ((x - originX) & 7); }
  uint32_t At(int x, int y) const { return tiled ? tile[Index(x, y)] : solid; }
  bool Draws(int x, int y) const { return !holes || draws[Index(x, y)]; }
};

// Fills `r` (clipped to `clip`) with the paint under ternary operation `code` (no source).
void FillRectRop3(Surface& s, RECT r, const RECT& clip, const Paint& paint, unsigned code);
inline void FillRectRop3(Surface& s, RECT r, const RECT& clip, uint32_t p, unsigned code) {
  FillRectRop3(s, r, clip, Paint::Solid(p), code);
}
// Fills `r` (clipped to `clip`) with the paint under pen mix `mode`.
void FillRectRop2(Surface& s, RECT r, const RECT& clip, const Paint& paint, int mode);
inline void FillRectRop2(Surface& s, RECT r, const RECT& clip, uint32_t p, int mode) {
  FillRectRop2(s, r, clip, Paint::Solid(p), mode);
}
// Applies the pen mix to one pixel if it is inside `clip`.
inline void PlotRop2(Surface& s, int x, int y, const RECT& clip, uint32_t p, int mode) {
  if (x < clip.left || x >= clip.right || y < clip.top || y >= clip.bottom) return;
  uint32_t& d = s.row(y)[x];
  d = Rop2(mode, p, d);
}

}  // namespace gdi
