// A small backend of our own for window-system tests: a virtual clock that jumps to the next
// timer when the program waits, recorded presents and cursor shapes. A wait with nothing to
// wake up for ends the message loop (the test would hang otherwise).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/win/user/Backend.h"
#include "platform/win/user/WinUser.h"
#include "platform/win/user/WindowSystem.h"

namespace usertest {

inline bool SameRect(const RECT& a, const RECT& b) {
  return EqualRect(&a, &b) != 0;
}

class TestBackend : public win::Backend {
 public:
  uint32_t now = 0;
  int presents = 0;
  RECT lastDirty{0, 0, 0, 0};
  int cursorShape = -1;
  std::vector<int> frameShows;
  std::string frameCaption;
  bool stuck = false;
  // Runs when the program waits with nothing due; return false to let the wait end the loop.
  std::function<bool()> onIdle;

  uint32_t Now() override { return now; }
  void WaitForEvents(std::optional<uint32_t> nextTimerDue) override {
    if (onIdle && onIdle()) return;
    if (nextTimerDue) {
      if (static_cast<int32_t>(*nextTimerDue - now) > 0) now = *nextTimerDue;
      return;
    }
    stuck = true;
    PostQuitMessage(99);
  }
  void PollEvents() override {}
  void Present(const gdi::Surface&, const RECT& dirty) override {
    ++presents;
    lastDirty = dirty;
  }
  SIZE ScreenSize() override { return {640, 480}; }
  void FrameCaptionChanged(const std::string& caption) override { frameCaption = caption; }
  void FrameShow(int cmd) override { frameShows.push_back(cmd); }
  void FrameMoved(const RECT&) override {}
  void SetCursorShape(int shape) override { cursorShape = shape; }
  void SetClipboardText(const std::string&) override {}
  std::string GetClipboardText() override { return {}; }
};

// One message as a window procedure saw it.
struct Seen {
  HWND hwnd;
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
};

// Every window of the "Probe" classes records what it gets here; a test may answer some
// messages itself through `handler` (return true when it did, with the result in *result).
struct Probe {
  static std::vector<Seen>& Log();
  static std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT*)>& Handler();
  static LRESULT CALLBACK_Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  // The messages of `msg` kind, in order.
  static std::vector<Seen> Of(UINT msg);
  static std::vector<UINT> MessagesTo(HWND hwnd, std::initializer_list<UINT> interesting);
};

class UserTest : public ::testing::Test {
 protected:
  TestBackend backend;
  void SetUp() override;
  void TearDown() override;

  // Classes "Probe" (white background), "ProbeDbl" (CS_DBLCLKS) and "ProbeNoErase" (no
  // background brush), all recording into Probe::Log().
  HWND Popup(int x, int y, int w, int h, DWORD style = 0, HWND owner = nullptr,
             const char* cls = "Probe");
  HWND Child(HWND parent, int id, int x, int y, int w, int h, DWORD style = 0,
             const char* cls = "Probe");
  // Dispatches until the queue is empty, no paint is pending and no timer is due now.
  int Pump();
};

}  // namespace usertest
