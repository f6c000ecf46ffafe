// IDD_SEARCHLEVEL: the search level, typed or set with the scroll bar beside it, whose upper arrow
// raises the level (its position is 33 - level). OK writes the edit's number (0 when it is
// none) into the caller's variable.
#pragma once

#include "platform/owl/TDialog.h"

class TScrollBar;

class TSearchLevelDialog : public TDialog {
 public:
  TSearchLevelDialog(TWindow* parent, int* level);

  void SetupWindow() override;
  void Ok(TMessage& msg) override;

 protected:
  void WMVScroll(TMessage& msg) override;

 private:
  int* m_level;
  TScrollBar* m_bar;
};
