#include "ops/TFileCopyDialog.h"

namespace {

constexpr int kCopyButton = 48;
constexpr int kMoveButton = 49;
constexpr int kCopyRenamedButton = 50;

}  // namespace

TFileCopyDialog::TFileCopyDialog(TWindow* parent, WORD* method)
    : TTargetDialog(parent, kTemplateId), m_method(method) {}

void TFileCopyDialog::SetupOptions() {
  CheckRadioButton(HWindow, kCopyButton, kCopyRenamedButton,
                   *m_method == kMove ? kMoveButton : kCopyButton);
}

void TFileCopyDialog::StoreOptions() {
  if (IsDlgButtonChecked(HWindow, kCopyButton) == BST_CHECKED) *m_method = kCopy;
  if (IsDlgButtonChecked(HWindow, kMoveButton) == BST_CHECKED) *m_method = kMove;
  if (IsDlgButtonChecked(HWindow, kCopyRenamedButton) == BST_CHECKED) *m_method = kCopyRenamed;
}
