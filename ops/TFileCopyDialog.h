// IDD_FILECOPY: the file copy's target, with the method: copy (48), move (49) or copy under a
// new name (50).
#pragma once

#include "common/CommandIds.h"
#include "ops/TTargetDialog.h"

class TFileCopyDialog : public TTargetDialog {
 public:
  static constexpr int kTemplateId = IDD_FILECOPY;
  static constexpr WORD kCopy = 1;
  static constexpr WORD kMove = 2;
  static constexpr WORD kCopyRenamed = 3;

  // `method` holds the command's method at opening (move checks 49, anything else 48); OK
  // writes the checked one.
  TFileCopyDialog(TWindow* parent, WORD* method);

 protected:
  void SetupOptions() override;
  void StoreOptions() override;

 private:
  WORD* m_method;
};
