#include "tree/TDriveSelectDialog.h"

#include "common/CommandIds.h"
#include "tree/CheckDrive.h"

namespace {

constexpr int kDriveList = 25;

}  // namespace

TDriveSelectDialog::TDriveSelectDialog(TWindow* parent, int* drive)
    : TDialog(parent, IDD_DRIVESELECT), m_drive(drive) {}

void TDriveSelectDialog::SetupWindow() {
  TDialog::SetupWindow();
  m_table.Fill();
  SendDlgItemMessage(HWindow, kDriveList, CB_LIMITTEXT, 1, 0);
  for (int d = 0; d < 26; ++d) {
    if (m_table.KindOf(d) < 0) continue;
    char letter[2] = {static_cast<char>('A' + d), 0};
    SendDlgItemMessage(HWindow, kDriveList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(letter));
  }
  char preselected[2] = {static_cast<char>('A' + *m_drive), 0};
  SendDlgItemMessage(HWindow, kDriveList, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                     reinterpret_cast<LPARAM>(preselected));
}

void TDriveSelectDialog::Ok(TMessage& msg) {
  char text[2] = {0, 0};
  GetDlgItemText(HWindow, kDriveList, text, sizeof text);
  *m_drive = DriveFromLetter(text[0]);
  TDialog::Ok(msg);
}
