#include "common/TPane.h"

#include "common/FrameServices.h"

TPane::TPane(TWindow* frame, DWORD style) : TWindow(frame, "") {
  Attr.Style = style;
  m_services = dynamic_cast<FrameServices*>(frame);
}

void TPane::SetupWindow() {
  TWindow::SetupWindow();
  m_frame = Parent ? Parent->HWindow : nullptr;
}
