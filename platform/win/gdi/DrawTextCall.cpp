// DrawText: lines laid out in a rectangle, aligned, clipped to it unless DT_NOCLIP.
#include <algorithm>
#include <cstring>

#include "platform/win/gdi/FontFace.h"
#include "platform/win/gdi/Raster.h"
#include "platform/win/gdi/TextDraw.h"
#include "platform/win/gdi/TextLayout.h"
#include "platform/win/gdi/WinGdi.h"

using namespace gdi;

namespace {

int LineLeft(const RECT& r, int width, UINT format) {
  if (format & DT_CENTER) return r.left + (r.right - r.left - width) / 2;
  if (format & DT_RIGHT) return r.right - width;
  return r.left;
}

void UnderlineMark(DeviceContext& dc, FontFace& font, const LaidOutLine& line, int x, int y,
                   const RECT& clip) {
  std::string_view text(line.text);
  int before = font.TextWidth(text.substr(0, line.underline));
  int bytes = 1;
  uint16_t code = NextChar(text, line.underline, &bytes);
  int width = font.Advance(code, bytes);
  int uy = y + std::min(font.metrics().ascent + 1, font.metrics().height - 1);
  RECT mark{x + before, uy, x + before + width, uy + 1};
  RECT visible = IntersectRects(mark, IntersectRects(clip, dc.DeviceClip()));
  FillRectRop3(*dc.surface(), dc.ToSurface(visible), dc.SurfaceClip(),
               PixelFromColorRef(dc.state.textColor), 0xF0);
}

}  // namespace

int DrawText(HDC handle, LPCSTR text, int count, RECT* rect, UINT format) {
  DeviceContext* dc = FindDc(handle);
  if (!dc || !text || !rect || !dc->state.font) return 0;
  FontFace& font = *dc->state.font;
  std::string_view s = count < 0 ? std::string_view(text) : std::string_view(text, count);
  int lineHeight = font.metrics().height;
  std::vector<LaidOutLine> lines = LayOutText(font, s, format, rect->right - rect->left);
  int total = lineHeight * static_cast<int>(lines.size());
  if (format & DT_CALCRECT) {
    int widest = 0;
    for (const LaidOutLine& l : lines) widest = std::max(widest, l.width);
    rect->right = rect->left + widest;
    rect->bottom = rect->top + total;
    return total;
  }
  int y = rect->top;
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER) y = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
    if (format & DT_BOTTOM) y = rect->bottom - lineHeight;
  }
  RECT clip = dc->DevRect(*rect);
  for (const LaidOutLine& line : lines) {
    TextRunRequest run;
    run.x = dc->DevX(LineLeft(*rect, line.width, format));
    run.y = dc->DevY(y);
    run.text = line.text;
    run.clip = (format & DT_NOCLIP) ? nullptr : &clip;
    run.fillCell = dc->state.bkMode == OPAQUE;
    DrawTextRun(*dc, run);
    if (line.underline >= 0 && dc->surface()) {
      RECT all{-100000, -100000, 100000, 100000};
      UnderlineMark(*dc, font, line, run.x, run.y, run.clip ? clip : all);
    }
    y += lineHeight;
  }
  return total;
}
