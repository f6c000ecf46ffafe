// WM_MOUSEWHEEL as its handlers read it: the low word of wParam holds the MK_ key flags, the
// high word the signed delta (WHEEL_DELTA a notch, positive away from the user); lParam is the
// mouse in screen coordinates. A notch scrolls three lines, as desktops do by default.
#pragma once

#include "platform/win/base/WinTypes.h"
#include "platform/win/user/WinUser.h"

constexpr int kWheelScrollLines = 3;

inline int WheelDelta(WPARAM wParam) {
  return static_cast<SHORT>(HIWORD(wParam));
}

// Lines to scroll for the message: positive towards the end of the document.
inline int WheelLines(WPARAM wParam) {
  return -WheelDelta(wParam) * kWheelScrollLines / WHEEL_DELTA;
}

// Shift turns the wheel into a sideways one where there is something to scroll sideways.
inline bool WheelSideways(WPARAM wParam) {
  return (LOWORD(wParam) & MK_SHIFT) != 0;
}
