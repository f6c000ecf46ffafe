// IDD_DIRCOPY: the directory copy's target, with "with subdirectories" (18) and "newer files
// only" (19), both checked every time it opens.
#pragma once

#include "common/CommandIds.h"
#include "ops/TTargetDialog.h"

class TDirCopyDialog : public TTargetDialog {
 public:
  static constexpr int kTemplateId = IDD_DIRCOPY;
  static constexpr WORD kWithSubdirectories = 1;
  static constexpr WORD kNewerOnly = 2;

  // OK writes the method bits into `method`.
  TDirCopyDialog(TWindow* parent, WORD* method);

 protected:
  void SetupOptions() override;
  void StoreOptions() override;

 private:
  WORD* m_method;
};
