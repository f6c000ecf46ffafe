#include "files/TAttribFilterDialog.h"

#include "common/CommandIds.h"
#include "common/Settings.h"

namespace {

constexpr int kSubdirBox = 95;

struct AttributeBox {
  int id;
  int bit;
};
constexpr AttributeBox kBoxes[] = {{91, 0x20}, {92, 0x01}, {93, 0x02}, {94, 0x04}};

}  // namespace

TAttribFilterDialog::TAttribFilterDialog(TWindow* parent) : TDialog(parent, IDD_ATTRIBUTEFILTER) {}

void TAttribFilterDialog::SetupWindow() {
  TDialog::SetupWindow();
  const int filter = settings::Int("FileAttribute", 39);
  for (const AttributeBox& b : kBoxes)
    CheckDlgButton(HWindow, b.id, (filter & b.bit) ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(HWindow, kSubdirBox,
                 settings::Int("Subdir", 1) == 1 ? BST_CHECKED : BST_UNCHECKED);
}

void TAttribFilterDialog::Ok(TMessage& msg) {
  settings::WriteInt("Subdir", IsDlgButtonChecked(HWindow, kSubdirBox) == BST_CHECKED ? 1 : 0);
  int filter = 0;
  for (const AttributeBox& b : kBoxes)
    if (IsDlgButtonChecked(HWindow, b.id) == BST_CHECKED) filter |= b.bit;
  settings::WriteInt("FileAttribute", filter);
  TDialog::Ok(msg);
}
