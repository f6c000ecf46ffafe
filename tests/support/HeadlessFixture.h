// A GoogleTest fixture running the platform on the headless backend, one fresh window system
// per test. Its helpers act through the automation script runner, so a test drives the
// program exactly as a script does: every helper first waits for idle, then acts, then waits
// for idle again, so what it caused has been handled when it returns.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/HeadlessBackend.h"
#include "platform/win/base/WinTypes.h"

namespace testkit {

class HeadlessFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  host::HeadlessBackend& Backend() { return m_backend; }
  uint32_t Now() { return m_backend.Now(); }

  // Runs script lines (the automation language) and dispatches until idle after the last.
  // A line that does not parse fails the test.
  void RunScriptLines(const std::vector<std::string>& lines);
  void RunScriptLines(std::initializer_list<std::string_view> lines);
  // Only queues lines: for a starved handler inside a modal loop, which must not pump itself.
  void QueueScriptLines(const std::vector<std::string>& lines);
  // Called when the program waits inside a nested loop (a modal dialog) after every queued
  // line has run; it may look (Dump, WindowsByClass, Screenshot) and queue the answer with
  // QueueScriptLines. Without one, or when it queues nothing, the test ends with a message.
  void OnStarved(std::function<void()> handler) { m_onStarved = std::move(handler); }

  void Idle();
  void Advance(uint32_t ms);         // `wait MS`: virtual time passes with dispatching
  void Key(std::string_view chord);  // "Shift+F2"
  void KeyDown(std::string_view chord);
  void KeyUp(std::string_view chord);
  void Type(std::string_view utf8);
  void Click(int x, int y);
  void RClick(int x, int y);
  void DblClick(int x, int y);
  // The wheel at (x, y): positive notches away from the user (up), negative towards.
  void Wheel(int x, int y, int notches);
  void Drag(int x1, int y1, int x2, int y2);
  void Drop(int x, int y, const std::vector<std::string>& hostPaths);
  void Command(UINT id);

  bool Screenshot(const std::string& hostPath);
  bool ScreenshotWindow(HWND hwnd, const std::string& hostPath);
  std::string Dump();

  // Every existing window of the class (case-insensitive), top-level ones in z-order first.
  std::vector<HWND> WindowsByClass(std::string_view className);

  // What the script runner complained about (a timer that kept the program from getting
  // idle, a file it could not write); also printed on stderr.
  const std::vector<std::string>& RunnerMessages() const { return m_runnerMessages; }

  // The program posted WM_QUIT (PostQuitMessage) during one of the helpers.
  bool QuitReceived() const { return m_quit; }
  int ExitCode() const { return m_exitCode; }

 private:
  void Pump();
  void Starved();

  host::HeadlessBackend m_backend;
  std::function<void()> m_onStarved;
  std::vector<std::string> m_runnerMessages;
  bool m_quit = false;
  int m_exitCode = 0;
};

// Quotes a text for a script line: "..." with \" and \\ escaped.
std::string QuoteScriptWord(std::string_view text);

}  // namespace testkit
