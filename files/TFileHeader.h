// The column header line of the file screen.
#pragma once

#include "common/TPane.h"

class TFileHeader : public TPane {
 public:
  explicit TFileHeader(TWindow* frame);

  void Paint(HDC dc, BOOL erase, PAINTSTRUCT& ps) override;
};
