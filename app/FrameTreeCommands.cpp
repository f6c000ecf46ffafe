// The frame's tree-screen commands that change what the tree shows: the drive change (also
// from the drive bar), the search level, the rescan and the directory information source;
// and the check on activation that follows a changed tree form or cache file.
#include "app/TMainFrame.h"
#include "common/ErrorBox.h"
#include "common/FrameMessages.h"
#include "common/Settings.h"
#include "files/TFileWindow.h"
#include "platform/win/base/Wsprintf.h"
#include "tree/CacheFreshness.h"
#include "tree/CheckDrive.h"
#include "tree/TDirInfoSourceDialog.h"
#include "tree/TDriveSelectDialog.h"
#include "tree/THorzTreeView.h"
#include "tree/TSearchLevelDialog.h"
#include "tree/TVertTreeView.h"
#include "tree/TreeBuildState.h"
#include "tree/TreeCache.h"

namespace {

constexpr int kDeepestLevel = 32;

void RepaintVisibleTree(TMainFrame& frame) {
  if (settings::Int("Treemode", 1) == 1)
    frame.HorzTree()->Repaint();
  else
    frame.VertTree()->Repaint();
}

}  // namespace

int TMainFrame::CheckDrive(char letter, int refuseNetwork) {
  return ::CheckDrive(HWindow, m_drives, letter, refuseNetwork);
}

void TMainFrame::ChangeDrive(int barDrive) {
  if (m_busy || m_fileMode) return;
  // 1.-2. A refused choice from the dialog asks again.
  int d = -1;
  while (d < 0) {
    char letter = static_cast<char>('A' + barDrive);
    if (barDrive < 0) {
      int chosen = m_currentDrive;
      if (TDriveSelectDialog(this, &chosen).Execute() != IDOK) return;
      letter = chosen >= 0 ? static_cast<char>('A' + chosen) : 0;
    }
    d = CheckDrive(letter, 0);
    if (d < 0 && barDrive >= 0) return;
  }
  // 3.
  m_tree.Free();
  // 4.
  m_currentDrive = static_cast<WORD>(d);
  Cache().watchedDrive = d;
  m_tree.SetDrive(d);
  // 5.-6.
  PostMessage(HWindow, WM_BUILDTREE, 0, 0);
  RepaintVisibleTree(*this);
}

void TMainFrame::CmDriveChange(TMessage&) {
  ChangeDrive(-1);
}

void TMainFrame::WMSelectDrive(TMessage& msg) {
  int drive = static_cast<int>(msg.WParam) - 1;
  if (drive >= 0 && drive < 26) ChangeDrive(drive);
}

void TMainFrame::CmSearchLevel(TMessage&) {
  if (m_busy || m_fileMode) return;
  // 1.
  int level = m_searchLevel;
  if (TSearchLevelDialog(this, &level).Execute() != IDOK) return;
  // 2.
  if (level < 1 || level > kDeepestLevel) {
    char text[WSPRINTF_LIMIT];
    wsprintf(text, LoadText(24).c_str(), kDeepestLevel);
    ShowErrorText(HWindow, text);
    return;
  }
  // 3.
  if (settings::Int("FileGetInfo", 0) == 1) DropCache(m_tree.Drive());
  // 4.
  m_searchLevel = static_cast<WORD>(level);
  settings::WriteInt("Level", level);
  m_tree.SetSearchLevel(level);
  // 5.
  PostMessage(HWindow, WM_BUILDTREE, 0, 0);
  RepaintVisibleTree(*this);
}

void TMainFrame::CmRescan(TMessage& msg) {
  if (m_busy) return;
  if (m_fileMode) {  // the file screen reads its listing again
    m_fileWindow->ReadList();
    m_fileWindow->ApplySavedSort();
    return;
  }
  // Scanned again at once, whatever "FileGetInfo" says of keeping the file.
  DropCache(m_tree.Drive());
  WMBuildTree(msg);
}

void TMainFrame::CmDirInfoSource(TMessage&) {
  if (m_busy || m_fileMode) return;
  TDirInfoSourceDialog(this).Execute();
}

void TMainFrame::WMActivate(TMessage& msg) {
  DefWndProc(msg);
  if (msg.WParamLo() == WA_INACTIVE) return;
  // 1. The tree form was changed since the last build (by the display settings).
  TreeBuildState& state = BuildState();
  int form = settings::Int("Treemode", 1);
  if (state.lastTreeForm != -1 && state.lastTreeForm != form) {
    int current = m_tree.CurrentIndex();
    InvalidateRect(HWindow, nullptr, TRUE);
    m_horzTree->ScrollToRecord(current);
    m_horzTree->Repaint();
    m_vertTree->ScrollToLine(current);
    m_vertTree->Repaint();
    LayoutPanes(StoredSizeType());
    state.lastTreeForm = form;
  }
  // 2.-3. The cache file changed behind our back, or vanished.
  switch (CheckCacheFreshness(m_currentDrive, m_tree.Drive())) {
    case CacheChange::kNone:
      break;
    case CacheChange::kChanged:
      PostMessage(HWindow, WM_BUILDTREE, 0, 0);
      break;
    case CacheChange::kVanished: {
      int windowsDrive = WindowsDirectoryDrive();
      // No drive holds the Windows directory: the current drive is scanned again instead.
      if (windowsDrive < 0)
        PostMessage(HWindow, WM_BUILDTREE, 0, 0);
      else
        PostMessage(HWindow, WM_SELECTDRIVE, static_cast<WPARAM>(windowsDrive + 1), 0);
      break;
    }
  }
}
