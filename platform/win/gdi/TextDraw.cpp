#include "platform/win/gdi/TextDraw.h"

#include <algorithm>

#include "platform/win/base/Utf8.h"
#include "platform/win/gdi/FontFace.h"
#include "platform/win/gdi/Raster.h"

namespace gdi {
namespace {

void DrawGlyph(Surface& s, const FontFace& font, const Glyph& g, int penX, int cellTop,
               const RECT& clip, uint32_t color) {
  if (g.width == 0 || g.height == 0) return;
  int left = penX + g.offsetX, top = cellTop + g.offsetY;
  int x0 = std::max<int>(left, clip.left), x1 = std::min<int>(left + g.width, clip.right);
  int y0 = std::max<int>(top, clip.top), y1 = std::min<int>(top + g.height, clip.bottom);
  if (x0 >= x1 || y0 >= y1) return;
  const GlyphRun* runs = font.Runs(g);
  for (uint32_t i = 0; i < g.runCount; ++i) {
    const GlyphRun& run = runs[i];
    int y = top + run.y;
    if (y < y0 || y >= y1) continue;
    int a = std::max(x0, left + run.x), b = std::min(x1, left + run.x + run.length);
    if (a < b) std::fill(s.row(y) + a, s.row(y) + b, color);
  }
}

int CharAdvance(FontFace& font, uint16_t code, int bytes, const int* dx, size_t at) {
  if (!dx) return font.Advance(code, bytes);
  return bytes == 2 ? dx[at] + dx[at + 1] : dx[at];
}

// Calls `visit(glyph, advance)` for every character of the run, in order.
template <typename Visit>
void ForEachGlyph(FontFace& font, std::string_view text, bool utf8, const int* dx, Visit visit) {
  for (size_t i = 0; i < text.size();) {
    if (utf8) {
      const Glyph& g = font.WideGlyphFor(win::NextCodePoint(text, &i));
      visit(g, static_cast<int>(g.advance));
      continue;
    }
    int bytes = 1;
    uint16_t code = NextChar(text, i, &bytes);
    int advance = CharAdvance(font, code, bytes, dx, i);
    visit(font.GlyphFor(code), advance);
    i += bytes;
  }
}

}  // namespace

int MeasureWideRun(DeviceContext& dc, std::string_view utf8) {
  if (!dc.state.font) return 0;
  int width = 0;
  ForEachGlyph(*dc.state.font, utf8, true, nullptr,
               [&](const Glyph&, int advance) { width += advance; });
  return width;
}

int MeasureRun(DeviceContext& dc, std::string_view text, const int* dx) {
  if (!dc.state.font) return 0;
  if (!dx) return dc.state.font->TextWidth(text);
  int width = 0;
  for (size_t i = 0; i < text.size();) {
    int bytes = 1;
    uint16_t code = NextChar(text, i, &bytes);
    width += CharAdvance(*dc.state.font, code, bytes, dx, i);
    i += bytes;
  }
  return width;
}

int DrawTextRun(DeviceContext& dc, const TextRunRequest& run) {
  if (!dc.state.font) return 0;
  FontFace& font = *dc.state.font;
  const FontMetrics& m = font.metrics();
  int width = run.utf8 ? MeasureWideRun(dc, run.text) : MeasureRun(dc, run.text, run.dx);
  // Step 1: where the cell lies, from the alignment point.
  int x = run.x, y = run.y;
  switch (run.align & (TA_CENTER | TA_RIGHT)) {
    case TA_RIGHT:
      x -= width;
      break;
    case TA_CENTER:
      x -= width / 2;
      break;
    default:
      break;
  }
  switch (run.align & TA_BASELINE) {
    case TA_BOTTOM:
      y -= m.height;
      break;
    case TA_BASELINE:
      y -= m.ascent;
      break;
    default:
      break;
  }
  RECT cell{x, y, x + width, y + m.height};
  RECT clip = dc.DeviceClip();
  if (run.clip) clip = IntersectRects(clip, *run.clip);
  Surface* s = dc.surface();
  if (!s) return width;
  uint32_t bk = PixelFromColorRef(dc.state.bkColor);
  // Step 2: the background.
  if (run.opaque) {
    RECT area = IntersectRects(*run.opaque, dc.DeviceClip());
    FillRectRop3(*s, dc.ToSurface(area), dc.SurfaceClip(), bk, 0xF0);
    dc.ReportPainted(area);
  }
  RECT visible = IntersectRects(cell, clip);
  if (IsEmptyRect(visible)) return width;
  RECT surfaceClip = dc.ToSurface(clip);
  if (run.fillCell) FillRectRop3(*s, dc.ToSurface(visible), surfaceClip, bk, 0xF0);
  // Step 3: the glyphs, then underline and strike-out across the whole run.
  uint32_t ink = PixelFromColorRef(dc.state.textColor);
  int penX = dc.SurfX(x);
  int top = dc.SurfY(y);
  ForEachGlyph(font, run.text, run.utf8, run.utf8 ? nullptr : run.dx,
               [&](const Glyph& g, int advance) {
                 DrawGlyph(*s, font, g, penX, top, surfaceClip, ink);
                 penX += advance;
               });
  if (font.underline()) {
    int uy = top + std::min(m.ascent + 1, m.height - 1);
    FillRectRop3(*s, RECT{dc.SurfX(x), uy, dc.SurfX(x) + width, uy + 1}, surfaceClip, ink, 0xF0);
  }
  if (font.strikeOut()) {
    int sy = top + m.ascent - m.ascent / 3;
    FillRectRop3(*s, RECT{dc.SurfX(x), sy, dc.SurfX(x) + width, sy + 1}, surfaceClip, ink, 0xF0);
  }
  // Step 4: the sink learns of the run, then of its cell as painted.
  if (dc.target.sink && !run.text.empty()) {
    if (run.utf8) {
      dc.target.sink->WideTextRun(x, y, win::ValidUtf8(run.text), visible);
    } else {
      dc.target.sink->TextRun(x, y, run.text, visible);
    }
    dc.target.sink->Painted(visible);
  } else if (run.fillCell) {
    dc.ReportPainted(visible);
  }
  return width;
}

BOOL OutputTextRun(DeviceContext& dc, int x, int y, TextRunRequest run) {
  bool updateCp = (dc.state.textAlign & TA_UPDATECP) != 0;
  if (updateCp) {
    x = dc.state.position.x;
    y = dc.state.position.y;
  }
  run.x = dc.DevX(x);
  run.y = dc.DevY(y);
  run.align = dc.state.textAlign;
  run.fillCell = dc.state.bkMode == OPAQUE;
  int width = DrawTextRun(dc, run);
  if (updateCp) {
    UINT h = dc.state.textAlign & (TA_CENTER | TA_RIGHT);
    if (h == TA_LEFT) dc.state.position.x += width;
    if (h == TA_RIGHT) dc.state.position.x -= width;
  }
  return TRUE;
}

BOOL TextExtent(HDC handle, std::string_view text, bool utf8, SIZE* size) {
  DeviceContext* dc = FindDc(handle);
  if (!dc || !size || !dc->state.font) return FALSE;
  size->cx = utf8 ? MeasureWideRun(*dc, text) : MeasureRun(*dc, text, nullptr);
  size->cy = dc->state.font->metrics().height;
  return TRUE;
}

DWORD PackedTextExtent(HDC handle, std::string_view text, bool utf8) {
  SIZE size{0, 0};
  if (!TextExtent(handle, text, utf8, &size)) return 0;
  return MAKELONG(static_cast<WORD>(size.cx), static_cast<WORD>(size.cy));
}

BOOL OutputTextRunIn(DeviceContext& dc, int x, int y, UINT options, const RECT* rect,
                     TextRunRequest run) {
  RECT area{0, 0, 0, 0};
  if (rect) area = dc.DevRect(*rect);
  if (rect && (options & ETO_OPAQUE)) run.opaque = &area;
  if (rect && (options & ETO_CLIPPED)) run.clip = &area;
  return OutputTextRun(dc, x, y, run);
}

}  // namespace gdi
