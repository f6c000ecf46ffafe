// TextOutW, ExtTextOutW, their extents and the cut to a column's width.
#include "platform/win/base/Utf8.h"
#include "platform/win/gdi/FontFace.h"
#include "platform/win/gdi/TextDraw.h"
#include "platform/win/gdi/WideText.h"
#include "platform/win/gdi/WinGdi.h"

using namespace gdi;

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

}  // namespace

BOOL TextOutW(HDC handle, int x, int y, LPCSTR utf8, int count) {
  DeviceContext* dc = FindDc(handle);
  if (!dc || !utf8) return FALSE;
  TextRunRequest run;
  run.text = TextOf(utf8, count);
  run.utf8 = true;
  return OutputTextRun(*dc, x, y, run);
}

BOOL ExtTextOutW(HDC handle, int x, int y, UINT options, const RECT* rect, LPCSTR utf8, int count) {
  DeviceContext* dc = FindDc(handle);
  if (!dc) return FALSE;
  TextRunRequest run;
  run.text = TextOf(utf8, count);
  run.utf8 = true;
  return OutputTextRunIn(*dc, x, y, options, rect, run);
}

BOOL GetTextExtentPoint32W(HDC handle, LPCSTR utf8, int count, SIZE* size) {
  return TextExtent(handle, TextOf(utf8, count), true, size);
}

DWORD GetTextExtentW(HDC handle, LPCSTR utf8, int count) {
  return PackedTextExtent(handle, TextOf(utf8, count), true);
}

namespace gdi {

std::string CutTextToWidth(HDC handle, std::string_view utf8, int width) {
  DeviceContext* dc = FindDc(handle);
  if (!dc || !dc->state.font || width <= 0) return {};
  FontFace& font = *dc->state.font;
  std::string valid = win::ValidUtf8(utf8);
  if (MeasureWideRun(*dc, valid) <= width) return valid;
  const int room = width - MeasureWideRun(*dc, kEllipsis);
  if (room < 0) return {};
  // Whole characters while they and the ellipsis fit.
  int used = 0;
  size_t keep = 0;
  for (size_t i = 0; i < valid.size();) {
    int advance = font.WideGlyphFor(win::NextCodePoint(valid, &i)).advance;
    if (used + advance > room) break;
    used += advance;
    keep = i;
  }
  return valid.substr(0, keep) + std::string(kEllipsis);
}

}  // namespace gdi
