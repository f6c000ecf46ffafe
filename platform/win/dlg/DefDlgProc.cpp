// The dialog class's window procedure: the dialog procedure first, then the defaults.
#include "platform/win/controls/WinControls.h"
#include "platform/win/dlg/DialogData.h"
#include "platform/win/dlg/PlatformResources.h"
#include "platform/win/dlg/WinDlg.h"
#include "platform/win/menu/WinMenu.h"

using win::dlg::DialogData;
using win::dlg::FindDialogData;

namespace {

bool IsDialogChild(HWND dialog, HWND hwnd) {
  return hwnd && IsChild(dialog, hwnd);
}

// Remembers the focus inside the dialog, so it comes back when the dialog is activated.
void SaveFocus(HWND dialog, DialogData& data) {
  HWND focus = GetFocus();
  if (IsDialogChild(dialog, focus)) data.lastFocus = focus;
}

LRESULT DefaultDialogMessage(HWND dialog, DialogData* data, UINT msg, WPARAM wParam,
                             LPARAM lParam) {
  switch (msg) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_CLOSE:
      // Closing a dialog is its Cancel button, whether it is shown or not.
      PostMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                  reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
      return 0;
    case WM_ACTIVATE:
      if (data) {
        if (LOWORD(wParam) == WA_INACTIVE)
          SaveFocus(dialog, *data);
        else if (data->lastFocus && IsWindow(data->lastFocus))
          SetFocus(data->lastFocus);
      }
      return 0;
    case WM_SETFOCUS:
      if (data && data->lastFocus && IsWindow(data->lastFocus)) SetFocus(data->lastFocus);
      return 0;
    case WM_KILLFOCUS:
      return 0;
    case DM_GETDEFID:
      return data ? MAKELONG(static_cast<WORD>(data->defId), DC_HASDEFID) : 0;
    case DM_SETDEFID:
      if (data) data->defId = static_cast<int>(wParam);
      return TRUE;
    case WM_GETFONT:
      return data ? reinterpret_cast<LRESULT>(data->font) : 0;
    case WM_NCDESTROY:
      win::dlg::FreeDialogData(dialog);
      return DefWindowProc(dialog, msg, wParam, lParam);
    default:
      return DefWindowProc(dialog, msg, wParam, lParam);
  }
}

LRESULT DialogClassProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefDlgProc(dialog, msg, wParam, lParam);
}

}  // namespace

LRESULT DefDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  DialogData* data = FindDialogData(dialog);
  if (data && data->proc) {
    data->msgResult = 0;
    BOOL handled = data->proc(dialog, msg, wParam, lParam);
    // Its answer to WM_INITDIALOG says whether the dialog manager sets the focus.
    if (msg == WM_INITDIALOG) return handled;
    // The procedure may have destroyed the dialog.
    data = FindDialogData(dialog);
    if (handled) {
      switch (msg) {
        case WM_INITDIALOG:
        case WM_CTLCOLOR:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORSCROLLBAR:
          return handled;
        default:
          return data ? data->msgResult : 0;
      }
    }
  }
  if (!IsWindow(dialog)) return 0;
  return DefaultDialogMessage(dialog, data, msg, wParam, lParam);
}

namespace win {

void RegisterDialogClasses() {
  WNDCLASS wc{};
  if (!GetClassInfo(nullptr, kDialogClassName, &wc)) {
    wc = WNDCLASS{};
    wc.style = CS_SAVEBITS | CS_DBLCLKS;
    wc.lpfnWndProc = DialogClassProc;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // Dialogs of this era are white, like windows.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_WINDOW + 1));
    wc.lpszClassName = kDialogClassName;
    RegisterClass(&wc);
  }
  dlg::RegisterPlatformResources();
  InstallMenuBar();
}

}  // namespace win
