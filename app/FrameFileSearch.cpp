// The frame's side of the file search: the guards of the message map, then the search over the
// tree store with the frame's busy flag set while it runs.
#include "app/TMainFrame.h"
#include "files/SearchFiles.h"

void TMainFrame::CmFileSearch(TMessage&) {
  if (m_busy || m_fileMode) return;
  SearchFiles(this, Tree(), [this](WORD busy) { m_busy = busy; });
}
