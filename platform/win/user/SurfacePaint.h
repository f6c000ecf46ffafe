// Plain pixel filling on a window's surface, for the parts of a window the window system
// draws itself (frames, caption bars, scroll bars): no DC needed, always clipped.
#pragma once

#include <cstdint>

#include "platform/win/base/WinTypes.h"
#include "platform/win/gdi/Surface.h"

namespace win {

void FillSurface(gdi::Surface& s, const RECT& r, uint32_t pixel);
void FrameSurface(gdi::Surface& s, const RECT& r, uint32_t pixel);
// A raised button face: highlight top-left, shadow bottom-right, inside a 1-px black frame.
void DrawRaisedBox(gdi::Surface& s, const RECT& r, bool pressed);

}  // namespace win
