// The horizontal tree view: the drive's tree drawn as an organisation chart.
// For now it is placed, shown, hidden and given the display font by the frame, and draws
// nothing yet.
#pragma once

#include "app/TPane.h"

class THorzTreeView : public TPane {
 public:
  explicit THorzTreeView(TWindow* frame);

  LPCSTR GetClassName() override { return "NUV for Windows TREE1"; }
  void GetWindowClass(WNDCLASS& wc) override;
};
