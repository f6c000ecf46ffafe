// The frame's side of the archive commands: the file screen's archive dialog and the new
// archive, each handed the file list, the tree store and the drive check.
#include "app/TMainFrame.h"
#include "archive/ArchiveCommands.h"

void TMainFrame::CmArchive(TMessage&) {
  OpenArchive({this, this, m_fileWindow, &Tree(), m_busy != 0, m_fileMode != 0});
}

void TMainFrame::CmNewArchive(TMessage&) {
  NewArchive({this, this, m_fileWindow, &Tree(), m_busy != 0, m_fileMode != 0});
}
