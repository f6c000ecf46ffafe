// The drive bar: one button per present drive.
// For now it is placed, shown, hidden and given the display font by the frame, and draws
// nothing yet.
#pragma once

#include "common/TPane.h"

class TDriveBar : public TPane {
 public:
  explicit TDriveBar(TWindow* frame);
};
