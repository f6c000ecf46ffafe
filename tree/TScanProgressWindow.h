// The window that shows the directory being scanned while a drive's tree is built.
// For now it is placed, shown, hidden and given the display font by the frame, and draws
// nothing yet.
#pragma once

#include "app/TPane.h"

class TScanProgressWindow : public TPane {
 public:
  explicit TScanProgressWindow(TWindow* frame);
};
