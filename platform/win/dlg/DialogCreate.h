// Making a dialog window and its controls from a template.
#pragma once

#include "platform/win/dlg/WinDlg.h"
#include "platform/win/resource/ResourceTypes.h"

namespace win::dlg {

// Creates the dialog (hidden unless the template says WS_VISIBLE), its controls, sends
// WM_INITDIALOG and sets the focus. Null when a control's class does not exist.
HWND CreateDialogFromTemplate(const res::DialogTemplate& tmpl, HWND owner, DLGPROC proc,
                              LPARAM initParam);

// The top-level window that owns dialogs made for `hwnd`.
HWND TopLevelOf(HWND hwnd);

}  // namespace win::dlg
