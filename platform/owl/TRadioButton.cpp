#include "platform/owl/TRadioButton.h"

TRadioButton::TRadioButton(TWindow* parent, int id, LPCSTR title, int x, int y, int w, int h,
                           TGroupBox* group)
    : TCheckBox(parent, id, title, x, y, w, h, group) {
  Attr.Style = (Attr.Style & ~BS_TYPEMASK) | BS_AUTORADIOBUTTON;
}

TRadioButton::TRadioButton(TWindow* parent, int resourceId, TGroupBox* group)
    : TCheckBox(parent, resourceId, group) {}
