#include "platform/owl/TButton.h"

TButton::TButton(TWindow* parent, int id, LPCSTR text, int x, int y, int w, int h, BOOL isDefault)
    : TControl(parent, id, text, x, y, w, h) {
  Attr.Style |= isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

TButton::TButton(TWindow* parent, int resourceId) : TControl(parent, resourceId) {}
