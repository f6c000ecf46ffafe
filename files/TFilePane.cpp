#include "files/TFilePane.h"

TFilePane::TFilePane(TWindow* frame) : TPane(frame, WS_CHILD | WS_BORDER | WS_VSCROLL) {}

void TFilePane::GetWindowClass(WNDCLASS& wc) {
  TPane::GetWindowClass(wc);
  wc.style |= CS_DBLCLKS | CS_NOCLOSE;
}
