// A combo box; its list part answers TListBox's requests with CB_ messages.
#pragma once

#include <string>

#include "platform/owl/TListBox.h"

class TComboBox : public TListBox {
 public:
  TComboBox(TWindow* parent, int id, int x, int y, int w, int h, DWORD style, WORD textLen);
  TComboBox(TWindow* parent, int resourceId, WORD textLen);
  LPCSTR BaseClassName() override { return "COMBOBOX"; }
  void SetupWindow() override;

  WORD TextLen = 0;

  void ShowList() { SendMessage(HWindow, CB_SHOWDROPDOWN, TRUE, 0); }
  void HideList() { SendMessage(HWindow, CB_SHOWDROPDOWN, FALSE, 0); }
  int GetText(LPSTR buffer, int size);
  std::string GetText();
  void SetText(LPCSTR text);
  int GetTextLen();
  void Clear() { SetText(""); }

  UINT GetMsgID(TListBoxMsg which) override;
};
