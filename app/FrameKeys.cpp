// The frame's keyboard: assigned command keys first, then the built-in keys of the screen and
// tree form shown.
#include "app/TMainFrame.h"
#include "tree/TreeKeys.h"

void TMainFrame::WMKeyDown(TMessage& msg) {
  UINT vk = static_cast<UINT>(msg.WParam);
  if (!m_fileMode) TreeKeyDown(*this, vk);
  DefWndProc(msg);
}

void TMainFrame::WMKeyUp(TMessage& msg) {
  DefWndProc(msg);
}

void TMainFrame::WMChar(TMessage& msg) {
  DefWndProc(msg);
}
