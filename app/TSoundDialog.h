// TSoundDialog (IDD_SOUNDS, "サウンドの設定"): a wave file for each of the eleven sound
// events. It edits the slots of a memory block and writes all eleven keys on OK; Cancel
// writes nothing.
#pragma once

#include "platform/owl/TDialog.h"

class TSoundDialog : public TDialog {
 public:
  static constexpr int kSlotSize = 80;

  TSoundDialog(TWindow* parent, char* slots);

  void SetupWindow() override;
  void Ok(TMessage& msg) override;

 protected:
  void EventChanged(TMessage& msg);
  void Browse(TMessage& msg);
  void NoSound(TMessage& msg);
  void Test(TMessage& msg);

 private:
  char* Slot(int event) { return m_slots + event * kSlotSize; }
  int SelectedEvent();
  void ShowSlot(int event);

  char* m_slots;
  NUVW_DECLARE_RESPONSE_TABLE(TSoundDialog);
};
