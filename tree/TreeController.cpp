#include "tree/TreeController.h"

#include <optional>
#include <utility>

#include "common/CommandIds.h"
#include "common/DirectoryWatch.h"
#include "common/ErrorBox.h"
#include "common/FrameMessages.h"
#include "common/FrameServices.h"
#include "common/LongNameView.h"
#include "common/Settings.h"
#include "common/StringIds.h"
#include "platform/owl/TWindow.h"
#include "platform/win/base/Wsprintf.h"
#include "tree/CacheFreshness.h"
#include "tree/TDirInfoSourceDialog.h"
#include "tree/TDisplaySettingsDialog.h"
#include "tree/TDriveSelectDialog.h"
#include "tree/THorzTreeView.h"
#include "tree/TSearchLevelDialog.h"
#include "tree/TVertTreeView.h"
#include "tree/TreeBuildState.h"
#include "tree/TreeCache.h"
#include "tree/TreeFollow.h"
#include "tree/TreeKeys.h"
#include "tree/TreeLetterJump.h"
#include "tree/TreeOutput.h"

namespace {

constexpr int kDeepestLevel = 32;

bool HorizontalForm() {
  return settings::Int("Treemode", 1) == 1;
}

}  // namespace

void TreeController::Start(int drive, int level) {
  m_currentDrive = static_cast<WORD>(drive);
  m_tree.SetDrive(m_currentDrive);
  m_tree.SetSearchLevel(level < 2 || level > kDeepestLevel ? 1 : level);
}

void TreeController::SetViews(THorzTreeView* horz, TVertTreeView* vert) {
  m_horz = horz;
  m_vert = vert;
  m_horz->SetTree(&m_tree);
  m_vert->SetTree(&m_tree);
}

bool TreeController::Command(UINT id) {
  switch (id) {
    case CM_DRIVECHANGE:
      CmDriveChange();
      return true;
    case CM_SEARCHLEVEL:
      CmSearchLevel();
      return true;
    case CM_RESCAN:
      CmRescan();
      return true;
    case CM_DIRINFOSOURCE:
      CmDirInfoSource();
      return true;
    case CM_DISPLAYSETTINGS:
      CmDisplaySettings();
      return true;
    case CM_TREEOUTPUT:
      CmTreeOutput();
      return true;
    default:
      return false;
  }
}

void TreeController::KeyDown(UINT vk) {
  TreeKeyDown(m_frame, m_tree, *m_horz, *m_vert, vk);
}

void TreeController::Char(char c) {
  TreeJumpToLetter(m_frame, m_tree, c);
}

void TreeController::Enter() {
  TWindow* view = HorizontalForm() ? static_cast<TWindow*>(m_horz) : m_vert;
  InvalidateRect(view->HWindow, nullptr, TRUE);
  // What other programs changed while the file screen was shown.
  for (const std::string& dir : std::exchange(m_changedWhileAway, {}))
    FollowBranch(m_frame, m_tree, *m_horz, *m_vert, dir);
  FollowDisk();
}

void TreeController::FollowDisk() {
  m_watch.Follow(m_frame.FrameObject()->HWindow, m_tree);
}

void TreeController::DiskChanged(WPARAM wParam) {
  const std::optional<std::string> dir = m_watch.DirectoryOf(wParam);
  if (!dir) return;
  if (!CanFollowDiskNow(m_frame)) {
    m_watch.AgainLater(wParam);
    return;
  }
  // The file screen's path bar is the tree's too: the tree waits until it is shown.
  if (m_frame.FileMode()) {
    m_changedWhileAway.insert(*dir);
    return;
  }
  FollowBranch(m_frame, m_tree, *m_horz, *m_vert, *dir);
  FollowDisk();
}

void TreeController::RepaintVisibleTree() {
  if (HorizontalForm())
    m_horz->Repaint();
  else
    m_vert->Repaint();
}

void TreeController::ShowInNewForm() {
  const int index = m_tree.CurrentIndex();
  InvalidateRect(m_frame.FrameObject()->HWindow, nullptr, TRUE);
  m_horz->ScrollToRecord(index);
  m_horz->Repaint();
  m_vert->ScrollToLine(index);
  m_vert->Repaint();
  m_frame.LayOutPanes();
}

void TreeController::ChangeDrive(int barDrive) {
  if (m_frame.Busy() || m_frame.FileMode()) return;
  // Choose the drive; a refused choice from the dialog asks again.
  int d = -1;
  while (d < 0) {
    char letter = static_cast<char>('A' + barDrive);
    if (barDrive < 0) {
      int chosen = m_currentDrive;
      if (TDriveSelectDialog(m_frame.FrameObject(), &chosen).Execute() != IDOK) return;
      letter = chosen >= 0 ? static_cast<char>('A' + chosen) : 0;
    }
    d = m_frame.CheckDrive(letter, 0);
    if (d < 0 && barDrive >= 0) return;
  }
  // Let go of the old drive's tree.
  m_tree.Free();
  // Make the new drive current.
  m_currentDrive = static_cast<WORD>(d);
  Cache().watchedDrive = d;
  m_tree.SetDrive(d);
  // Build its tree.
  PostMessage(m_frame.FrameObject()->HWindow, WM_BUILDTREE, 0, 0);
  RepaintVisibleTree();
}

void TreeController::CmDriveChange() {
  ChangeDrive(-1);
}

void TreeController::CmSearchLevel() {
  if (m_frame.Busy() || m_frame.FileMode()) return;
  TWindow* owner = m_frame.FrameObject();
  // Ask for the level.
  int level = m_tree.SearchLevel();
  if (TSearchLevelDialog(owner, &level).Execute() != IDOK) return;
  // Refuse one out of range.
  if (level < 1 || level > kDeepestLevel) {
    char text[WSPRINTF_LIMIT];
    wsprintf(text, LoadText(kStrSearchLevelRange).c_str(), kDeepestLevel);
    ShowErrorText(owner->HWindow, text);
    return;
  }
  // A kept cache file was built to the old level.
  if (settings::Int("FileGetInfo", 0) == 1) DropCache(m_tree.Drive());
  // Keep the new level.
  settings::WriteInt("Level", level);
  m_tree.SetSearchLevel(level);
  // Build the tree to it.
  PostMessage(owner->HWindow, WM_BUILDTREE, 0, 0);
  RepaintVisibleTree();
}

void TreeController::CmRescan() {
  if (m_frame.Busy()) return;
  // Scanned again at once, whatever "FileGetInfo" says of keeping the file.
  DropCache(m_tree.Drive());
  SendMessage(m_frame.FrameObject()->HWindow, WM_BUILDTREE, 0, 0);
}

void TreeController::CmDirInfoSource() {
  if (m_frame.Busy() || m_frame.FileMode()) return;
  TDirInfoSourceDialog(m_frame.FrameObject()).Execute();
}

void TreeController::CmDisplaySettings() {
  if (m_frame.Busy() || m_frame.FileMode()) return;
  const bool longView = LongNameView();
  if (TDisplaySettingsDialog(m_frame.FrameObject()).Execute() != IDOK) return;
  // The window state stays as it is.
  ShowInNewForm();
  // The file pane reads its names again for the view now set.
  if (LongNameView() != longView) SendMessage(m_frame.FrameObject()->HWindow, WM_DIRCHANGED, 0, 0);
}

void TreeController::CmTreeOutput() {
  if (m_frame.Busy() || m_frame.FileMode()) return;
  OutputTree(m_frame.FrameObject(), m_tree, m_currentDrive, m_frame.CurrentPath(),
             m_treeOutputFullPath);
}

void TreeController::Activated() {
  // The tree form was changed since the last build (by the display settings).
  TreeBuildState& state = BuildState();
  const int form = settings::Int("Treemode", 1);
  if (state.lastTreeForm != -1 && state.lastTreeForm != form) {
    ShowInNewForm();
    state.lastTreeForm = form;
  }
  // The cache file changed behind our back, or vanished.
  const HWND frame = m_frame.FrameObject()->HWindow;
  switch (CheckCacheFreshness(m_currentDrive, m_tree.Drive())) {
    case CacheChange::kNone:
      break;
    case CacheChange::kChanged:
      PostMessage(frame, WM_BUILDTREE, 0, 0);
      break;
    case CacheChange::kVanished: {
      const int windowsDrive = WindowsDirectoryDrive();
      // No drive holds the Windows directory: the current drive is scanned again instead.
      if (windowsDrive < 0)
        PostMessage(frame, WM_BUILDTREE, 0, 0);
      else
        PostMessage(frame, WM_SELECTDRIVE, static_cast<WPARAM>(windowsDrive + 1), 0);
      break;
    }
  }
}
