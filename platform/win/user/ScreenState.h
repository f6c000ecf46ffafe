// The screen inside the window system: its size, its surface and what must be shown again.
#pragma once

#include <cstdint>

#include "platform/win/base/WinTypes.h"
#include "platform/win/gdi/Surface.h"

namespace win {

SIZE ScreenSizeNow();
uint32_t NowMs();  // the backend's clock (0 without a backend)

// Something on the screen changed inside `screenArea`; it is composed and presented soon
// (at the next idle, or at once when `urgent` and the last present is old enough).
void MarkScreenDirty(const RECT& screenArea, bool urgent);
void MarkWholeScreenDirty();
// Composes and presents whatever is dirty (the queue calls it before waiting).
void FlushScreen();
void ResetScreen();

}  // namespace win
