#include "modules/netdrv/NetDriver.h"

#include <string>

#include "modules/netdrv/NetConnect.h"
#include "platform/dos/Drives.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/controls/WinControls.h"
#include "platform/win/dlg/WinDlg.h"
#include "platform/win/resource/ResourceRegistry.h"
#include "platform/win/shell/Module.h"
#include "platform/win/user/WinUser.h"

namespace netdrv {
namespace {

constexpr int kDriveList = 101;
constexpr int kLocationEdit = 102;

// The driver's own dialog; it lives with the platform's templates.
constexpr const char kTemplate[] = R"(
DIALOG 32600 20 20 272 92
  STYLE WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME
  CAPTION "ネットワークドライブへの接続"
  CONTROL STATIC -1 "ドライブ(<1E>D<1F>ﾄﾞ):" 8 8 60 10 SS_LEFT
  CONTROL COMBOBOX 101 "" 70 6 40 120 CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP
  CONTROL STATIC -1 "接続先(<1E>P<1F>ｾ):" 8 26 60 10 SS_LEFT
  CONTROL EDIT 102 "" 70 24 194 12 WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL
  CONTROL STATIC -1 "例: /mnt/share  smb://server/share  sftp://host/dir  host:/dir" 8 42 260 10 SS_LEFT
  CONTROL STATIC -1 "パスワードは扱いません。鍵やキーリングをお使いください。" 8 54 260 10 SS_LEFT
  CONTROL BUTTON 1 "OK" 78 70 50 14 BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP
  CONTROL BUTTON 2 "ｷｬﾝｾﾙ" 144 70 50 14 WS_TABSTOP
END
)";

// Letters D..Z that no drive uses yet.
void FillFreeDrives(HWND dialog) {
  for (int d = 3; d < 26; ++d) {
    if (dos::GetDriveInfo(d)) continue;
    char name[3] = {static_cast<char>('A' + d), ':', 0};
    SendDlgItemMessage(dialog, kDriveList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
  }
  SendDlgItemMessage(dialog, kDriveList, CB_SETCURSEL, 0, 0);
}

void ConnectChosen(HWND dialog) {
  char drive[4] = {};
  LRESULT sel = SendDlgItemMessage(dialog, kDriveList, CB_GETCURSEL, 0, 0);
  if (sel < 0) return;
  SendDlgItemMessage(dialog, kDriveList, CB_GETLBTEXT, static_cast<WPARAM>(sel),
                     reinterpret_cast<LPARAM>(drive));
  char location[256] = {};
  GetDlgItemText(dialog, kLocationEdit, location, sizeof location);
  // The dialog takes no input while the connection is made; messages go on meanwhile.
  EnableWindow(dialog, FALSE);
  ConnectResult r = Connect(drive[0] - 'A', win::ToUtf8(location));
  EnableWindow(dialog, TRUE);
  if (!r.ok) {
    MessageBox(dialog, win::ToCp932(r.message).c_str(), win::ToCp932("エラー").c_str(),
               MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  EndDialog(dialog, IDOK);
}

BOOL ConnectDialogProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
  switch (msg) {
    case WM_INITDIALOG:
      FillFreeDrives(dialog);
      SendDlgItemMessage(dialog, kLocationEdit, EM_LIMITTEXT, 200, 0);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        ConnectChosen(dialog);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

WORD WNetConnectDialog(HWND owner, WORD type) {
  if (type != 1) return WN_NOT_SUPPORTED;
  int r = DialogBox(nullptr, MAKEINTRESOURCE(kConnectDialogTemplate), owner, ConnectDialogProc);
  return r == IDOK ? WN_SUCCESS : WN_CANCELLED;
}

void RegisterModule() {
  static bool templateAdded = false;
  if (!templateAdded)
    templateAdded = win::res::AddResources(kTemplate, "netdrv", win::res::Layer::Platform).empty();
  win::RegisterModule(kModuleName,
                      {{0, "WNetConnectDialog", reinterpret_cast<FARPROC>(&WNetConnectDialog)}});
}

}  // namespace netdrv
