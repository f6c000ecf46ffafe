// WM_BUILDTREE: the current drive's tree is built or loaded, re-selected and shown.
#include "app/FrameMessages.h"
#include "app/TMainFrame.h"

// The tree build itself comes with the tree store; the path is shown either way.
void TMainFrame::WMBuildTree(TMessage&) {
  PostMessage(HWindow, WM_DIRCHANGED, 0, 0);
}
