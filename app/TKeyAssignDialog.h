// TKeyAssignDialog (IDD_KEYASSIGN, "キー割当の変更"): edits the shown screen's binding
// table in place; OK refuses two commands on one key and writes the table, Cancel restores
// both slots as they were.
#pragma once

#include "app/KeyBindings.h"
#include "platform/owl/TDialog.h"

class TKeyAssignDialog : public TDialog {
 public:
  TKeyAssignDialog(TWindow* parent, int screen);

  void SetupWindow() override;
  void Ok(TMessage& msg) override;
  void Cancel(TMessage& msg) override;

 protected:
  void CommandChanged(TMessage& msg);
  void KeyChanged(TMessage& msg);
  void ShiftClicked(TMessage& msg);
  void CtrlClicked(TMessage& msg);

 private:
  int SelectedCommand();
  void ToggleBit(int box, KeyBinding bit);

  int m_screen;
  keys::BindingSlots m_saved{};
  NUVW_DECLARE_RESPONSE_TABLE(TKeyAssignDialog);
};
