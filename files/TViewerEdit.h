// The viewer's text: a multi-line edit that takes no typing. The caret moves, text can be
// selected and copied, but no key changes the text.
#pragma once

#include "platform/owl/TEdit.h"

class TViewerEdit : public TEdit {
 public:
  TViewerEdit(TWindow* parent, int resourceId);
  void SetupWindow() override;

 protected:
  void WMChar(TMessage& msg);

  NUVW_DECLARE_RESPONSE_TABLE(TViewerEdit);
};
