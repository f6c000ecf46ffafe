#include "platform/host/HeadlessBackend.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/host/ChangeDelivery.h"

namespace host {

void HeadlessBackend::WaitForEvents(std::optional<uint32_t> nextTimerDue) {
  // What other programs changed on the disk so far comes first, as input does.
  DeliverHostChanges();
  if (m_runner.Busy()) {
    m_waitingWithoutScript = false;
    if (!m_runner.WaitCommandEnd()) m_realWaitLeft = kRealWaitMs;
    if (auto until = m_runner.Step(m_now, nextTimerDue))
      SetClock(*until - RealPartOfWait(*until, nextTimerDue));
    return;
  }
  if (m_whenIdle == WhenIdle::kFollowRealTime) {
    WaitInRealTime(nextTimerDue);
    return;
  }
  if (!m_waitingWithoutScript) {
    m_waitingWithoutScript = true;
    m_starvedSince = m_now;
  }
  // A timer that keeps firing would let virtual time run on forever: treat it as starving
  // after the same span the script runner gives up waiting for idle.
  if (nextTimerDue && *nextTimerDue - m_starvedSince < ScriptRunner::kIdleGiveUpMs) {
    SetClock(*nextTimerDue);
    return;
  }
  m_waitingWithoutScript = false;
  if (m_onStarved) {
    m_onStarved();
    return;
  }
  std::fprintf(stderr,
               "nuvw: headless: the program waits for input and no script command is left\n");
  std::abort();
}

// While directories are watched and nothing is due before a script's wait ends, the wait
// lets real time pass too (up to kRealWaitMs of it), so that what other programs do meanwhile
// arrives during it; the rest, and any wait with timers running, passes at once. Returns how
// much of the way to `until` is left: 0 when the clock may go all the way.
uint32_t HeadlessBackend::RealPartOfWait(uint32_t until, std::optional<uint32_t> nextTimerDue) {
  const std::optional<uint32_t> end = m_runner.WaitCommandEnd();
  const bool idle = !nextTimerDue || (end && *nextTimerDue >= *end);
  if (!end || !idle || until <= m_now || m_realWaitLeft == 0 || !HostChangesWatched()) return 0;
  const uint32_t span = std::min(until - m_now, m_realWaitLeft);
  const uint32_t passed = WaitForHostChanges(span);
  m_realWaitLeft -= passed;
  return until - m_now - passed;
}

void HeadlessBackend::WaitInRealTime(std::optional<uint32_t> nextTimerDue) {
  // Only other programs' changes to watched directories can arrive from outside any more:
  // wait for them until the next timer, or for good.
  constexpr uint32_t kLongWaitMs = 3600 * 1000;
  const uint32_t span = !nextTimerDue           ? kLongWaitMs
                        : *nextTimerDue > m_now ? *nextTimerDue - m_now
                                                : 0;
  SetClock(m_now + WaitForHostChanges(span));
}

void HeadlessBackend::Present(const gdi::Surface&, const RECT&) {
  ++m_presents;
}

}  // namespace host
