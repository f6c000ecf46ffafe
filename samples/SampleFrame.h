// The sample's main window: the scrolled view above, the key status pane below. Key messages
// reach the frame (it keeps the focus); it records them and passes scrolling keys on.
#pragma once

#include "platform/owl/TWindow.h"

class TKeyStatus;
class TSampleView;

class TSampleFrame : public TWindow {
 public:
  TSampleFrame();

  TSampleView* View() const { return view_; }
  TKeyStatus* Status() const { return status_; }

  NUVW_DECLARE_RESPONSE_TABLE(TSampleFrame);
  void WMSize(TMessage& msg) override;
  void WMKey(TMessage& msg);

 protected:
  LPCSTR GetClassName() override;
  void SetupWindow() override;

 private:
  void LayoutPanes();

  TSampleView* view_;
  TKeyStatus* status_;
};
