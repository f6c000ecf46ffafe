// Start and end of the window system. InitWindowSystem comes first (after the backend exists);
// ShutdownWindowSystem destroys every window, kills every timer and frees every block and
// brush the window system holds, so a program ends with nothing leaked.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/win/user/Backend.h"
#include "platform/win/user/WinUser.h"

namespace win {

void InitWindowSystem(Backend* backend);
void ShutdownWindowSystem();

// For backends and automation (also declared in the window system's own headers).
// The frame: the first top-level overlapped window, the one the host window shows.
HWND FrameWindow();
// When the earliest timer falls due on the backend's clock (none: no timer).
std::optional<uint32_t> NextTimerDue();

}  // namespace win
