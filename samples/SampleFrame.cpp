#include "samples/SampleFrame.h"

#include "samples/KeyStatus.h"
#include "samples/SampleTexts.h"
#include "samples/SampleView.h"

TSampleFrame::TSampleFrame()
    : TWindow(nullptr, sample::FrameTitle().c_str()),
      view_(new TSampleView(this)),
      status_(new TKeyStatus(this)) {
  Attr.X = 0;
  Attr.Y = 0;
  Attr.W = 640;
  Attr.H = 480;
}

NUVW_RESPONSE_TABLE(TSampleFrame, TWindow)
ON_MESSAGE(WM_SIZE, WMSize);
ON_MESSAGE(WM_KEYDOWN, WMKey);
ON_MESSAGE(WM_SYSKEYDOWN, WMKey);
ON_MESSAGE(WM_CHAR, WMKey);
NUVW_END_RESPONSE_TABLE;

LPCSTR TSampleFrame::GetClassName() {
  return "NuvwSampleFrame";
}

void TSampleFrame::SetupWindow() {
  TWindow::SetupWindow();
  LayoutPanes();
}

void TSampleFrame::LayoutPanes() {
  if (view_->HWindow == nullptr || status_->HWindow == nullptr) return;
  RECT rc{};
  GetClientRect(HWindow, &rc);
  int statusTop = rc.bottom - TKeyStatus::kHeight;
  view_->MoveWindow(0, 0, rc.right, statusTop);
  status_->MoveWindow(0, statusTop, rc.right, TKeyStatus::kHeight);
}

void TSampleFrame::WMSize(TMessage& msg) {
  TWindow::WMSize(msg);
  if (msg.WParam != SIZE_MINIMIZED) LayoutPanes();
}

void TSampleFrame::WMKey(TMessage& msg) {
  status_->Record(msg.Message, msg.WParam);
  if (msg.Message == WM_KEYDOWN && view_->HWindow != nullptr) {
    SendMessage(view_->HWindow, WM_KEYDOWN, msg.WParam, msg.LParam);
  }
  DefWndProc(msg);
}
