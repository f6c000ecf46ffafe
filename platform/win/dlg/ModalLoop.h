// The modal loop shared by dialog boxes and message boxes.
#pragma once

#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"

namespace win::dlg {

// Shows `dialog` with its owner disabled and dispatches until EndDialog; then enables the
// owner again, destroys the dialog and returns its result.
int RunModal(HWND dialog, HWND owner, const test::ModalInfo& info);

// Called by RunModal once the dialog is up: runs a matching test handler.
void NotifyModalShown(const test::ModalInfo& info);

}  // namespace win::dlg
