// TextOut, ExtTextOut, measuring, metrics and the face name.
#include <cstring>

#include "platform/win/base/Sjis.h"
#include "platform/win/gdi/FontFace.h"
#include "platform/win/gdi/TextDraw.h"
#include "platform/win/gdi/WinGdi.h"

using namespace gdi;

BOOL TextOut(HDC handle, int x, int y, LPCSTR text, int count) {
  DeviceContext* dc = FindDc(handle);
  if (!dc || !text) return FALSE;
  TextRunRequest run;
  run.text = TextOf(text, count);
  return OutputTextRun(*dc, x, y, run);
}

BOOL ExtTextOut(HDC handle, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count,
                const int* dx) {
  DeviceContext* dc = FindDc(handle);
  if (!dc) return FALSE;
  TextRunRequest run;
  run.text = text ? std::string_view(text, count) : std::string_view();
  run.dx = dx;
  return OutputTextRunIn(*dc, x, y, options, rect, run);
}

BOOL GetTextExtentPoint(HDC handle, LPCSTR text, int count, SIZE* size) {
  return TextExtent(handle, TextOf(text, count), false, size);
}

DWORD GetTextExtent(HDC handle, LPCSTR text, int count) {
  return PackedTextExtent(handle, TextOf(text, count), false);
}

BOOL GetTextMetrics(HDC handle, TEXTMETRIC* tm) {
  DeviceContext* dc = FindDc(handle);
  if (!dc || !tm || !dc->state.font) return FALSE;
  const FontFace& font = *dc->state.font;
  const FontMetrics& m = font.metrics();
  *tm = TEXTMETRIC{};
  tm->tmHeight = static_cast<SHORT>(m.height);
  tm->tmAscent = static_cast<SHORT>(m.ascent);
  tm->tmDescent = static_cast<SHORT>(m.descent);
  tm->tmInternalLeading = static_cast<SHORT>(m.internalLeading);
  tm->tmExternalLeading = 0;
  tm->tmAveCharWidth = static_cast<SHORT>(m.aveCharWidth);
  tm->tmMaxCharWidth = static_cast<SHORT>(m.maxCharWidth);
  tm->tmWeight = static_cast<SHORT>(m.weight);
  tm->tmItalic = font.italic() ? 1 : 0;
  tm->tmOverhang = static_cast<SHORT>(m.overhang);
  tm->tmUnderlined = font.underline() ? 1 : 0;
  tm->tmStruckOut = font.strikeOut() ? 1 : 0;
  tm->tmFirstChar = 0x20;
  tm->tmLastChar = 0xFF;
  tm->tmDefaultChar = 0x81;
  tm->tmBreakChar = 0x20;
  // The low bit set means variable pitch (the field's name says the opposite).
  tm->tmPitchAndFamily = static_cast<BYTE>(FF_MODERN | (m.fixedPitch ? 0 : 1));
  tm->tmCharSet = SHIFTJIS_CHARSET;
  tm->tmDigitizedAspectX = 96;
  tm->tmDigitizedAspectY = 96;
  return TRUE;
}

int GetTextFace(HDC handle, int count, LPSTR face) {
  DeviceContext* dc = FindDc(handle);
  if (!dc || !dc->state.font) return 0;
  const std::string& name = dc->state.font->faceName();
  if (!face) return static_cast<int>(name.size()) + 1;
  if (count <= 0) return 0;
  size_t n = win::CutToCharBoundary(name, static_cast<size_t>(count - 1));
  std::memcpy(face, name.data(), n);
  face[n] = '\0';
  return static_cast<int>(n);
}

UINT SetTextAlign(HDC handle, UINT align) {
  DeviceContext* dc = FindDc(handle);
  if (!dc) return 0;
  UINT previous = dc->state.textAlign;
  dc->state.textAlign = align;
  return previous;
}

UINT GetTextAlign(HDC handle) {
  DeviceContext* dc = FindDc(handle);
  return dc ? dc->state.textAlign : 0;
}
