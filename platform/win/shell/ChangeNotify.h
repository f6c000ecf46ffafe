// Changes other programs make in a directory, told to a window as a posted message, as the
// shell of a later window system told them. Events of one burst are gathered for
// kChangeNotifyDelayMs and then posted once per registration: (message, wParam = the
// registration's id, lParam = 0).
#pragma once

#include <cstdint>

#include "platform/win/base/WinTypes.h"

namespace win {

// What of a directory matters to the window.
constexpr UINT CNF_ENTRIES = 1;      // its entries made, removed, renamed, written or re-attributed
constexpr UINT CNF_DIRECTORIES = 2;  // only its subdirectories made, removed or renamed

constexpr uint32_t kChangeNotifyDelayMs = 150;

// Watches the DOS directory `dosDir` for `kinds`: the registration's id, or 0 when it cannot
// be watched (it does not resolve, or the host's bound on watches is reached; that is
// written on stderr once).
UINT ChangeNotifyRegister(HWND hwnd, LPCSTR dosDir, UINT kinds, UINT message);
void ChangeNotifyDeregister(UINT id);
// The window could not act on a message now (a dialog is open): it is posted again after the
// delay.
void ChangeNotifyAgainLater(UINT id);
// True once a directory was refused for the bound on watches.
bool ChangeNotifyLimitReached();
// Every registration ends (the window system stops).
void ResetChangeNotify();

}  // namespace win
