// IDD_DISPLAYSETTINGS: which panes the tree screen shows ("File", "Drive", "Toolbar") and the tree
// form
// ("Treemode" 1 horizontal, 0 vertical). Preset from the settings; OK writes all four.
#pragma once

#include "platform/owl/TDialog.h"

class TDisplaySettingsDialog : public TDialog {
 public:
  explicit TDisplaySettingsDialog(TWindow* parent);

  void SetupWindow() override;
  void Ok(TMessage& msg) override;
};
