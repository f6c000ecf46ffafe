#include "files/TOptionsDialog.h"

#include "common/CommandIds.h"
#include "common/FrameServices.h"
#include "common/Settings.h"

namespace {

struct OptionBox {
  int id;
  const char* key;
  bool defaultOn;
};
// In the order OK writes them.
constexpr OptionBox kBoxes[] = {
    {89, "DriveSelect", false},  // the drive dialog at start
    {203, "FileStart", false},   // start on the file screen
    {214, "DropKakunin", true},  // ask for each dropped item
    {216, "DropMove", false},    // a drop moves
    {225, "Uwagaki", true},      // the question before a copy replaces a file
    {226, "Gomibako", true},     // deletes to the desktop's trash
};

}  // namespace

TOptionsDialog::TOptionsDialog(TWindow* parent) : TDialog(parent, IDD_OPTIONS) {}

void TOptionsDialog::SetupWindow() {
  TDialog::SetupWindow();
  for (const OptionBox& b : kBoxes)
    CheckDlgButton(HWindow, b.id, settings::Flag(b.key, b.defaultOn) ? BST_CHECKED : BST_UNCHECKED);
}

void TOptionsDialog::Ok(TMessage& msg) {
  for (const OptionBox& b : kBoxes)
    settings::WriteFlag(b.key, IsDlgButtonChecked(HWindow, b.id) == BST_CHECKED);
  TDialog::Ok(msg);
}

void EditOptions(FrameServices& frame) {
  if (frame.FileMode() || frame.Busy()) return;
  TOptionsDialog(frame.FrameObject()).Execute();
}
