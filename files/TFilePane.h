// The tree-mode file pane: the files of the current directory under the tree.
// For now it is placed, shown, hidden and given the display font by the frame, and draws
// nothing yet.
#pragma once

#include "common/TPane.h"

class TFilePane : public TPane {
 public:
  explicit TFilePane(TWindow* frame);

  LPCSTR GetClassName() override { return "NUV for WindowsFILEVIEW"; }
  void GetWindowClass(WNDCLASS& wc) override;
};
