// Text with tab stops: TabbedTextOut and GetTabbedTextExtent. Each piece between tabs is a
// run of its own.
#include <algorithm>
#include <string_view>

#include "platform/win/gdi/FontFace.h"
#include "platform/win/gdi/TextDraw.h"
#include "platform/win/gdi/WinGdi.h"

namespace gdi {
namespace {

constexpr int kDefaultTabColumns = 8;

// The x (relative to the tab origin) that a tab at `x` moves to.
int NextStop(int x, int count, const int* stops, int aveWidth, int blank) {
  if (count <= 0 || !stops) {
    int step = std::max(1, kDefaultTabColumns * aveWidth);
    return (x / step + 1) * step;
  }
  if (count == 1) {
    int step = std::max(1, stops[0]);
    return (x / step + 1) * step;
  }
  for (int i = 0; i < count; ++i) {
    if (stops[i] > x) return stops[i];
  }
  return x + blank;
}

// Lays the text out piece by piece; `draw` is called with each piece and its x relative to
// the start. Returns the whole width.
template <typename Draw>
int LayOutTabbed(FontFace& font, std::string_view text, int tabCount, const int* stops,
                 int originOffset, Draw draw) {
  int x = 0;
  size_t start = 0;
  int blank = font.Advance(' ', 1);
  for (size_t i = 0; i <= text.size();) {
    int bytes = 1;
    bool end = i == text.size();
    if (!end) NextChar(text, i, &bytes);
    if (end || (bytes == 1 && text[i] == '\t')) {
      std::string_view piece = text.substr(start, i - start);
      draw(piece, x);
      x += font.TextWidth(piece);
      if (end) break;
      int next = NextStop(x + originOffset, tabCount, stops, font.metrics().aveCharWidth, blank) -
                 originOffset;
      draw(std::string_view(), x, next);
      x = next;
      start = i + 1;
    }
    i += bytes;
  }
  return x;
}

}  // namespace
}  // namespace gdi

using namespace gdi;

DWORD TabbedTextOut(HDC handle, int x, int y, LPCSTR text, int count, int tabCount,
                    const int* tabStops, int tabOrigin) {
  DeviceContext* dc = FindDc(handle);
  if (!dc || !text || !dc->state.font) return 0;
  FontFace& font = *dc->state.font;
  std::string_view s = count < 0 ? std::string_view(text) : std::string_view(text, count);
  int height = font.metrics().height;
  bool opaque = dc->state.bkMode == OPAQUE;
  struct Drawer {
    DeviceContext& dc;
    int x, y, height;
    bool opaque;
    void operator()(std::string_view piece, int at) const {
      if (piece.empty()) return;
      TextRunRequest run;
      run.x = dc.DevX(x + at);
      run.y = dc.DevY(y);
      run.text = piece;
      run.fillCell = opaque;
      DrawTextRun(dc, run);
    }
    // The gap a tab leaves, filled with the background in OPAQUE mode.
    void operator()(std::string_view, int from, int to) const {
      if (!opaque || to <= from || !dc.surface()) return;
      RECT gap{dc.DevX(x + from), dc.DevY(y), dc.DevX(x + to), dc.DevY(y) + height};
      RECT visible = IntersectRects(gap, dc.DeviceClip());
      FillRectRop3(*dc.surface(), dc.ToSurface(visible), dc.SurfaceClip(),
                   PixelFromColorRef(dc.state.bkColor), 0xF0);
      dc.ReportPainted(visible);
    }
  } drawer{*dc, x, y, height, opaque};
  int width = LayOutTabbed(font, s, tabCount, tabStops, x - tabOrigin, drawer);
  return MAKELONG(static_cast<WORD>(width), static_cast<WORD>(height));
}

DWORD GetTabbedTextExtent(HDC handle, LPCSTR text, int count, int tabCount, const int* tabStops) {
  DeviceContext* dc = FindDc(handle);
  if (!dc || !text || !dc->state.font) return 0;
  FontFace& font = *dc->state.font;
  std::string_view s = count < 0 ? std::string_view(text) : std::string_view(text, count);
  struct Nothing {
    void operator()(std::string_view, int) const {}
    void operator()(std::string_view, int, int) const {}
  };
  int width = LayOutTabbed(font, s, tabCount, tabStops, 0, Nothing{});
  return MAKELONG(static_cast<WORD>(width), static_cast<WORD>(font.metrics().height));
}

BOOL GetCharWidth(HDC handle, UINT first, UINT last, int* widths) {
  DeviceContext* dc = FindDc(handle);
  if (!dc || !widths || !dc->state.font || last < first || last > 0xFFFF) return FALSE;
  for (UINT c = first; c <= last; ++c) {
    widths[c - first] = dc->state.font->Advance(static_cast<uint16_t>(c), c > 0xFF ? 2 : 1);
  }
  return TRUE;
}
