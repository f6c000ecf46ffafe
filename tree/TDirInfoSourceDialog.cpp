#include "tree/TDirInfoSourceDialog.h"

#include "common/CommandIds.h"
#include "common/Settings.h"

namespace {

constexpr int kFromFile = 97;

}  // namespace

TDirInfoSourceDialog::TDirInfoSourceDialog(TWindow* parent) : TDialog(parent, IDD_DIRINFOSOURCE) {}

void TDirInfoSourceDialog::SetupWindow() {
  TDialog::SetupWindow();
  CheckDlgButton(HWindow, kFromFile,
                 settings::Int("FileGetInfo", 0) == 1 ? BST_CHECKED : BST_UNCHECKED);
}

void TDirInfoSourceDialog::Ok(TMessage& msg) {
  settings::WriteFlag("FileGetInfo", IsDlgButtonChecked(HWindow, kFromFile) == BST_CHECKED);
  TDialog::Ok(msg);
}
