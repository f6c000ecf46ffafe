// The status pane at the bottom of the sample: the last key messages the frame received,
// each drawn as its own text run ("KEYDOWN 41", "CHAR 61"), oldest first, wrapping onto a
// second row, so that a screen dump can read them all back.
#pragma once

#include <deque>
#include <string>

#include "platform/owl/TWindow.h"

class TKeyStatus : public TWindow {
 public:
  explicit TKeyStatus(TWindow* parent);

  // Records a key message (WM_KEYDOWN, WM_SYSKEYDOWN or WM_CHAR) and repaints.
  void Record(UINT message, WPARAM wParam);
  const std::deque<std::string>& Entries() const { return entries_; }

  static constexpr int kHeight = 2 * 16 + 4;

 protected:
  LPCSTR GetClassName() override;
  void GetWindowClass(WNDCLASS& wc) override;
  void Paint(HDC dc, BOOL erase, PAINTSTRUCT& ps) override;

 private:
  static constexpr size_t kKept = 12;
  std::deque<std::string> entries_;
};
