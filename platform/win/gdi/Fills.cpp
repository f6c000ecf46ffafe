// Filling with brushes, inverting, single pixels and the focus frame.
#include <algorithm>

#include "platform/win/gdi/DeviceContext.h"
#include "platform/win/gdi/Raster.h"
#include "platform/win/gdi/WinGdi.h"

namespace gdi {
namespace {

constexpr unsigned kDstInvert = 0x55;
constexpr unsigned kPatInvert = 0x5A;

// Fills a device rectangle with a pattern colour under a ternary operation; reports it.
void FillDevice(DeviceContext& dc, const RECT& r, const Paint& pattern, unsigned code) {
  if (!dc.surface() || IsEmptyRect(r)) return;
  FillRectRop3(*dc.surface(), dc.ToSurface(r), dc.SurfaceClip(), pattern, code);
  // Inverting (a selection shown with InvertRect) leaves the text under it readable.
  if (code == kDstInvert || code == kPatInvert) return;
  dc.ReportPainted(IntersectRects(r, dc.DeviceClip()));
}

// The four one-pixel sides of a device rectangle, each reported alone: a frame around text
// does not hide the text.
void FrameDevice(DeviceContext& dc, const RECT& r, const Paint& pattern, unsigned code) {
  if (IsEmptyRect(r)) return;
  FillDevice(dc, RECT{r.left, r.top, r.right, r.top + 1}, pattern, code);
  if (r.bottom - r.top > 1)
    FillDevice(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, pattern, code);
  FillDevice(dc, RECT{r.left, r.top + 1, r.left + 1, r.bottom - 1}, pattern, code);
  if (r.right - r.left > 1)
    FillDevice(dc, RECT{r.right - 1, r.top + 1, r.right, r.bottom - 1}, pattern, code);
}

unsigned RopCode(DWORD rop) {
  return (rop >> 16) & 0xFF;
}
bool UsesPattern(unsigned code) {
  return ((code >> 4) & 0x0F) != (code & 0x0F);
}

}  // namespace

}  // namespace gdi

using namespace gdi;

int FillRect(HDC handle, const RECT* rect, HBRUSH brush) {
  DeviceContext* dc = FindDc(handle);
  if (!dc || !rect) return FALSE;
  std::optional<BrushStyle> b = ResolveBrush(brush);
  if (!b) return FALSE;
  if (!b->null) FillDevice(*dc, dc->DevRect(*rect), dc->PaintOf(*b), 0xF0);
  return TRUE;
}

int FrameRect(HDC handle, const RECT* rect, HBRUSH brush) {
  DeviceContext* dc = FindDc(handle);
  if (!dc || !rect) return FALSE;
  std::optional<BrushStyle> b = ResolveBrush(brush);
  if (!b) return FALSE;
  if (!b->null) FrameDevice(*dc, dc->DevRect(*rect), dc->PaintOf(*b), 0xF0);
  return TRUE;
}

void InvertRect(HDC handle, const RECT* rect) {
  DeviceContext* dc = FindDc(handle);
  if (!dc || !rect) return;
  FillDevice(*dc, dc->DevRect(*rect), Paint::Solid(0), RopCode(DSTINVERT));
}

BOOL PatBlt(HDC handle, int x, int y, int width, int height, DWORD rop) {
  DeviceContext* dc = FindDc(handle);
  if (!dc) return FALSE;
  RECT r{std::min(x, x + width), std::min(y, y + height), std::max(x, x + width),
         std::max(y, y + height)};
  unsigned code = RopCode(rop);
  const BrushStyle& brush = dc->state.brush;
  if (UsesPattern(code) && brush.null) return TRUE;  // a hollow brush leaves no pattern
  FillDevice(*dc, dc->DevRect(r), dc->PaintOf(brush), code);
  return TRUE;
}

COLORREF SetPixel(HDC handle, int x, int y, COLORREF color) {
  DeviceContext* dc = FindDc(handle);
  if (!dc || !dc->surface()) return static_cast<COLORREF>(-1);
  int dx = dc->DevX(x), dy = dc->DevY(y);
  RECT c = dc->DeviceClip();
  if (dx < c.left || dx >= c.right || dy < c.top || dy >= c.bottom) {
    return static_cast<COLORREF>(-1);
  }
  uint32_t p = PixelFromColorRef(PlainColor(color));
  dc->surface()->row(dc->SurfY(dy))[dc->SurfX(dx)] = p;
  dc->ReportPainted(RECT{dx, dy, dx + 1, dy + 1});
  return ColorRefFromPixel(p);
}

COLORREF GetPixel(HDC handle, int x, int y) {
  DeviceContext* dc = FindDc(handle);
  if (!dc || !dc->surface()) return static_cast<COLORREF>(-1);
  int dx = dc->DevX(x), dy = dc->DevY(y);
  RECT c = dc->DeviceClip();
  if (dx < c.left || dx >= c.right || dy < c.top || dy >= c.bottom) {
    return static_cast<COLORREF>(-1);
  }
  return ColorRefFromPixel(dc->surface()->at(dc->SurfX(dx), dc->SurfY(dy)));
}

void DrawFocusRect(HDC handle, const RECT* rect) {
  DeviceContext* dc = FindDc(handle);
  if (!dc || !rect || !dc->surface()) return;
  RECT r = dc->DevRect(*rect);
  if (IsEmptyRect(r)) return;
  // Every other pixel of the frame inverted, on a checkerboard of the surface, so that a
  // second call with the same rectangle takes the frame away again.
  Surface& s = *dc->surface();
  RECT clip = dc->SurfaceClip();
  RECT sr = dc->ToSurface(r);
  auto flip = [&](int x, int y) {
    if (((x + y) & 1) != 0) return;
    if (x < clip.left || x >= clip.right || y < clip.top || y >= clip.bottom) return;
    s.row(y)[x] ^= 0xFFFFFF;
  };
  for (int x = sr.left; x < sr.right; ++x) {
    flip(x, sr.top);
    if (sr.bottom - 1 > sr.top) flip(x, sr.bottom - 1);
  }
  for (int y = sr.top + 1; y < sr.bottom - 1; ++y) {
    flip(sr.left, y);
    if (sr.right - 1 > sr.left) flip(sr.right - 1, y);
  }
  RECT c = dc->DeviceClip();
  dc->ReportPainted(IntersectRects(RECT{r.left, r.top, r.right, r.top + 1}, c));
  dc->ReportPainted(IntersectRects(RECT{r.left, r.bottom - 1, r.right, r.bottom}, c));
  dc->ReportPainted(IntersectRects(RECT{r.left, r.top, r.left + 1, r.bottom}, c));
  dc->ReportPainted(IntersectRects(RECT{r.right - 1, r.top, r.right, r.bottom}, c));
}
