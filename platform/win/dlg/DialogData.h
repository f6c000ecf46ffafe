// What the dialog manager keeps for each dialog window.
#pragma once

#include <string>

#include "platform/win/dlg/WinDlg.h"

namespace win::dlg {

struct DialogData {
  DLGPROC proc = nullptr;
  HFONT font = nullptr;  // the template's font; null: the system font
  bool ownsFont = false;
  SIZE baseUnits{8, 16};  // the font's average width and height
  bool ended = false;
  int result = 0;
  LPARAM msgResult = 0;  // DWL_MSGRESULT
  LPARAM user = 0;       // DWL_USER
  int defId = IDOK;
  HWND lastFocus = nullptr;
  WORD templateId = 0;
  std::string templateName;
};

DialogData* FindDialogData(HWND dialog);
void AttachDialogData(HWND dialog, DialogData* data);  // the window owns it from now on
void FreeDialogData(HWND dialog);

// The state a platform dialog was given as WM_INITDIALOG's lParam, kept with its data until
// the window goes.
template <typename T>
T* DialogState(HWND dialog, UINT msg, LPARAM lParam) {
  DialogData* data = FindDialogData(dialog);
  if (data == nullptr) return nullptr;
  if (msg == WM_INITDIALOG) data->user = lParam;
  return reinterpret_cast<T*>(data->user);
}

}  // namespace win::dlg
