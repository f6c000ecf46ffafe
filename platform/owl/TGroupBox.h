// A group box: the frame and label of a group of check boxes or radio buttons, which tell
// it when one of them is clicked (SelectionChanged).
#pragma once

#include "platform/owl/TControl.h"

class TGroupBox : public TControl {
 public:
  TGroupBox(TWindow* parent, int id, LPCSTR text, int x, int y, int w, int h);
  TGroupBox(TWindow* parent, int resourceId);
  LPCSTR BaseClassName() override { return "BUTTON"; }

  // When set, a change in the group reaches the parent as a notification of the group box's
  // id with code BN_CLICKED.
  BOOL NotifyParent = TRUE;
  virtual void SelectionChanged(int controlId);
};
