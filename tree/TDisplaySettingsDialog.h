// IDD_DISPLAYSETTINGS: which panes the tree screen shows ("File", "Drive", "Toolbar"), the tree
// form ("Treemode" 1 horizontal, 0 vertical) and the long-name view ("LongName"). Preset from
// the settings; OK writes all five.
#pragma once

#include "platform/owl/TDialog.h"

class TDisplaySettingsDialog : public TDialog {
 public:
  explicit TDisplaySettingsDialog(TWindow* parent);

  void SetupWindow() override;
  void Ok(TMessage& msg) override;
};
