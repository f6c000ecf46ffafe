// A push button; the default one has the thick frame.
#pragma once

#include "platform/owl/TControl.h"

class TButton : public TControl {
 public:
  TButton(TWindow* parent, int id, LPCSTR text, int x, int y, int w, int h, BOOL isDefault);
  TButton(TWindow* parent, int resourceId);
  LPCSTR BaseClassName() override { return "BUTTON"; }
};
