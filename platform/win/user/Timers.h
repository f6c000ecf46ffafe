// Timers on the backend's clock. A due timer gives one WM_TIMER when the queue is otherwise
// empty; its next due time counts from that moment, so a late timer never piles up messages.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/win/user/WinUser.h"

namespace win {

std::optional<uint32_t> NextTimerDue();
// Takes the earliest due timer matching the filter as a WM_TIMER message.
bool TakeDueTimer(HWND filter, UINT filterMin, UINT filterMax, bool remove, MSG* out);
void KillTimersOf(HWND hwnd);
void ResetTimers();

// The window system's own timers (scroll bar auto-repeat): run from the queue, never seen by
// the program.
using SystemTimerFn = void (*)();
void SetSystemTimer(int id, uint32_t elapseMs, SystemTimerFn fn);
void KillSystemTimer(int id);
// Runs every due system timer; true when one ran.
bool RunDueSystemTimers();

}  // namespace win
