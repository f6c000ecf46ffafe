// Pixel work on a surface, in surface coordinates, always inside a given clip rectangle:
// raster operations (the pen's two-operand mix and the blits' three-operand ones), spans
// and rectangles.
#pragma once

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

// Fills `r` (clipped to `clip`) with pixel `p` under ternary operation `code` (no source).
void FillRectRop3(Surface& s, RECT r, const RECT& clip, uint32_t p, unsigned code);
// Fills `r` (clipped to `clip`) with pixel `p` under pen mix `mode`.
void FillRectRop2(Surface& s, RECT r, const RECT& clip, uint32_t p, int mode);
// Applies the pen mix to one pixel if it is inside `clip`.
inline void PlotRop2(Surface& s, int x, int y, const RECT& clip, uint32_t p, int mode) {
  if (x < clip.left || x >= clip.right || y < clip.top || y >= clip.bottom) return;
  uint32_t& d = s.row(y)[x];
  d = Rop2(mode, p, d);
}

}  // namespace gdi
