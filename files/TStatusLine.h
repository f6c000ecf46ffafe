// The status line of the file screen: counts, byte totals and free space.
// For now it is placed, shown, hidden and given the display font by the frame, and draws
// nothing yet.
#pragma once

#include "app/TPane.h"

class TStatusLine : public TPane {
 public:
  explicit TStatusLine(TWindow* frame);
};
