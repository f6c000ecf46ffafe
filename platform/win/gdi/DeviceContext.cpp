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

DeviceContext* FindDc(HDC dc) {
  return FindAs<DeviceContext>(reinterpret_cast<HGDIOBJ>(dc), ObjectKind::Dc);
}

}  // namespace gdi
