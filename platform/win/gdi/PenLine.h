// The pen's line, shared by LineTo, Rectangle and the focus frame.
#pragma once

#include "platform/win/gdi/DeviceContext.h"

namespace gdi {

// Draws from (x0, y0) to (x1, y1), device coordinates, without the last pixel, in the DC's
// pen and mix; a styled pen goes on from the DC's dot phase.
void DrawPenLine(DeviceContext& dc, int x0, int y0, int x1, int y1);

}  // namespace gdi
