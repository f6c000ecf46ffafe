// BitBlt and StretchBlt: copying between DCs under a raster operation, with the colour rules
// for monochrome bitmaps and nearest-neighbour stretching.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/win/gdi/DeviceContext.h"
#include "platform/win/gdi/Raster.h"
#include "platform/win/gdi/WinGdi.h"

namespace gdi {
namespace {

bool UsesSource(unsigned code) {
  return ((code >> 2) & 0x33) != (code & 0x33);
}

// A pixel of a monochrome bitmap: whatever was drawn into it counts as its nearer of black
// and white.
bool IsWhite(uint32_t p) {
  return ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) >= 3 * 128;
}

// How source pixels change on the way: monochrome to colour takes the destination's text
// colour for black and background colour for white; colour to monochrome makes the
// source's background colour white and every other colour black.
struct ColorRule {
  enum Kind { Same, MonoToColor, ColorToMono } kind = Same;
  uint32_t black = 0, white = 0xFFFFFF, sourceBk = 0xFFFFFF;
  uint32_t Apply(uint32_t p) const {
    switch (kind) {
      case MonoToColor:
        return IsWhite(p) ? white : black;
      case ColorToMono:
        return p == sourceBk ? 0xFFFFFF : 0x000000;
      default:
        return p;
    }
  }
};

ColorRule RuleFor(const DeviceContext& dst, const DeviceContext& src) {
  ColorRule rule;
  bool dstMono = IsMonochromeDc(dst), srcMono = IsMonochromeDc(src);
  if (srcMono && !dstMono) {
    rule.kind = ColorRule::MonoToColor;
    rule.black = PixelFromColorRef(dst.state.textColor);
    rule.white = PixelFromColorRef(dst.state.bkColor);
  } else if (!srcMono && dstMono) {
    rule.kind = ColorRule::ColorToMono;
    rule.sourceBk = PixelFromColorRef(src.state.bkColor);
  }
  return rule;
}

// The source area as a private copy (the source may be the destination itself, as when a
// window scrolls its own pixels). Pixels outside the source surface read as white.
std::vector<uint32_t> CopySource(const DeviceContext& src, int x, int y, int w, int h,
                                 const ColorRule& rule) {
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h, rule.Apply(0xFFFFFF));
  const Surface& s = *src.surface();
  for (int r = 0; r < h; ++r) {
    int sy = src.SurfY(y + r);
    if (sy < 0 || sy >= s.height) continue;
    for (int c = 0; c < w; ++c) {
      int sx = src.SurfX(x + c);
      if (sx < 0 || sx >= s.width) continue;
      pixels[static_cast<size_t>(r) * w + c] = rule.Apply(s.row(sy)[sx]);
    }
  }
  return pixels;
}

// Steps of the blit: 1. destination area and clip; 2. the source read out (stretched by
// picking the nearest source pixel); 3. each destination pixel combined by the operation;
// 4. the painted area reported.
BOOL Blit(HDC dstHandle, int x, int y, int w, int h, HDC srcHandle, int sx, int sy, int sw, int sh,
          DWORD rop) {
  DeviceContext* dst = FindDc(dstHandle);
  if (!dst || !dst->surface()) return FALSE;
  unsigned code = (rop >> 16) & 0xFF;
  DeviceContext* src = UsesSource(code) ? FindDc(srcHandle) : nullptr;
  if (UsesSource(code) && (!src || !src->surface())) return FALSE;
  if (w == 0 || h == 0 || sw == 0 || sh == 0) return TRUE;
  bool flipX = (w < 0) != (sw < 0), flipY = (h < 0) != (sh < 0);
  // A negative extent reaches back from the given point, which it includes.
  int dl = dst->DevX(w < 0 ? x + w + 1 : x), dt = dst->DevY(h < 0 ? y + h + 1 : y);
  int dw = std::abs(w), dh = std::abs(h);
  RECT area{dl, dt, dl + dw, dt + dh};
  RECT visible = IntersectRects(area, dst->DeviceClip());
  if (IsEmptyRect(visible)) return TRUE;

  int aw = std::abs(sw), ah = std::abs(sh);
  std::vector<uint32_t> source;
  if (src) {
    int sl = src->DevX(sw < 0 ? sx + sw + 1 : sx), st = src->DevY(sh < 0 ? sy + sh + 1 : sy);
    source = CopySource(*src, sl, st, aw, ah, RuleFor(*dst, *src));
  }
  Paint pattern = dst->state.brush.null ? Paint::Solid(0xFFFFFF) : dst->PaintOf(dst->state.brush);
  Surface& d = *dst->surface();
  for (int py = visible.top; py < visible.bottom; ++py) {
    int j = py - dt;
    int srow = static_cast<int>((2LL * j + 1) * ah / (2LL * dh));
    if (flipY) srow = ah - 1 - srow;
    uint32_t* row = d.row(dst->SurfY(py));
    for (int px = visible.left; px < visible.right; ++px) {
      int i = px - dl;
      uint32_t s = 0;
      if (src) {
        int scol = static_cast<int>((2LL * i + 1) * aw / (2LL * dw));
        if (flipX) scol = aw - 1 - scol;
        s = source[static_cast<size_t>(srow) * aw + scol];
      }
      uint32_t& p = row[dst->SurfX(px)];
      int sx0 = dst->SurfX(px), sy0 = dst->SurfY(py);
      p = Rop3(code, pattern.At(sx0, sy0), s, p);
    }
  }
  dst->ReportPainted(visible);
  return TRUE;
}

}  // namespace
}  // namespace gdi

BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop) {
  if (width < 0 || height < 0) return FALSE;
  return gdi::Blit(dst, x, y, width, height, src, srcX, srcY, width, height, rop);
}

BOOL StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY,
                int srcWidth, int srcHeight, DWORD rop) {
  return gdi::Blit(dst, x, y, width, height, src, srcX, srcY, srcWidth, srcHeight, rop);
}
