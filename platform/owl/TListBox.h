// A list box. TComboBox derives from it and changes the message numbers (GetMsgID), as the
// two controls answer the same requests.
#pragma once

#include <string>

#include "platform/owl/TControl.h"

enum class TListBoxMsg {
  AddString,
  InsertString,
  DeleteString,
  ResetContent,
  GetCount,
  FindString,
  FindStringExact,
  GetText,
  GetTextLen,
  GetCurSel,
  SetCurSel,
  SelectString,
  GetItemData,
  SetItemData
};

class TListBox : public TControl {
 public:
  TListBox(TWindow* parent, int id, int x, int y, int w, int h);
  TListBox(TWindow* parent, int resourceId);
  LPCSTR BaseClassName() override { return "LISTBOX"; }

  // Index of the new string, or a negative LB_ERR / LB_ERRSPACE.
  int AddString(LPCSTR text);
  int InsertString(LPCSTR text, int index);
  int DeleteString(int index);  // the count left, or LB_ERR
  void ClearList();
  int GetCount();
  int FindString(LPCSTR prefix, int searchAfter);
  int FindExactString(LPCSTR text, int searchAfter);
  int GetString(LPSTR buffer, int index);  // buffer holds GetStringLen(index) + 1 bytes
  std::string GetString(int index);
  int GetStringLen(int index);
  LPARAM GetItemData(int index);
  int SetItemData(int index, LPARAM data);

  // Single selection.
  int GetSelIndex();
  int SetSelIndex(int index);  // -1 clears
  int GetSelString(LPSTR buffer, int maxChars);
  int SetSelString(LPCSTR prefix, int searchAfter);

  // Multiple selection.
  int GetSelCount();
  int GetSelIndexes(int* indexes, int maxCount);
  int SetSelIndexes(const int* indexes, int count, BOOL select);  // count -1: all items

  void SetTabStops(int count, const int* dialogUnits);

  virtual UINT GetMsgID(TListBoxMsg which);

 protected:
  LRESULT Send(TListBoxMsg which, WPARAM wParam = 0, LPARAM lParam = 0);
};
