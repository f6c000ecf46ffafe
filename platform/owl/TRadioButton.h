// A radio button (an auto radio button when made by the object), optionally in a group box.
#pragma once

#include "platform/owl/TCheckBox.h"

class TRadioButton : public TCheckBox {
 public:
  TRadioButton(TWindow* parent, int id, LPCSTR title, int x, int y, int w, int h, TGroupBox* group);
  TRadioButton(TWindow* parent, int resourceId, TGroupBox* group);
};
