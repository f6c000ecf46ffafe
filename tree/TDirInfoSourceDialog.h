// IDD_DIRINFOSOURCE: whether trees are read from and kept in cache files ("FileGetInfo").
#pragma once

#include "platform/owl/TDialog.h"

class TDirInfoSourceDialog : public TDialog {
 public:
  explicit TDirInfoSourceDialog(TWindow* parent);

  void SetupWindow() override;
  void Ok(TMessage& msg) override;
};
