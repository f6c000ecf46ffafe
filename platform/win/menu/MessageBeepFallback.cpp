// The window system declares MessageBeep; until it sounds, the menu and dialog code link
// against this silent one. A real definition elsewhere replaces it.
#include "platform/win/user/WinUser.h"

__attribute__((weak)) void MessageBeep(UINT) {}
