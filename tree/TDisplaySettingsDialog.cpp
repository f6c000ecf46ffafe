#include "tree/TDisplaySettingsDialog.h"

#include "common/CommandIds.h"
#include "common/LongNameView.h"
#include "common/Settings.h"

namespace {

constexpr int kHorizontal = 79;
constexpr int kVertical = 80;
constexpr int kLongNameBox = 82;

struct PaneBox {
  int id;
  const char* key;
};
constexpr PaneBox kBoxes[] = {{14, "File"}, {15, "Drive"}, {52, "Toolbar"}};

}  // namespace

TDisplaySettingsDialog::TDisplaySettingsDialog(TWindow* parent)
    : TDialog(parent, IDD_DISPLAYSETTINGS) {}

void TDisplaySettingsDialog::SetupWindow() {
  TDialog::SetupWindow();
  for (const PaneBox& b : kBoxes)
    CheckDlgButton(HWindow, b.id, settings::Flag(b.key, true) ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(HWindow, kLongNameBox, LongNameView() ? BST_CHECKED : BST_UNCHECKED);
  CheckRadioButton(HWindow, kHorizontal, kVertical,
                   settings::Flag("Treemode", true) ? kHorizontal : kVertical);
}

void TDisplaySettingsDialog::Ok(TMessage& msg) {
  for (const PaneBox& b : kBoxes)
    settings::WriteFlag(b.key, IsDlgButtonChecked(HWindow, b.id) == BST_CHECKED);
  settings::WriteFlag(kLongNameKey, IsDlgButtonChecked(HWindow, kLongNameBox) == BST_CHECKED);
  settings::WriteFlag("Treemode", IsDlgButtonChecked(HWindow, kHorizontal) == BST_CHECKED);
  TDialog::Ok(msg);
}
