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

// Which source column (or row) destination column i of n shows, of a source extent of m:
// the nearest one, mirrored when the signs of the extents differ.
int SourceIndex(int i, int n, int m, bool flip) {
  int k = static_cast<int>((2LL * i + 1) * m / (2LL * n));
  return flip ? m - 1 - k : k;
}

// Steps of the blit: 1. destination area and clip; 2. the source pixels behind every visible
// destination pixel read out first (the source may be the destination itself, as when a
// window scrolls its own pixels; outside its surface it reads as white); 3. each
// destination pixel combined by the operation; 4. the painted area reported.
BOOL Blit(HDC dstHandle, int x, int y, int w, int h, HDC srcHandle, int sx, int sy, int sw, int sh,
          DWORD rop) {
  DeviceContext* dst = FindDc(dstHandle);
  if (!dst || !dst->surface()) return FALSE;
  unsigned code = (rop >> 16) & 0xFF;
  DeviceContext* src = UsesSource(code) ? FindDc(srcHandle) : nullptr;
  if (UsesSource(code) && (!src || !src->surface())) return FALSE;
  if (w == 0 || h == 0 || sw == 0 || sh == 0) return TRUE;
  bool flipX = (w < 0) != (sw < 0), flipY = (h < 0) != (sh < 0);
  // Step 1. A negative extent reaches back from the given point, which it includes.
  int dl = dst->DevX(w < 0 ? x + w + 1 : x), dt = dst->DevY(h < 0 ? y + h + 1 : y);
  int dw = std::abs(w), dh = std::abs(h);
  RECT area{dl, dt, DeviceContext::Held(static_cast<long long>(dl) + dw),
            DeviceContext::Held(static_cast<long long>(dt) + dh)};
  RECT visible = IntersectRects(area, dst->DeviceClip());
  if (IsEmptyRect(visible)) return TRUE;
  int vw = visible.right - visible.left, vh = visible.bottom - visible.top;

  // Step 2.
  std::vector<uint32_t> source;
  if (src) {
    int aw = std::abs(sw), ah = std::abs(sh);
    int sl = src->DevX(sw < 0 ? sx + sw + 1 : sx), st = src->DevY(sh < 0 ? sy + sh + 1 : sy);
    ColorRule rule = RuleFor(*dst, *src);
    const Surface& s = *src->surface();
    source.assign(static_cast<size_t>(vw) * vh, rule.Apply(0xFFFFFF));
    std::vector<int> cols(vw);
    for (int c = 0; c < vw; ++c) {
      cols[c] = src->SurfX(sl + SourceIndex(visible.left - dl + c, dw, aw, flipX));
    }
    for (int r = 0; r < vh; ++r) {
      int row = src->SurfY(st + SourceIndex(visible.top - dt + r, dh, ah, flipY));
      if (row < 0 || row >= s.height) continue;
      const uint32_t* line = s.row(row);
      uint32_t* out = source.data() + static_cast<size_t>(r) * vw;
      for (int c = 0; c < vw; ++c) {
        if (cols[c] >= 0 && cols[c] < s.width) out[c] = rule.Apply(line[cols[c]]);
      }
    }
  }
  // Step 3.
  Paint pattern = dst->state.brush.null ? Paint::Solid(0xFFFFFF) : dst->PaintOf(dst->state.brush);
  Surface& d = *dst->surface();
  for (int r = 0; r < vh; ++r) {
    int py = dst->SurfY(visible.top + r);
    uint32_t* row = d.row(py);
    const uint32_t* in = src ? source.data() + static_cast<size_t>(r) * vw : nullptr;
    for (int c = 0; c < vw; ++c) {
      int px = dst->SurfX(visible.left + c);
      row[px] = Rop3(code, pattern.At(px, py), in ? in[c] : 0, row[px]);
    }
  }
  // Step 4.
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
