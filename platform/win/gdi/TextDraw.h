// Drawing one run of Shift-JIS text, or of UTF-8 text for the wide-character calls, with the
// DC's font: background, glyphs, underline, and the run's report to the sink. TextOut,
// ExtTextOut, DrawText and their wide forms all end here.
#pragma once

#include <string_view>

#include "platform/win/gdi/DeviceContext.h"

namespace gdi {

struct TextRunRequest {
  int x = 0;  // device coordinates of the alignment point
  int y = 0;
  std::string_view text;
  bool utf8 = false;  // `text` is UTF-8 (the wide-character calls), not Shift-JIS
  UINT align = TA_LEFT | TA_TOP;
  const int* dx = nullptr;       // per-byte advances (ExtTextOut, Shift-JIS only), or nullptr
  const RECT* opaque = nullptr;  // device rectangle filled with the background first
  const RECT* clip = nullptr;    // device rectangle the text is cut to
  bool fillCell = false;         // OPAQUE background mode: fill the text's cell
};

// The text a call names: `count` bytes, or up to the NUL when `count` is negative.
inline std::string_view TextOf(LPCSTR text, int count) {
  if (!text) return {};
  if (count < 0) return std::string_view(text);
  return std::string_view(text, static_cast<size_t>(count));
}

// Draws the run; returns its width in pixels.
int DrawTextRun(DeviceContext& dc, const TextRunRequest& run);

// Draws a run at logical (x, y) in the DC's alignment and background mode or, with
// TA_UPDATECP, at the current position, which then moves past the run.
BOOL OutputTextRun(DeviceContext& dc, int x, int y, TextRunRequest run);
// The same with ExtTextOut's rectangle: filled first (ETO_OPAQUE), the text cut to it
// (ETO_CLIPPED).
BOOL OutputTextRunIn(DeviceContext& dc, int x, int y, UINT options, const RECT* rect,
                     TextRunRequest run);

// Width of `text` in the DC's font, honouring per-byte advances when given.
int MeasureRun(DeviceContext& dc, std::string_view text, const int* dx);

// The size of a run of Shift-JIS or UTF-8 text in the DC's font, as GetTextExtentPoint and
// GetTextExtent (MAKELONG(width, height)) report it.
BOOL TextExtent(HDC dc, std::string_view text, bool utf8, SIZE* size);
DWORD PackedTextExtent(HDC dc, std::string_view text, bool utf8);

// Width of UTF-8 `utf8` in the DC's font (each character its glyph's own advance).
int MeasureWideRun(DeviceContext& dc, std::string_view utf8);

}  // namespace gdi
