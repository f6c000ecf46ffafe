// The non-client area the window system draws: border, dialog frame, caption bar with title,
// the menu bar's place (drawn by the menu code through MenuBarHooks), the scroll bars.
#pragma once

#include "platform/win/user/WinUser.h"

namespace win {

struct Window;

// Where each part of the non-client area lies, in window coordinates (empty rectangles for
// the parts the window does not have).
struct NonClientLayout {
  RECT client{0, 0, 0, 0};
  RECT caption{0, 0, 0, 0};
  RECT menu{0, 0, 0, 0};
  RECT vbar{0, 0, 0, 0};
  RECT hbar{0, 0, 0, 0};
  RECT corner{0, 0, 0, 0};  // between two scroll bars
};
NonClientLayout ComputeLayout(const Window& w);

// The client area inside the window rectangle, from the styles.
RECT ComputeClientArea(const Window& w);
// The width of the frame drawn around the window (0 for the host's frame window).
int FrameThickness(const Window& w);

// WM_NCHITTEST's default answer for a screen point.
int DefaultHitTest(const Window& w, POINT screenPt);

// Paints the whole non-client area onto the window's surface.
void DrawNonClient(Window& w);

// Whether the window's caption shows as active.
bool CaptionActive(const Window& w);

}  // namespace win
