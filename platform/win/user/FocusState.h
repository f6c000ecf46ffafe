// Focus, activation and capture inside the window system.
#pragma once

#include "platform/win/user/WinUser.h"

namespace win {

struct Window;

HWND TopLevelOf(HWND hwnd);
// Activates the top-level window `hwnd` (WA_ACTIVE or WA_CLICKACTIVE); null deactivates.
void Activate(HWND hwnd, int how);
// Picks another window to activate when `leaving` is hidden, disabled or destroyed: its owner
// when that can take it, else the topmost shown enabled top-level window.
void ActivateAnotherThan(HWND leaving);
// `hwnd` (and its children) will no longer take input: move focus and capture away quietly.
void LoseFocusAndCapture(HWND hwnd, bool sendKillFocus);
// Moves the top-level window to the top of the z-order, its owned windows above it.
void RaiseTopLevel(HWND hwnd);
// The destroyed window was the active one and nobody took over.
void ForgetActive(HWND hwnd);
void ResetFocusState();

}  // namespace win
