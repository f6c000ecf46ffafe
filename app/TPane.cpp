#include "app/TPane.h"

TPane::TPane(TWindow* frame, DWORD style) : TWindow(frame, "") {
  Attr.Style = style;
}

void TPane::SetupWindow() {
  TWindow::SetupWindow();
  m_frame = Parent ? Parent->HWindow : nullptr;
}
