// The frame's side of the file search: the guards of the message map, then the search over the
// tree store with the frame's busy flag set while it runs, and a chosen result opened on the
// file screen.
#include "app/TMainFrame.h"
#include "common/FrameMessages.h"
#include "files/SearchFiles.h"
#include "files/TFileWindow.h"

void TMainFrame::CmFileSearch(TMessage&) {
  if (m_busy || m_fileMode) return;
  SearchFiles(
      this, Tree(), [this](WORD busy) { m_busy = busy; },
      [this](int record, const std::string& dosName) {
        // The tree screen goes to the directory first: the file screen lists its path.
        ShowEntry(record);
        SendMessage(HWindow, WM_DIRCHANGED, 0, 0);
        SendMessage(HWindow, WM_FILEMODE, 0, 0);
        if (m_fileMode && !dosName.empty()) m_fileWindow->CursorToName(dosName);
      });
}
