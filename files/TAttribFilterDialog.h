// IDD_ATTRIBUTEFILTER: which files the listing shows by their attributes, and whether
// subdirectories are listed. Preset from "FileAttribute" and "Subdir"; OK writes both.
#pragma once

#include "platform/owl/TDialog.h"

class TAttribFilterDialog : public TDialog {
 public:
  explicit TAttribFilterDialog(TWindow* parent);

  void SetupWindow() override;
  void Ok(TMessage& msg) override;
};
