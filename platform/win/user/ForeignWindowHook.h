// Windows of other programs, for a drag that leaves the host window. The host installs a hook
// that answers, for a screen point the host window does not show, a window of its own that
// stands for the other program there (null: the window system looks among its own windows).
// WindowFromPoint asks the hook first; the headless backend installs none.
#pragma once

#include "platform/win/base/WinTypes.h"

namespace win {

using ForeignWindowHook = HWND (*)(POINT screenPt);
void SetForeignWindowHook(ForeignWindowHook hook);
// The hook's answer for `screenPt`; null without a hook.
HWND ForeignWindowAt(POINT screenPt);

}  // namespace win
