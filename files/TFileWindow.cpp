#include "files/TFileWindow.h"

TFileWindow::TFileWindow(TWindow* frame) : TPane(frame, WS_CHILD | WS_BORDER | WS_VSCROLL) {}

void TFileWindow::GetWindowClass(WNDCLASS& wc) {
  TPane::GetWindowClass(wc);
  wc.style |= CS_DBLCLKS;
}
