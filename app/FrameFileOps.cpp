// The frame's hand-offs for the file operations and the marking commands: each decides by
// the screen and the busy flag, then leaves the work to ops/ and files/.
#include "app/TMainFrame.h"
#include "files/MarkFiles.h"
#include "files/TFileWindow.h"
#include "ops/ChangeAttributes.h"
#include "ops/DeleteFiles.h"
#include "ops/DeleteTree.h"
#include "ops/MakeDirectory.h"
#include "ops/RenameEntry.h"

namespace {

TreeScreen TreeScreenOf(TMainFrame& frame) {
  return TreeScreen{frame, frame.Tree(), frame.HorzTree(), frame.VertTree()};
}

}  // namespace

void TMainFrame::CmDelete(TMessage&) {
  if (m_busy) return;
  if (m_fileMode)
    DeleteMarkedFiles(*this, m_fileWindow);
  else
    DeleteDirectory(TreeScreenOf(*this));
}

void TMainFrame::CmRename(TMessage&) {
  if (m_busy) return;
  if (m_fileMode)
    RenameFile(*this, m_fileWindow);
  else
    RenameDirectory(TreeScreenOf(*this));
}

void TMainFrame::CmMakeDirectory(TMessage& msg) {
  if (m_fileMode) {  // the file screen's marking command
    CmMark(msg);
    return;
  }
  if (m_busy) return;
  MakeDirectory(TreeScreenOf(*this));
}

void TMainFrame::CmAttributes(TMessage&) {
  if (m_busy || !m_fileMode) return;
  ChangeAttributes(*this, m_fileWindow);
}

void TMainFrame::CmMark(TMessage&) {
  MarkByPattern(*this, m_fileWindow);
}

void TMainFrame::CmMarkAll(TMessage&) {
  MarkAll(*this);
}

void TMainFrame::CmDisplayMask(TMessage&) {
  SetDisplayMask(*this, m_fileWindow);
}
