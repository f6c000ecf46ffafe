#include "platform/owl/TCheckBox.h"

TCheckBox::TCheckBox(TWindow* parent, int id, LPCSTR title, int x, int y, int w, int h,
                     TGroupBox* group)
    : TButton(parent, id, title, x, y, w, h, FALSE), Group(group) {
  Attr.Style = (Attr.Style & ~BS_TYPEMASK) | BS_AUTOCHECKBOX;
}

TCheckBox::TCheckBox(TWindow* parent, int resourceId, TGroupBox* group)
    : TButton(parent, resourceId), Group(group) {}

WORD TCheckBox::GetCheck() {
  return HWindow != nullptr ? static_cast<WORD>(SendMessage(HWindow, BM_GETCHECK, 0, 0)) : 0;
}

void TCheckBox::SetCheck(WORD state) {
  if (HWindow != nullptr) SendMessage(HWindow, BM_SETCHECK, state, 0);
}

void TCheckBox::Toggle() {
  WORD style = static_cast<WORD>(GetWindowLong(HWindow, GWL_STYLE) & BS_TYPEMASK);
  bool threeState = style == BS_3STATE || style == BS_AUTO3STATE;
  SetCheck(static_cast<WORD>((GetCheck() + 1) % (threeState ? 3 : 2)));
}

void TCheckBox::BNClicked(TMessage& msg) {
  (void)msg;
  if (Group != nullptr) Group->SelectionChanged(Attr.Id);
}
