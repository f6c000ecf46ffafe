#include "files/TViewerEdit.h"

NUVW_RESPONSE_TABLE(TViewerEdit, TEdit)
ON_MESSAGE(WM_CHAR, WMChar);
NUVW_END_RESPONSE_TABLE;

TViewerEdit::TViewerEdit(TWindow* parent, int resourceId) : TEdit(parent, resourceId, 0) {}

void TViewerEdit::SetupWindow() {
  TEdit::SetupWindow();
  // Swallowing characters leaves Delete, Shift+Delete and Shift+Insert, which edit at the
  // key: read-only refuses those too, while the program still fills the text.
  SendMessage(HWindow, EM_SETREADONLY, TRUE, 0);
}

void TViewerEdit::WMChar(TMessage&) {}
