// The backend without a host window: the screen lives in memory, time is a virtual clock that
// moves only when the program waits, and input comes from scripts and tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <functional>

#include "platform/host/HostBackend.h"

namespace host {

class HeadlessBackend : public HostBackend {
 public:
  static constexpr int kScreenWidth = 1024;
  static constexpr int kScreenHeight = 768;

  // What happens when the program waits and no script command is left.
  enum class WhenIdle {
    kFollowRealTime,  // the program: time passes as it does on the wall clock, forever
    kReturn,          // tests: jump to the next timer, or return at once
  };

  explicit HeadlessBackend(WhenIdle whenIdle = WhenIdle::kReturn) : m_whenIdle(whenIdle) {}

  // The virtual clock. Advance moves it forward only.
  void AdvanceClock(uint32_t ms) { m_now += ms; }
  void SetClock(uint32_t ms) {
    if (ms > m_now) m_now = ms;
  }

  // What the program asked of the host (tests look at these).
  int LastCursorShape() const { return m_cursor; }
  int LastFrameShow() const { return m_frameShow; }
  const std::string& FrameCaption() const { return m_caption; }
  int PresentCount() const { return m_presents; }
  // Called (in the kReturn mode) when the program waits with no script command left and
  // nothing due: a nested loop that waits for input the test never gives. Without a handler
  // this is reported and ends the process, which beats hanging.
  void SetStarvedHandler(std::function<void()> handler) { m_onStarved = std::move(handler); }

  uint32_t Now() override { return m_now; }
  void WaitForEvents(std::optional<uint32_t> nextTimerDue) override;
  void PollEvents() override {}
  void Present(const gdi::Surface& screen, const RECT& dirty) override;
  SIZE ScreenSize() override { return SIZE{kScreenWidth, kScreenHeight}; }
  void FrameCaptionChanged(const std::string& sjisCaption) override { m_caption = sjisCaption; }
  void FrameShow(int showCmd) override { m_frameShow = showCmd; }
  void FrameMoved(const RECT&) override {}
  void SetCursorShape(int idcNumber) override { m_cursor = idcNumber; }
  void SetClipboardText(const std::string& sjis) override { m_clipboard = sjis; }
  std::string GetClipboardText() override { return m_clipboard; }

 private:
  void WaitInRealTime(std::optional<uint32_t> nextTimerDue);
  uint32_t RealPartOfWait(uint32_t until, std::optional<uint32_t> nextTimerDue);

  // The most real time one script wait lasts for other programs' changes.
  static constexpr uint32_t kRealWaitMs = 3000;
  uint32_t m_realWaitLeft = kRealWaitMs;

  WhenIdle m_whenIdle;
  std::function<void()> m_onStarved;
  uint32_t m_starvedSince = 0;
  bool m_waitingWithoutScript = false;
  uint32_t m_now = 0;
  int m_cursor = 0;
  int m_frameShow = -1;
  int m_presents = 0;
  std::string m_caption;
  std::string m_clipboard;
};

}  // namespace host
