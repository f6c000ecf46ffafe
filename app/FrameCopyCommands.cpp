// CM_COPY (also the Insert key) and CM_MOVE: the directory copy on the tree screen, the
// file copy and move on the file screen.
#include "app/TMainFrame.h"
#include "common/CommandIds.h"
#include "ops/CopyCommands.h"
#include "ops/TFileCopyDialog.h"

namespace {

CopyCommandFrame CopyFrame(TMainFrame& frame) {
  CopyCommandFrame f;
  f.frame = &frame;
  f.services = &frame;
  f.tree = &frame.Tree();
  f.currentDrive = frame.CurrentDrive();
  f.currentPath = frame.CurrentPath();
  f.run = &frame.Run();
  f.font = frame.DisplayFont();
  f.files = frame.FileWindow();
  f.horzTree = frame.HorzTree();
  f.vertTree = frame.VertTree();
  f.copyTargetDrive = frame.CopyTargetDrive();
  f.keepTargetDrive = [&frame](WORD drive) { frame.KeepCopyTargetDrive(drive); };
  return f;
}

}  // namespace

void TMainFrame::CmCopy(TMessage&) {
  if (m_busy) return;
  CopyCommandFrame f = CopyFrame(*this);
  f.remember = [this](bool rescan, WORD hint, const std::string& name) {
    m_remembered = {rescan, hint, name};
  };
  if (m_fileMode)
    CopyMarkedFiles(f, TFileCopyDialog::kCopy);
  else
    CopyDirectory(f);
}

void TMainFrame::CmMove(TMessage&) {
  if (m_busy || !m_fileMode) return;
  CopyCommandFrame f = CopyFrame(*this);
  f.remember = [this](bool rescan, WORD hint, const std::string& name) {
    m_remembered = {rescan, hint, name};
  };
  CopyMarkedFiles(f, TFileCopyDialog::kMove);
}
