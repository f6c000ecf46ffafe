#include "platform/win/dlg/ModalLoop.h"

#include "platform/win/dlg/DialogCreate.h"
#include "platform/win/dlg/DialogData.h"

namespace win::dlg {

int RunModal(HWND dialog, HWND owner, const test::ModalInfo& info) {
  owner = TopLevelOf(owner);
  bool disabledOwner = false;
  if (owner && IsWindowEnabled(owner)) {
    EnableWindow(owner, FALSE);
    disabledOwner = true;
  }
  ShowWindow(dialog, SW_SHOW);
  UpdateWindow(dialog);
  NotifyModalShown(info);
  MSG msg;
  while (true) {
    DialogData* data = FindDialogData(dialog);
    if (data == nullptr || data->ended) break;
    if (!GetMessage(&msg, nullptr, 0, 0)) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (!IsDialogMessage(dialog, &msg)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
  }
  DialogData* data = FindDialogData(dialog);
  int result = data ? data->result : IDCANCEL;
  // The owner comes back before the dialog goes, so activation returns to it.
  if (disabledOwner && IsWindow(owner)) EnableWindow(owner, TRUE);
  if (IsWindow(dialog)) DestroyWindow(dialog);
  if (owner && IsWindow(owner)) SetActiveWindow(owner);
  return result;
}

}  // namespace win::dlg

int DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc,
                   LPARAM initParam) {
  HWND dialog = CreateDialogParam(instance, templateName, owner, proc, initParam);
  if (dialog == nullptr) return -1;
  win::dlg::DialogData* data = win::dlg::FindDialogData(dialog);
  win::test::ModalInfo info;
  info.dialog = dialog;
  info.templateId = data ? data->templateId : 0;
  char caption[256];
  GetWindowText(dialog, caption, sizeof caption);
  info.caption = caption;
  return win::dlg::RunModal(dialog, owner, info);
}

int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc) {
  return DialogBoxParam(instance, templateName, owner, proc, 0);
}

BOOL EndDialog(HWND dialog, int result) {
  win::dlg::DialogData* data = win::dlg::FindDialogData(dialog);
  if (data == nullptr) return FALSE;
  data->ended = true;
  data->result = result;
  // Hidden at once; the modal loop destroys it when it sees the end.
  ShowWindow(dialog, SW_HIDE);
  return TRUE;
}
