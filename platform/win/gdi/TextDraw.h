// Drawing one run of Shift-JIS text with the DC's font: background, glyphs, underline, and
// the run's report to the sink. TextOut, ExtTextOut and DrawText all end here.
#pragma once

#include <string_view>

#include "platform/win/gdi/DeviceContext.h"

namespace gdi {

struct TextRunRequest {
  int x = 0;  // device coordinates of the alignment point
  int y = 0;
  std::string_view text;
  UINT align = TA_LEFT | TA_TOP;
  const int* dx = nullptr;       // per-byte advances (ExtTextOut), or nullptr
  const RECT* opaque = nullptr;  // device rectangle filled with the background first
  const RECT* clip = nullptr;    // device rectangle the text is cut to
  bool fillCell = false;         // OPAQUE background mode: fill the text's cell
};

// Draws the run; returns its width in pixels.
int DrawTextRun(DeviceContext& dc, const TextRunRequest& run);

// Width of `text` in the DC's font, honouring per-byte advances when given.
int MeasureRun(DeviceContext& dc, std::string_view text, const int* dx);

}  // namespace gdi
