#include "platform/host/HeadlessBackend.h"

#include <cstdio>
#include <cstdlib>

#include "platform/host/ChangeDelivery.h"

namespace host {

void HeadlessBackend::WaitForEvents(std::optional<uint32_t> nextTimerDue) {
  // What other programs changed on the disk so far comes first, as input does.
  DeliverHostChanges();
  if (m_runner.Busy()) {
    m_waitingWithoutScript = false;
    if (auto until = m_runner.Step(m_now, nextTimerDue)) {
      // A script's wait lets real time pass as well while directories are watched, so that
      // what other programs do meanwhile arrives during it.
      if (m_runner.InWaitCommand() && HostChangesWatched() && *until > m_now) {
        SetClock(m_now + WaitForHostChanges(*until - m_now));
      } else {
        SetClock(*until);
      }
    }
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
