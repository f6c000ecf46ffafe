#include "tree/TVertTreeView.h"

TVertTreeView::TVertTreeView(TWindow* frame)
    : TPane(frame, WS_CHILD | WS_BORDER | WS_VSCROLL | WS_HSCROLL) {}

void TVertTreeView::GetWindowClass(WNDCLASS& wc) {
  TPane::GetWindowClass(wc);
  wc.style |= CS_DBLCLKS;
}
