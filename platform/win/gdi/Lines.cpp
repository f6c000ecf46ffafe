// Lines and rectangles drawn with the pen. Windows never draws a line's last pixel, and a
// rectangle's outline runs along left..right-1 and top..bottom-1.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/win/gdi/DeviceContext.h"
#include "platform/win/gdi/PenLine.h"
#include "platform/win/gdi/Raster.h"
#include "platform/win/gdi/WinGdi.h"

namespace gdi {
namespace {

// A slanted line's painted area goes to the sink in short pieces, so that it does not count
// as covering every text run its bounding box meets; a straight one is thin as it is.
constexpr int kReportPiece = 4;

bool PenOn(DeviceContext& dc) {
  int phase = dc.dotPhase++;
  switch (dc.state.pen.style) {
    case PS_DOT:
      return (phase & 1) == 0;  // dotted pens alternate single pixels
    case PS_DASH:
      return phase % 8 < 6;
    default:
      return true;
  }
}

class LineReporter {
 public:
  LineReporter(const DeviceContext& dc, const RECT& clip, bool straight)
      : m_dc(dc), m_clip(clip), m_piece(straight ? 0 : kReportPiece) {}
  ~LineReporter() { Flush(); }
  void Add(int x, int y, int width) {
    int lo = -(width / 2);
    RECT p{x + lo, y + lo, x + lo + width, y + lo + width};
    if (m_count == 0) {
      m_box = p;
    } else {
      m_box = RECT{std::min(m_box.left, p.left), std::min(m_box.top, p.top),
                   std::max(m_box.right, p.right), std::max(m_box.bottom, p.bottom)};
    }
    if (++m_count == m_piece) Flush();
  }
  void Flush() {
    if (m_count > 0) m_dc.ReportPainted(IntersectRects(m_box, m_clip));
    m_count = 0;
  }

 private:
  const DeviceContext& m_dc;
  RECT m_clip;
  int m_piece;
  RECT m_box{0, 0, 0, 0};
  int m_count = 0;
};

// Lines of 16-bit coordinates (the longest ones the program can ask for) are drawn step by
// step from their start, so the pixels inside the clip are the same however much of the
// line is hidden. Anything longer is cut to the clip first, or it would take seconds.
constexpr int kLongestStepped = 1 << 16;

bool CutToArea(int* x0, int* y0, int* x1, int* y1, const RECT& area) {
  double t0 = 0, t1 = 1;
  double dx = *x1 - *x0, dy = *y1 - *y0;
  auto edge = [&](double p, double q) {
    if (p == 0) return q >= 0;
    double t = q / p;
    if (p < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
    return true;
  };
  if (!edge(-dx, *x0 - area.left) || !edge(dx, area.right - *x0) || !edge(-dy, *y0 - area.top) ||
      !edge(dy, area.bottom - *y0)) {
    return false;
  }
  int ax = static_cast<int>(std::lround(*x0 + t0 * dx)),
      ay = static_cast<int>(std::lround(*y0 + t0 * dy));
  int bx = static_cast<int>(std::lround(*x0 + t1 * dx)),
      by = static_cast<int>(std::lround(*y0 + t1 * dy));
  *x0 = ax;
  *y0 = ay;
  *x1 = bx;
  *y1 = by;
  return true;
}

// The steps of a stepped line that can touch the clip: the major axis moves one pixel a step,
// so the steps whose pixel lies within `margin` of the clip on that axis form one range.
// The first is rounded down to a whole report piece, so the pieces the clip sees are the
// same as when the line is stepped from its start.
struct StepRange {
  long long first, last;  // inclusive; empty when first > last
};

StepRange StepsNearClip(int x0, int y0, int x1, int y1, const RECT& clip, int margin) {
  const long long ax = std::llabs(static_cast<long long>(x1) - x0);
  const long long ay = std::llabs(static_cast<long long>(y1) - y0);
  const long long steps = std::max(ax, ay);
  const bool xMajor = ax >= ay;
  const long long start = xMajor ? x0 : y0, end = xMajor ? x1 : y1;
  const long long lo = (xMajor ? clip.left : clip.top) - static_cast<long long>(margin);
  const long long hi = (xMajor ? clip.right : clip.bottom) + static_cast<long long>(margin);
  long long first, last;
  if (end >= start) {
    first = lo - start;
    last = hi - start;
  } else {
    first = start - hi;
    last = start - lo;
  }
  first = std::max(0LL, first) / kReportPiece * kReportPiece;
  last = std::min(steps - 1, (last / kReportPiece + 1) * kReportPiece);
  return {first, last};
}

// The position and error after `k` steps from (x0, y0): the minor axis has moved
// floor((2k * minor + major) / (2 * major)) pixels, as stepping would have it.
void SkipSteps(long long k, int x0, int y0, int x1, int y1, int* x, int* y, long long* err) {
  const long long ax = std::llabs(static_cast<long long>(x1) - x0);
  const long long ay = std::llabs(static_cast<long long>(y1) - y0);
  long long i, j;
  if (ax >= ay) {
    i = k;
    j = ax == 0 ? 0 : (2 * k * ay + ax) / (2 * ax);
  } else {
    j = k;
    i = (2 * k * ax + ay) / (2 * ay);
  }
  *x = static_cast<int>(x0 + (x0 < x1 ? i : -i));
  *y = static_cast<int>(y0 + (y0 < y1 ? j : -j));
  *err = ax - ay - i * ay + j * ax;
}

}  // namespace

void DrawPenLine(DeviceContext& dc, int x0, int y0, int x1, int y1) {
  const PenStyle& pen = dc.state.pen;
  Surface* s = dc.surface();
  if (pen.style == PS_NULL || !s) return;
  RECT clip = dc.DeviceClip();
  RECT surfaceClip = dc.SurfaceClip();
  bool styled = pen.width <= 1 && (pen.style == PS_DOT || pen.style == PS_DASH);
  int width = std::max(1, pen.width);
  uint32_t penPixel = PixelFromColorRef(pen.color);
  uint32_t bkPixel = PixelFromColorRef(dc.state.bkColor);
  bool fillGaps = styled && dc.state.bkMode == OPAQUE;
  if (std::max(std::abs(x1 - x0), std::abs(y1 - y0)) > kLongestStepped) {
    int margin = width + 1;
    RECT area{clip.left - margin, clip.top - margin, clip.right + margin, clip.bottom + margin};
    if (!CutToArea(&x0, &y0, &x1, &y1, area)) return;
  }
  LineReporter report(dc, clip, x0 == x1 || y0 == y1);
  long long dx = std::llabs(static_cast<long long>(x1) - x0);
  long long dy = -std::llabs(static_cast<long long>(y1) - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  // Only the steps near the clip are taken; the ones before are skipped to their exact state.
  StepRange range = StepsNearClip(x0, y0, x1, y1, clip, width + 1);
  if (range.first > range.last) {
    if (styled) dc.dotPhase += static_cast<int>(std::max(-dy, dx));
    return;
  }
  long long err = 0;
  int x = x0, y = y0;
  SkipSteps(range.first, x0, y0, x1, y1, &x, &y, &err);
  if (styled) dc.dotPhase += static_cast<int>(range.first);
  long long remaining = std::max(-dy, dx) - range.first;
  long long nearClip = range.last - range.first + 1;
  for (; remaining > 0 && nearClip > 0; --remaining, --nearClip) {
    bool on = styled ? PenOn(dc) : true;
    if (on || fillGaps) {
      uint32_t p = on ? penPixel : bkPixel;
      if (width == 1) {
        PlotRop2(*s, dc.SurfX(x), dc.SurfY(y), surfaceClip, p, dc.state.rop2);
      } else {
        int lo = -(width / 2);
        RECT dot{dc.SurfX(x) + lo, dc.SurfY(y) + lo, dc.SurfX(x) + lo + width,
                 dc.SurfY(y) + lo + width};
        FillRectRop2(*s, dot, surfaceClip, p, dc.state.rop2);
      }
      report.Add(x, y, width);
    }
    long long e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
  if (styled) dc.dotPhase += static_cast<int>(remaining);
}

}  // namespace gdi

using namespace gdi;

DWORD MoveTo(HDC handle, int x, int y) {
  POINT previous{0, 0};
  if (!MoveToEx(handle, x, y, &previous)) return 0;
  return MAKELONG(static_cast<WORD>(previous.x), static_cast<WORD>(previous.y));
}

BOOL MoveToEx(HDC handle, int x, int y, POINT* previous) {
  DeviceContext* dc = FindDc(handle);
  if (!dc) return FALSE;
  if (previous) *previous = dc->state.position;
  dc->state.position = POINT{x, y};
  dc->dotPhase = 0;
  return TRUE;
}

DWORD GetCurrentPosition(HDC handle) {
  DeviceContext* dc = FindDc(handle);
  if (!dc) return 0;
  return MAKELONG(static_cast<WORD>(dc->state.position.x), static_cast<WORD>(dc->state.position.y));
}

BOOL LineTo(HDC handle, int x, int y) {
  DeviceContext* dc = FindDc(handle);
  if (!dc) return FALSE;
  POINT from = dc->state.position;
  DrawPenLine(*dc, dc->DevX(from.x), dc->DevY(from.y), dc->DevX(x), dc->DevY(y));
  dc->state.position = POINT{x, y};
  return TRUE;
}

BOOL Rectangle(HDC handle, int left, int top, int right, int bottom) {
  DeviceContext* dc = FindDc(handle);
  if (!dc) return FALSE;
  int l = dc->DevX(std::min(left, right)), r = dc->DevX(std::max(left, right));
  int t = dc->DevY(std::min(top, bottom)), b = dc->DevY(std::max(top, bottom));
  if (r - l < 1 || b - t < 1 || !dc->surface()) return TRUE;
  const PenStyle& pen = dc->state.pen;
  bool hasPen = pen.style != PS_NULL;
  int w = hasPen ? std::max(1, pen.width) : 0;
  // Inside: within the outline; without a pen the shape loses its right column and bottom
  // row, as Windows draws it.
  RECT inside = hasPen ? RECT{l + w, t + w, r - w, b - w} : RECT{l, t, r - 1, b - 1};
  const BrushStyle& brush = dc->state.brush;
  RECT clip = dc->DeviceClip();
  if (!brush.null && !IsEmptyRect(inside)) {
    FillRectRop2(*dc->surface(), dc->ToSurface(inside), dc->SurfaceClip(), dc->PaintOf(brush),
                 dc->state.rop2);
    if (!hasPen) dc->ReportPainted(IntersectRects(inside, clip));
  }
  if (!hasPen) return TRUE;
  if (w == 1) {
    dc->dotPhase = 0;
    DrawPenLine(*dc, l, t, r - 1, t);
    DrawPenLine(*dc, r - 1, t, r - 1, b - 1);
    DrawPenLine(*dc, r - 1, b - 1, l, b - 1);
    DrawPenLine(*dc, l, b - 1, l, t);
    if (r - l == 1 && b - t == 1) DrawPenLine(*dc, l, t, r, b);  // four empty sides: a dot
  } else {
    uint32_t p = PixelFromColorRef(pen.color);
    RECT bands[4] = {
        {l, t, r, t + w}, {l, b - w, r, b}, {l, t + w, l + w, b - w}, {r - w, t + w, r, b - w}};
    for (const RECT& band : bands) {
      FillRectRop2(*dc->surface(), dc->ToSurface(band), dc->SurfaceClip(), p, dc->state.rop2);
      dc->ReportPainted(IntersectRects(band, clip));
    }
  }
  if (!brush.null && !IsEmptyRect(inside)) dc->ReportPainted(IntersectRects(inside, clip));
  return TRUE;
}
