// Dialog 24: the drive chooser. It fills its own drive table when it opens and lists the
// letters of the drives present; OK writes the chosen drive (or -1) into the caller's variable.
#pragma once

#include "platform/owl/TDialog.h"
#include "tree/DriveKinds.h"

class TDriveSelectDialog : public TDialog {
 public:
  // `drive` preselects its drive; `table` is the dialog's own, filled at setup.
  TDriveSelectDialog(TWindow* parent, DriveKinds& table, int* drive);

  void SetupWindow() override;
  void Ok(TMessage& msg) override;

 private:
  DriveKinds& m_table;
  int* m_drive;
};
