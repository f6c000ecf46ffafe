#include "ops/TDirCopyDialog.h"

namespace {

constexpr int kSubdirectoriesBox = 18;
constexpr int kNewerOnlyBox = 19;

}  // namespace

TDirCopyDialog::TDirCopyDialog(TWindow* parent, WORD* method)
    : TTargetDialog(parent, kTemplateId), m_method(method) {}

void TDirCopyDialog::SetupOptions() {
  CheckDlgButton(HWindow, kSubdirectoriesBox, BST_CHECKED);
  CheckDlgButton(HWindow, kNewerOnlyBox, BST_CHECKED);
}

void TDirCopyDialog::StoreOptions() {
  WORD method = 0;
  if (IsDlgButtonChecked(HWindow, kNewerOnlyBox) == BST_CHECKED) method += kNewerOnly;
  if (IsDlgButtonChecked(HWindow, kSubdirectoriesBox) == BST_CHECKED) method += kWithSubdirectories;
  *m_method = method;
}
