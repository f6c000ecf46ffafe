// The frame's hand-offs for the file operations: each decides by the screen and the busy
// flag, then leaves the work to ops/.
#include "app/TMainFrame.h"
#include "files/TFileWindow.h"
#include "ops/ChangeAttributes.h"
#include "ops/DeleteFiles.h"
#include "ops/DeleteTree.h"
#include "ops/MakeDirectory.h"
#include "ops/RenameEntry.h"

namespace {

TreeOpsTarget TreeOpsTargetOf(TMainFrame& frame) {
  return TreeOpsTarget{frame, frame.Tree(), frame.HorzTree(), frame.VertTree()};
}

}  // namespace

void TMainFrame::CmDelete(TMessage&) {
  if (m_busy) return;
  if (m_fileMode)
    DeleteMarkedFiles(*this, m_fileWindow);
  else
    DeleteDirectory(TreeOpsTargetOf(*this));
}

void TMainFrame::CmRename(TMessage&) {
  if (m_busy) return;
  if (m_fileMode)
    RenameFile(*this, m_fileWindow);
  else
    RenameDirectory(TreeOpsTargetOf(*this));
}

// On the file screen the command is the marking command, FileController's.
void TMainFrame::CmMakeDirectory(TMessage&) {
  if (m_fileMode || m_busy) return;
  MakeDirectory(TreeOpsTargetOf(*this));
}

void TMainFrame::CmAttributes(TMessage&) {
  if (m_busy || !m_fileMode) return;
  ChangeAttributes(*this, m_fileWindow);
}
