#include "platform/win/gdi/DeviceContext.h"

#include <algorithm>

namespace gdi {

RECT IntersectRects(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
  if (IsEmptyRect(r)) r = RECT{0, 0, 0, 0};
  return r;
}

RECT DeviceContext::DeviceClip() const {
  if (!target.surface) return RECT{0, 0, 0, 0};
  RECT surfaceArea{-target.deviceOrigin.x, -target.deviceOrigin.y,
                   target.surface->width - target.deviceOrigin.x,
                   target.surface->height - target.deviceOrigin.y};
  RECT r = IntersectRects(target.clip, surfaceArea);
  if (state.hasUserClip) r = IntersectRects(r, state.userClip);
  return r;
}

void DeviceContext::ReportPainted(const RECT& r) const {
  if (target.sink && !IsEmptyRect(r)) target.sink->Painted(r);
}

Paint DeviceContext::PaintOf(const BrushStyle& brush) const {
  Paint paint = Paint::Solid(PixelFromColorRef(brush.color));
  if (!brush.pattern) return paint;
  const BrushPattern& pattern = *brush.pattern;
  paint.tiled = true;
  paint.originX = SurfX(state.brushOrg.x);
  paint.originY = SurfY(state.brushOrg.y);
  uint32_t text = PixelFromColorRef(state.textColor), bk = PixelFromColorRef(state.bkColor);
  for (int i = 0; i < 64; ++i) {
    uint32_t v = pattern.pixels[i];
    switch (pattern.kind) {
      case BrushPattern::Colors:
        paint.tile[i] = v;
        break;
      case BrushPattern::MonoBits:
        paint.tile[i] = v ? bk : text;
        break;
      case BrushPattern::HatchBits:
        paint.tile[i] = v ? paint.solid : bk;
        break;
    }
    paint.draws[i] = v || pattern.kind != BrushPattern::HatchBits || state.bkMode == OPAQUE;
  }
  paint.holes = pattern.kind == BrushPattern::HatchBits && state.bkMode != OPAQUE;
  return paint;
}

DeviceContext* FindDc(HDC dc) {
  return FindAs<DeviceContext>(reinterpret_cast<HGDIOBJ>(dc), ObjectKind::Dc);
}

}  // namespace gdi
