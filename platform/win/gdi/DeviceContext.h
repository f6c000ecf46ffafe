// A device context: where it draws (a DcTarget) and what it draws with (the selected objects
// and attributes), with the SaveDC stack. Coordinates: logical -> device by the window and
// viewport origins; device -> surface by the target's device origin.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/win/gdi/DcTarget.h"
#include "platform/win/gdi/GdiObject.h"
#include "platform/win/gdi/Raster.h"

namespace gdi {

struct DcState {
  HGDIOBJ penHandle = nullptr;
  PenStyle pen;
  HGDIOBJ brushHandle = nullptr;
  BrushStyle brush;
  HGDIOBJ fontHandle = nullptr;
  std::shared_ptr<FontFace> font;
  HGDIOBJ bitmapHandle = nullptr;  // memory DCs only
  COLORREF textColor = 0x000000;
  COLORREF bkColor = 0xFFFFFF;
  int bkMode = OPAQUE;
  int rop2 = R2_COPYPEN;
  UINT textAlign = TA_LEFT | TA_TOP;
  POINT windowOrg{0, 0};
  POINT viewportOrg{0, 0};
  POINT position{0, 0};  // the current position of MoveTo/LineTo, logical
  POINT brushOrg{0, 0};  // device position where brush patterns start
  bool hasUserClip = false;
  RECT userClip{0, 0, 0, 0};  // device coordinates
};

struct DeviceContext : GdiObject {
  DeviceContext() : GdiObject(ObjectKind::Dc) {}
  DcTarget target;
  bool memory = false;
  DcState state;
  std::vector<DcState> saved;
  int dotPhase = 0;  // where a dotted pen is in its on/off pattern

  // Logical to device. Results are held to a range far beyond any surface, so that wild
  // coordinates can neither overflow nor make a line or shape loop for ever.
  static constexpr long long kCoordLimit = 1 << 22;
  static int Held(long long v) {
    return static_cast<int>(v < -kCoordLimit ? -kCoordLimit : v > kCoordLimit ? kCoordLimit : v);
  }
  int DevX(int x) const {
    return Held(static_cast<long long>(x) - state.windowOrg.x + state.viewportOrg.x);
  }
  int DevY(int y) const {
    return Held(static_cast<long long>(y) - state.windowOrg.y + state.viewportOrg.y);
  }
  RECT DevRect(const RECT& r) const {
    return RECT{DevX(r.left), DevY(r.top), DevX(r.right), DevY(r.bottom)};
  }
  // The area drawing may touch, in device coordinates: target clip, user clip, surface.
  RECT DeviceClip() const;
  // Device to surface.
  int SurfX(int x) const { return Held(static_cast<long long>(x) + target.deviceOrigin.x); }
  int SurfY(int y) const { return Held(static_cast<long long>(y) + target.deviceOrigin.y); }
  Surface* surface() const { return target.surface; }
  // The device clip in surface coordinates.
  RECT SurfaceClip() const {
    RECT c = DeviceClip();
    return RECT{SurfX(c.left), SurfY(c.top), SurfX(c.right), SurfY(c.bottom)};
  }
  RECT ToSurface(const RECT& r) const {
    return RECT{SurfX(r.left), SurfY(r.top), SurfX(r.right), SurfY(r.bottom)};
  }

  // What the brush puts down with this DC's colours and background mode.
  Paint PaintOf(const BrushStyle& brush) const;

  // Tells the sink that device area `r` (already clipped) was drawn over.
  void ReportPainted(const RECT& r) const;
};

DeviceContext* FindDc(HDC dc);

// Points a memory DC at a bitmap's pixels; the previously selected bitmap, or nullptr when
// the bitmap is selected elsewhere or `dc` is not a memory DC.
HGDIOBJ SelectBitmapInto(DeviceContext& dc, HDC handle, HGDIOBJ obj, BitmapObject& bitmap);
bool IsMonochromeDc(const DeviceContext& dc);

// The brush a handle stands for: a brush object, or a system-colour brush value
// (COLOR_xxx + 1). Nothing for a dead handle.
std::optional<BrushStyle> ResolveBrush(HBRUSH brush);

// Intersection of two rectangles (empty when they do not meet).
RECT IntersectRects(const RECT& a, const RECT& b);
inline bool IsEmptyRect(const RECT& r) {
  return r.left >= r.right || r.top >= r.bottom;
}
inline RECT MakeRect(int l, int t, int r, int b) {
  return RECT{l, t, r, b};
}

// A colour reference reduced to plain RGB (palette flags dropped).
inline COLORREF PlainColor(COLORREF c) {
  return c & 0xFFFFFF;
}

}  // namespace gdi
