// The vertical tree view: the drive's tree drawn as an indented outline.
// For now it is placed, shown, hidden and given the display font by the frame, and draws
// nothing yet.
#pragma once

#include "app/TPane.h"

class TVertTreeView : public TPane {
 public:
  explicit TVertTreeView(TWindow* frame);

  LPCSTR GetClassName() override { return "NUV for Windows TREE2"; }
  void GetWindowClass(WNDCLASS& wc) override;
};
