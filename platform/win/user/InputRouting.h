// Turning raw input into window messages when the queue hands it out: keys to the focus (or
// the active window), the mouse to the capture or the window under it (with WM_NCHITTEST,
// WM_SETCURSOR, activation on a click and double-click detection).
#pragma once

#include "platform/win/user/MessageQueue.h"

namespace win {

// Fills q.msg; returns false when the input reaches no window (it is then dropped).
bool CookInput(QueuedMessage& q);
// The input was taken from the queue: the key state "as of this message" follows it.
void CommitInput(const QueuedMessage& q);
void ResetInputRouting();

}  // namespace win
