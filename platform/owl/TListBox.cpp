#include "platform/owl/TListBox.h"

TListBox::TListBox(TWindow* parent, int id, int x, int y, int w, int h)
    : TControl(parent, id, nullptr, x, y, w, h) {
  Attr.Style |= LBS_STANDARD;
}

TListBox::TListBox(TWindow* parent, int resourceId) : TControl(parent, resourceId) {}

UINT TListBox::GetMsgID(TListBoxMsg which) {
  switch (which) {
    case TListBoxMsg::AddString:
      return LB_ADDSTRING;
    case TListBoxMsg::InsertString:
      return LB_INSERTSTRING;
    case TListBoxMsg::DeleteString:
      return LB_DELETESTRING;
    case TListBoxMsg::ResetContent:
      return LB_RESETCONTENT;
    case TListBoxMsg::GetCount:
      return LB_GETCOUNT;
    case TListBoxMsg::FindString:
      return LB_FINDSTRING;
    case TListBoxMsg::FindStringExact:
      return LB_FINDSTRINGEXACT;
    case TListBoxMsg::GetText:
      return LB_GETTEXT;
    case TListBoxMsg::GetTextLen:
      return LB_GETTEXTLEN;
    case TListBoxMsg::GetCurSel:
      return LB_GETCURSEL;
    case TListBoxMsg::SetCurSel:
      return LB_SETCURSEL;
    case TListBoxMsg::SelectString:
      return LB_SELECTSTRING;
    case TListBoxMsg::GetItemData:
      return LB_GETITEMDATA;
    case TListBoxMsg::SetItemData:
      return LB_SETITEMDATA;
  }
  return 0;
}

LRESULT TListBox::Send(TListBoxMsg which, WPARAM wParam, LPARAM lParam) {
  return HWindow != nullptr ? SendMessage(HWindow, GetMsgID(which), wParam, lParam) : LB_ERR;
}

int TListBox::AddString(LPCSTR text) {
  return static_cast<int>(Send(TListBoxMsg::AddString, 0, reinterpret_cast<LPARAM>(text)));
}

int TListBox::InsertString(LPCSTR text, int index) {
  return static_cast<int>(
      Send(TListBoxMsg::InsertString, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
}

int TListBox::DeleteString(int index) {
  return static_cast<int>(Send(TListBoxMsg::DeleteString, static_cast<WPARAM>(index)));
}

void TListBox::ClearList() {
  Send(TListBoxMsg::ResetContent);
}

int TListBox::GetCount() {
  return static_cast<int>(Send(TListBoxMsg::GetCount));
}

int TListBox::FindString(LPCSTR prefix, int searchAfter) {
  return static_cast<int>(Send(TListBoxMsg::FindString, static_cast<WPARAM>(searchAfter),
                               reinterpret_cast<LPARAM>(prefix)));
}

int TListBox::FindExactString(LPCSTR text, int searchAfter) {
  return static_cast<int>(Send(TListBoxMsg::FindStringExact, static_cast<WPARAM>(searchAfter),
                               reinterpret_cast<LPARAM>(text)));
}

int TListBox::GetStringLen(int index) {
  return static_cast<int>(Send(TListBoxMsg::GetTextLen, static_cast<WPARAM>(index)));
}

int TListBox::GetString(LPSTR buffer, int index) {
  if (buffer == nullptr) return LB_ERR;
  return static_cast<int>(
      Send(TListBoxMsg::GetText, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer)));
}

std::string TListBox::GetString(int index) {
  int len = GetStringLen(index);
  if (len < 0) return {};
  std::string text(static_cast<size_t>(len) + 1, '\0');
  GetString(text.data(), index);
  text.resize(static_cast<size_t>(len));
  return text;
}

LPARAM TListBox::GetItemData(int index) {
  return Send(TListBoxMsg::GetItemData, static_cast<WPARAM>(index));
}

int TListBox::SetItemData(int index, LPARAM data) {
  return static_cast<int>(Send(TListBoxMsg::SetItemData, static_cast<WPARAM>(index), data));
}

int TListBox::GetSelIndex() {
  return static_cast<int>(Send(TListBoxMsg::GetCurSel));
}

int TListBox::SetSelIndex(int index) {
  return static_cast<int>(Send(TListBoxMsg::SetCurSel, static_cast<WPARAM>(index)));
}

int TListBox::GetSelString(LPSTR buffer, int maxChars) {
  int index = GetSelIndex();
  if (index < 0 || buffer == nullptr || maxChars <= 0) return LB_ERR;
  std::string text = GetString(index);
  int n = static_cast<int>(win::CutToCharBoundary(text, static_cast<size_t>(maxChars)));
  text.copy(buffer, static_cast<size_t>(n));
  buffer[n] = '\0';
  return n;
}

int TListBox::SetSelString(LPCSTR prefix, int searchAfter) {
  return static_cast<int>(Send(TListBoxMsg::SelectString, static_cast<WPARAM>(searchAfter),
                               reinterpret_cast<LPARAM>(prefix)));
}

int TListBox::GetSelCount() {
  return HWindow != nullptr ? static_cast<int>(SendMessage(HWindow, LB_GETSELCOUNT, 0, 0)) : 0;
}

int TListBox::GetSelIndexes(int* indexes, int maxCount) {
  if (HWindow == nullptr || indexes == nullptr) return 0;
  return static_cast<int>(SendMessage(HWindow, LB_GETSELITEMS, static_cast<WPARAM>(maxCount),
                                      reinterpret_cast<LPARAM>(indexes)));
}

int TListBox::SetSelIndexes(const int* indexes, int count, BOOL select) {
  if (HWindow == nullptr) return LB_ERR;
  if (count < 0) return static_cast<int>(SendMessage(HWindow, LB_SETSEL, select, -1));
  int done = 0;
  for (int i = 0; indexes != nullptr && i < count; ++i) {
    if (SendMessage(HWindow, LB_SETSEL, select, indexes[i]) != LB_ERR) ++done;
  }
  return done;
}

void TListBox::SetTabStops(int count, const int* dialogUnits) {
  if (HWindow != nullptr) {
    SendMessage(HWindow, LB_SETTABSTOPS, static_cast<WPARAM>(count),
                reinterpret_cast<LPARAM>(dialogUnits));
  }
}
