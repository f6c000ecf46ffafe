#include "platform/owl/TGroupBox.h"

TGroupBox::TGroupBox(TWindow* parent, int id, LPCSTR text, int x, int y, int w, int h)
    : TControl(parent, id, text, x, y, w, h) {
  Attr.Style = (Attr.Style & ~WS_TABSTOP) | BS_GROUPBOX;
}

TGroupBox::TGroupBox(TWindow* parent, int resourceId) : TControl(parent, resourceId) {}

void TGroupBox::SelectionChanged(int controlId) {
  (void)controlId;
  if (!NotifyParent || HWindow == nullptr) return;
  HWND parent = GetParent(HWindow);
  if (parent == nullptr) return;
  SendMessage(
      parent, WM_COMMAND,
      MAKEWPARAM(static_cast<WORD>(Attr.Id != 0 ? Attr.Id : GetDlgCtrlID(HWindow)), BN_CLICKED),
      reinterpret_cast<LPARAM>(HWindow));
}
