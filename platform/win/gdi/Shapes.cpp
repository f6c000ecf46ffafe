// Ellipses, polylines and polygons: outlined with the pen, filled with the brush, inside the
// same right/bottom-exclusive bounds as Rectangle.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/win/gdi/DeviceContext.h"
#include "platform/win/gdi/PenLine.h"
#include "platform/win/gdi/Raster.h"
#include "platform/win/gdi/WinGdi.h"

namespace gdi {
namespace {

struct Span {
  int left, right;  // inclusive
};

// Step 1 of an ellipse: the span of row y of the shape inside left..right-1, top..bottom-1.
// A pixel belongs to it when its centre lies inside the ellipse through the outer edges of
// the bounding pixels (half a pixel beyond their centres).
Span EllipseSpan(int l, int t, int r, int b, int y) {
  double cx = (l + r - 1) / 2.0, cy = (t + b - 1) / 2.0;
  double rx = (r - l) / 2.0, ry = (b - t) / 2.0;
  double dy = (y - cy) / ry;
  double half = rx * std::sqrt(std::max(0.0, 1.0 - dy * dy));
  int x0 = static_cast<int>(std::ceil(cx - half));
  int x1 = static_cast<int>(std::floor(cx + half));
  return {std::max(l, x0), std::min(r - 1, x1)};
}

void FillSpan(DeviceContext& dc, int y, int x0, int x1, const Paint& p) {
  if (x0 > x1) return;
  FillRectRop2(*dc.surface(), dc.ToSurface(RECT{x0, y, x1 + 1, y + 1}), dc.SurfaceClip(), p,
               dc.state.rop2);
}

void ReportBox(DeviceContext& dc, int l, int t, int r, int b) {
  dc.ReportPainted(IntersectRects(RECT{l, t, r, b}, dc.DeviceClip()));
}

// Even-odd filling of a polygon (device points): a pixel is inside when its centre is.
void FillPolygon(DeviceContext& dc, const std::vector<POINT>& pts, const Paint& p) {
  int top = pts[0].y, bottom = pts[0].y;
  for (const POINT& q : pts) {
    top = std::min<int>(top, q.y);
    bottom = std::max<int>(bottom, q.y);
  }
  std::vector<double> xs;
  RECT clip = dc.DeviceClip();
  top = std::max(top, static_cast<int>(clip.top));
  bottom = std::min(bottom, static_cast<int>(clip.bottom));
  for (int y = top; y < bottom; ++y) {
    double cy = y + 0.5;
    xs.clear();
    for (size_t i = 0; i < pts.size(); ++i) {
      const POINT& a = pts[i];
      const POINT& c = pts[(i + 1) % pts.size()];
      if ((a.y <= cy) == (c.y <= cy)) continue;
      xs.push_back(a.x + (cy - a.y) * (c.x - a.x) / static_cast<double>(c.y - a.y));
    }
    std::sort(xs.begin(), xs.end());
    for (size_t i = 0; i + 1 < xs.size(); i += 2) {
      int x0 = static_cast<int>(std::ceil(xs[i] - 0.5));
      int x1 = static_cast<int>(std::ceil(xs[i + 1] - 0.5)) - 1;
      FillSpan(dc, y, x0, x1, p);
    }
  }
}

std::vector<POINT> ToDevice(const DeviceContext& dc, const POINT* points, int count) {
  std::vector<POINT> out;
  for (int i = 0; i < count; ++i) out.push_back({dc.DevX(points[i].x), dc.DevY(points[i].y)});
  return out;
}

}  // namespace
}  // namespace gdi

using namespace gdi;

BOOL Ellipse(HDC handle, int left, int top, int right, int bottom) {
  DeviceContext* dc = FindDc(handle);
  if (!dc) return FALSE;
  int l = dc->DevX(std::min(left, right)), r = dc->DevX(std::max(left, right));
  int t = dc->DevY(std::min(top, bottom)), b = dc->DevY(std::max(top, bottom));
  if (r - l < 1 || b - t < 1 || !dc->surface()) return TRUE;
  bool hasPen = dc->state.pen.style != PS_NULL;
  Paint pen = Paint::Solid(PixelFromColorRef(dc->state.pen.color));
  Paint brush = dc->PaintOf(dc->state.brush);
  // Only the rows the clip lets through are worked out (with one neighbour each side).
  RECT clip = dc->DeviceClip();
  int from = std::max(t, static_cast<int>(clip.top)),
      to = std::min(b, static_cast<int>(clip.bottom));
  // Step 2: per row, the outline covers what the rows above and below do not, so that it
  // is closed; the rest of the row is the inside.
  for (int y = from; y < to; ++y) {
    Span s = EllipseSpan(l, t, r, b, y);
    int innerLeft = s.left, innerRight = s.right;
    if (hasPen) {
      if (y == t || y == b - 1) {
        innerLeft = s.right + 1;
      } else {
        Span above = EllipseSpan(l, t, r, b, y - 1), below = EllipseSpan(l, t, r, b, y + 1);
        innerLeft = std::max({s.left + 1, above.left, below.left});
        innerRight = std::min({s.right - 1, above.right, below.right});
      }
    }
    if (!dc->state.brush.null) FillSpan(*dc, y, innerLeft, innerRight, brush);
    if (!hasPen) continue;
    if (innerLeft > innerRight) {
      FillSpan(*dc, y, s.left, s.right, pen);
    } else {
      FillSpan(*dc, y, s.left, innerLeft - 1, pen);
      FillSpan(*dc, y, innerRight + 1, s.right, pen);
    }
  }
  ReportBox(*dc, l, t, r, b);
  return TRUE;
}

BOOL Polyline(HDC handle, const POINT* points, int count) {
  DeviceContext* dc = FindDc(handle);
  if (!dc || !points || count < 2) return FALSE;
  std::vector<POINT> pts = ToDevice(*dc, points, count);
  dc->dotPhase = 0;
  for (int i = 0; i + 1 < count; ++i)
    DrawPenLine(*dc, pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y);
  return TRUE;
}

BOOL Polygon(HDC handle, const POINT* points, int count) {
  DeviceContext* dc = FindDc(handle);
  if (!dc || !points || count < 2) return FALSE;
  if (!dc->surface()) return TRUE;
  std::vector<POINT> pts = ToDevice(*dc, points, count);
  if (!dc->state.brush.null) {
    FillPolygon(*dc, pts, dc->PaintOf(dc->state.brush));
    int l = pts[0].x, r = pts[0].x, t = pts[0].y, b = pts[0].y;
    for (const POINT& p : pts) {
      l = std::min<int>(l, p.x);
      r = std::max<int>(r, p.x);
      t = std::min<int>(t, p.y);
      b = std::max<int>(b, p.y);
    }
    ReportBox(*dc, l, t, r, b);
  }
  dc->dotPhase = 0;
  for (int i = 0; i < count; ++i) {
    const POINT& a = pts[i];
    const POINT& c = pts[(i + 1) % count];
    DrawPenLine(*dc, a.x, a.y, c.x, c.y);
  }
  return TRUE;
}
