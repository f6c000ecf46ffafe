// Key and mouse button state: "async" follows the host at once; "sync" follows the messages
// as the program takes them, so GetKeyState answers as of the message being processed.
#pragma once

#include "platform/win/base/WinTypes.h"

namespace win {

void SetAsyncKey(UINT vk, bool down);
void SetSyncKey(UINT vk, bool down);
bool SyncKeyDown(UINT vk);
bool AsyncKeyDown(UINT vk);
// MK_ flags from the sync state.
WPARAM MouseKeyFlags();
void SetCursorPosNow(POINT pt);
void ResetKeyState();

}  // namespace win
