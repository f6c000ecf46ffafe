// IDD_OPTIONS: the start-up options ("DriveSelect", "FileStart"), the drop options
// ("DropKakunin", "DropMove"), the question before replacing ("Uwagaki") and deletes to the
// trash ("Gomibako"). Nothing is kept in memory: their users read them when they act.
#pragma once

#include "platform/owl/TDialog.h"

class FrameServices;

class TOptionsDialog : public TDialog {
 public:
  explicit TOptionsDialog(TWindow* parent);

  void SetupWindow() override;
  void Ok(TMessage& msg) override;
};

// CM_OPTIONS: the dialog, on the tree screen and when the frame is not busy.
void EditOptions(FrameServices& frame);
