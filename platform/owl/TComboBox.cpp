#include "platform/owl/TComboBox.h"

TComboBox::TComboBox(TWindow* parent, int id, int x, int y, int w, int h, DWORD style, WORD textLen)
    : TListBox(parent, id, x, y, w, h), TextLen(textLen) {
  Attr.Style = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | WS_VSCROLL | style;
}

TComboBox::TComboBox(TWindow* parent, int resourceId, WORD textLen)
    : TListBox(parent, resourceId), TextLen(textLen) {}

void TComboBox::SetupWindow() {
  TListBox::SetupWindow();
  if (TextLen != 0) SendMessage(HWindow, CB_LIMITTEXT, TextLen - 1, 0);
}

UINT TComboBox::GetMsgID(TListBoxMsg which) {
  switch (which) {
    case TListBoxMsg::AddString:
      return CB_ADDSTRING;
    case TListBoxMsg::InsertString:
      return CB_INSERTSTRING;
    case TListBoxMsg::DeleteString:
      return CB_DELETESTRING;
    case TListBoxMsg::ResetContent:
      return CB_RESETCONTENT;
    case TListBoxMsg::GetCount:
      return CB_GETCOUNT;
    case TListBoxMsg::FindString:
      return CB_FINDSTRING;
    case TListBoxMsg::FindStringExact:
      return CB_FINDSTRINGEXACT;
    case TListBoxMsg::GetText:
      return CB_GETLBTEXT;
    case TListBoxMsg::GetTextLen:
      return CB_GETLBTEXTLEN;
    case TListBoxMsg::GetCurSel:
      return CB_GETCURSEL;
    case TListBoxMsg::SetCurSel:
      return CB_SETCURSEL;
    case TListBoxMsg::SelectString:
      return CB_SELECTSTRING;
    case TListBoxMsg::GetItemData:
      return CB_GETITEMDATA;
    case TListBoxMsg::SetItemData:
      return CB_SETITEMDATA;
  }
  return 0;
}

int TComboBox::GetText(LPSTR buffer, int size) {
  if (HWindow == nullptr || buffer == nullptr || size <= 0) return 0;
  return GetWindowText(HWindow, buffer, size);
}

std::string TComboBox::GetText() {
  std::string text(static_cast<size_t>(GetTextLen()) + 1, '\0');
  int n = GetText(text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<size_t>(n > 0 ? n : 0));
  return text;
}

void TComboBox::SetText(LPCSTR text) {
  if (HWindow != nullptr) SetWindowText(HWindow, text ? text : "");
}

int TComboBox::GetTextLen() {
  return HWindow != nullptr ? GetWindowTextLength(HWindow) : 0;
}
