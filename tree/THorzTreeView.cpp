#include "tree/THorzTreeView.h"

THorzTreeView::THorzTreeView(TWindow* frame)
    : TPane(frame, WS_CHILD | WS_BORDER | WS_VSCROLL | WS_HSCROLL) {}

void THorzTreeView::GetWindowClass(WNDCLASS& wc) {
  TPane::GetWindowClass(wc);
  wc.style |= CS_DBLCLKS;
}
