#include "platform/win/user/Timers.h"

#include <algorithm>
#include <vector>

#include "platform/win/user/ScreenState.h"
#include "platform/win/user/TestHooks.h"

namespace win {
namespace {

struct Timer {
  HWND hwnd = nullptr;
  UINT id = 0;
  uint32_t elapse = 1;
  uint32_t due = 0;
  TIMERPROC proc = nullptr;
};

struct SystemTimer {
  int id = 0;
  uint32_t elapse = 1;
  uint32_t due = 0;
  SystemTimerFn fn = nullptr;
};

std::vector<Timer> g_timers;
std::vector<SystemTimer> g_systemTimers;
UINT g_nextFreeId = 1;
int g_refusals = 0;  // SetTimer calls still to fail (tests)

// Clock values wrap after 49 days; compare by difference.
bool IsDue(uint32_t due, uint32_t now) {
  return static_cast<int32_t>(now - due) >= 0;
}

}  // namespace

std::optional<uint32_t> NextTimerDue() {
  std::optional<uint32_t> next;
  uint32_t now = NowMs();
  auto consider = [&](uint32_t due) {
    if (!next || static_cast<int32_t>(due - now) < static_cast<int32_t>(*next - now)) next = due;
  };
  for (const Timer& t : g_timers) consider(t.due);
  for (const SystemTimer& t : g_systemTimers) consider(t.due);
  return next;
}

bool TakeDueTimer(HWND filter, UINT filterMin, UINT filterMax, bool remove, MSG* out) {
  if (filterMin || filterMax) {
    if (WM_TIMER < filterMin || WM_TIMER > filterMax) return false;
  }
  uint32_t now = NowMs();
  Timer* best = nullptr;
  for (Timer& t : g_timers) {
    if (!IsDue(t.due, now) || (filter && t.hwnd != filter)) continue;
    if (!best || static_cast<int32_t>(t.due - best->due) < 0) best = &t;
  }
  if (!best) return false;
  out->hwnd = best->hwnd;
  out->message = WM_TIMER;
  out->wParam = best->id;
  out->lParam = reinterpret_cast<LPARAM>(best->proc);
  out->time = now;
  if (remove) best->due = now + best->elapse;
  return true;
}

void KillTimersOf(HWND hwnd) {
  std::erase_if(g_timers, [&](const Timer& t) { return t.hwnd == hwnd; });
}

void ResetTimers() {
  g_timers.clear();
  g_systemTimers.clear();
  g_nextFreeId = 1;
  g_refusals = 0;
}

void SetSystemTimer(int id, uint32_t elapseMs, SystemTimerFn fn) {
  KillSystemTimer(id);
  uint32_t elapse = std::max<uint32_t>(elapseMs, 1);
  g_systemTimers.push_back({id, elapse, NowMs() + elapse, fn});
}

void KillSystemTimer(int id) {
  std::erase_if(g_systemTimers, [&](const SystemTimer& t) { return t.id == id; });
}

bool RunDueSystemTimers() {
  uint32_t now = NowMs();
  for (size_t i = 0; i < g_systemTimers.size(); ++i) {
    SystemTimer& t = g_systemTimers[i];
    if (!IsDue(t.due, now)) continue;
    t.due = now + t.elapse;
    SystemTimerFn fn = t.fn;
    fn();  // may set or kill system timers
    return true;
  }
  return false;
}

}  // namespace win

namespace win::test {
void RefuseTimers(int n) {
  win::g_refusals = n;
}
}  // namespace win::test

UINT SetTimer(HWND hwnd, UINT id, UINT elapseMs, TIMERPROC proc) {
  if (hwnd && !IsWindow(hwnd)) return 0;
  if (win::g_refusals > 0) {
    --win::g_refusals;
    return 0;
  }
  // A window's timer asked for with id 0 is timer 1: the value returned must stop it.
  if (hwnd && id == 0) id = 1;
  uint32_t elapse = std::max<uint32_t>(elapseMs, 1);
  uint32_t due = win::NowMs() + elapse;
  if (!hwnd) id = win::g_nextFreeId++;
  for (win::Timer& t : win::g_timers) {
    if (t.hwnd == hwnd && t.id == id) {
      t.elapse = elapse;
      t.due = due;
      t.proc = proc;
      return id;
    }
  }
  win::g_timers.push_back({hwnd, id, elapse, due, proc});
  return id;
}

BOOL KillTimer(HWND hwnd, UINT id) {
  auto before = win::g_timers.size();
  std::erase_if(win::g_timers, [&](const win::Timer& t) { return t.hwnd == hwnd && t.id == id; });
  return win::g_timers.size() != before;
}

DWORD GetTickCount() {
  return win::NowMs();
}
