// Entering and leaving the file screen, and the file screen's commands kept by the frame.
#include "app/TMainFrame.h"

void TMainFrame::WMFileMode(TMessage&) {}      // entering the file screen
void TMainFrame::CmReturnToTree(TMessage&) {}  // back to the tree screen
void TMainFrame::CmSort(TMessage&) {}
void TMainFrame::CmAttributeFilter(TMessage&) {}
void TMainFrame::CmKeyAssign(TMessage&) {}
