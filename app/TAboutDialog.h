// The version box (template 4): its face shows bitmaps 112 and 113 for a moment, then 3.
#pragma once

#include "platform/owl/TDialog.h"

class TAboutDialog : public TDialog {
 public:
  explicit TAboutDialog(TWindow* parent);
  void Paint(HDC dc, BOOL erase, PAINTSTRUCT& ps) override;
};
