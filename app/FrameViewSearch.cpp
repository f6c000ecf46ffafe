// The frame's side of the text viewer, the file search and the tree output: the guards of
// the message map, then the work of the subsystem on what the frame owns.
#include "app/TMainFrame.h"
#include "files/SearchFiles.h"
#include "files/TFileWindow.h"
#include "files/TViewerDialog.h"
#include "tree/TreeOutput.h"

void TMainFrame::CmViewText(TMessage&) {
  if (m_busy || !m_fileMode) return;
  ViewFile(this, *m_fileWindow);
}

void TMainFrame::CmFileSearch(TMessage&) {
  if (m_busy || m_fileMode) return;
  SearchFiles(this, Tree(), [this](WORD busy) { m_busy = busy; });
}

void TMainFrame::CmTreeOutput(TMessage&) {
  if (m_busy || m_fileMode) return;
  OutputTree(this, Tree(), CurrentDrive(), CurrentPath(), m_treeOutputFullPath);
}
