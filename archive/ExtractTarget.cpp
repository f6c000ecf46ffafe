#include "archive/ExtractTarget.h"

#include "common/CommandIds.h"
#include "ops/TTargetDialog.h"

// The copy target dialog's list and path, without its make-directory button.
int ChooseExtractDirectory(TWindow* parent, DriveTree* tree, int initialRow, std::string* path) {
  TTargetDialog dialog(parent, IDD_EXTRACTTARGET);
  dialog.ShowTree(tree, initialRow, path, nullptr);
  dialog.Execute();
  return dialog.ResultIndex();
}
