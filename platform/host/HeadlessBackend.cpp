#include "platform/host/HeadlessBackend.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace host {

void HeadlessBackend::WaitForEvents(std::optional<uint32_t> nextTimerDue) {
  if (m_runner.Busy()) {
    m_waitingWithoutScript = false;
    if (auto until = m_runner.Step(m_now, nextTimerDue)) SetClock(*until);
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
  // Nothing can arrive from outside any more: sleep until the next timer, or for good.
  using namespace std::chrono;
  if (!nextTimerDue) {
    for (;;) std::this_thread::sleep_for(hours(1));
  }
  if (*nextTimerDue > m_now) std::this_thread::sleep_for(milliseconds(*nextTimerDue - m_now));
  SetClock(*nextTimerDue);
}

void HeadlessBackend::Present(const gdi::Surface&, const RECT&) {
  ++m_presents;
}

}  // namespace host
