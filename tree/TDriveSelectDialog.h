// IDD_DRIVESELECT: the drive chooser. It fills its own drive table when it opens and lists the
// letters of the drives present; OK writes the chosen drive (or -1) into the caller's variable.
#pragma once

#include "common/DriveTable.h"
#include "platform/owl/TDialog.h"

class TDriveSelectDialog : public TDialog {
 public:
  // `drive` preselects its drive.
  TDriveSelectDialog(TWindow* parent, int* drive);

  void SetupWindow() override;
  void Ok(TMessage& msg) override;

 private:
  DriveTable m_table;
  int* m_drive;
};
