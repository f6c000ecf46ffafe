// The column header line of the file screen.
// For now it is placed, shown, hidden and given the display font by the frame, and draws
// nothing yet.
#pragma once

#include "app/TPane.h"

class TFileHeader : public TPane {
 public:
  explicit TFileHeader(TWindow* frame);
};
