// A check box (an auto check box when made by the object), optionally in a group box.
#pragma once

#include "platform/owl/TButton.h"
#include "platform/owl/TGroupBox.h"

class TCheckBox : public TButton {
 public:
  TCheckBox(TWindow* parent, int id, LPCSTR title, int x, int y, int w, int h, TGroupBox* group);
  TCheckBox(TWindow* parent, int resourceId, TGroupBox* group);

  TGroupBox* Group = nullptr;

  void Check() { SetCheck(BST_CHECKED); }
  void Uncheck() { SetCheck(BST_UNCHECKED); }
  void Toggle();
  WORD GetCheck();
  void SetCheck(WORD state);

  // A click on the box (the parent's BN_CLICKED handler may call it): tells the group box.
  virtual void BNClicked(TMessage& msg);
};
