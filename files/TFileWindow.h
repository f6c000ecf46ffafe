// The file list of the file screen.
// For now it is placed, shown, hidden and given the display font by the frame, and draws
// nothing yet.
#pragma once

#include "app/TPane.h"

class TFileWindow : public TPane {
 public:
  explicit TFileWindow(TWindow* frame);

  LPCSTR GetClassName() override { return "NUV for Windows FILE"; }
  void GetWindowClass(WNDCLASS& wc) override;
};
