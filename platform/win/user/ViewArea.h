// Where a top-level window can be seen. The host shows the frame, and the platform draws the
// other top-level windows (dialogs, message boxes, menus, help) inside it: what lies outside
// the frame is never seen, so every such window is kept within the frame when it shows.
#pragma once

#include "platform/win/user/WinUser.h"

namespace win {

// The frame's rectangle on the screen, within the screen; the screen while there is no
// frame to be seen (none yet, hidden or minimised).
RECT ViewArea();

// `r` moved into `area` (to its left or top edge when it is larger); a `resizable` window is
// first made no larger than the area.
RECT FitInArea(const RECT& r, const RECT& area, bool resizable);

// A window whose content scrolls or whose border sizes it still works smaller.
bool ShrinksToFit(DWORD style);

}  // namespace win
