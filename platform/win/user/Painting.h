// Update areas and device contexts of windows. The update area is one rectangle: the union
// of everything invalidated since the last paint (a superset of the exact region, which only
// makes a window paint a little more than it must).
#pragma once

#include "platform/win/user/WinUser.h"

namespace win {

struct Window;

HWND FindWindowNeedingPaint(HWND filter);
// Adds `area` (client coordinates) to the window's update area.
void InvalidateClientArea(Window& w, const RECT& area, bool erase);
// Invalidates the whole client area of the window and of every shown descendant.
void InvalidateTree(Window& w);
void ClearUpdate(Window& w);
// Deletes the DCs still out for a window that is going away.
void ReleaseDCsOf(HWND hwnd);
void ResetPainting();

}  // namespace win
