// A top-level window that holds controls under test and records what they tell it.
#pragma once

#include <string>
#include <vector>

#include "platform/win/Windows.h"
#include "tests/support/HeadlessFixture.h"

namespace ctltest {

struct Notice {
  int id;
  int code;
  bool operator==(const Notice&) const = default;
};

struct DrawRecord {
  UINT itemID;
  UINT action;
  UINT state;
  RECT rect;
};

struct ScrollRecord {
  int code;
  int pos;
  bool operator==(const ScrollRecord&) const = default;
};

// What the host window heard, reset for every test.
struct HostRecords {
  std::vector<Notice> notices;
  std::vector<DrawRecord> draws;
  std::vector<ScrollRecord> scrolls;
  std::vector<int> wheels;  // deltas of the WM_MOUSEWHEEL the controls passed on
  UINT measureHeight = 0;   // answer to WM_MEASUREITEM (0: leave the proposal)
  int measureCalls = 0;
};
HostRecords& Records();

class ControlHostTest : public testkit::HeadlessFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A child control of the host window; x, y, w, h in the host's client coordinates.
  HWND Make(const char* cls, const char* text, DWORD style, int x, int y, int w, int h, int id);

  // Screen point of a control's client point.
  POINT ScreenOf(HWND control, int x, int y);
  void ClickAt(HWND control, int x, int y);
  void DblClickAt(HWND control, int x, int y);
  void Focus(HWND control);
  std::string TextOf(HWND control);
  std::vector<int> Codes(int id) const;  // notification codes from one control, in order
  void ClearRecords();

  HWND host = nullptr;
};

// Text runs of one window in the screen dump ("text X Y "...""), decoded back to Shift-JIS.
struct TextRun {
  int x;
  int y;
  std::string sjis;
};
std::vector<TextRun> RunsOf(const std::string& dump, HWND hwnd);

// Shift-JIS from UTF-8 for readable test data.
std::string S(const char* utf8);

}  // namespace ctltest
