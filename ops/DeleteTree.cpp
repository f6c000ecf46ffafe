#include "ops/DeleteTree.h"

#include "common/ErrorBox.h"
#include "common/FrameServices.h"
#include "common/Paths.h"
#include "common/SoundEvents.h"
#include "common/WaitCursor.h"
#include "ops/DeleteFiles.h"
#include "platform/dos/Dos.h"
#include "platform/owl/TDialog.h"
#include "platform/win/base/Wsprintf.h"
#include "tree/DriveTree.h"
#include "tree/THorzTreeView.h"
#include "tree/TVertTreeView.h"

namespace {

constexpr int kDeleteTreeDialog = 119;

// The greatest level below record `a` (of level `level`), 0 without subdirectories.
int DeepestLevel(DriveTree& tree, int a, int level) {
  int deepest = 0;
  for (int i = a + 1;; ++i) {
    TreeEntry e = tree.EntryAt(i);
    if (e.Level <= level || e.Level == kEndLevel) break;
    if (e.Level > deepest) deepest = e.Level;
  }
  return deepest;
}

// The path of the directory holding record `a` of level `level`: the walk stays on its mount,
// so a directory that is itself a mount point is never entered.
std::string ParentPath(DriveTree& tree, int a, int level) {
  int parent = a - 1;
  while (parent > 0 && tree.EntryAt(parent).Level >= level) --parent;
  return DrivePath(static_cast<char>('A' + tree.Drive()), tree.PathOf(parent))
      .value_or(std::string());
}

// Every file of `dir` (read-only, hidden and system ones too); false at the first failure.
bool DeleteFilesOf(const std::string& dir) {
  std::string searchPath = dir + "\\*.*";
  dos::find_t found{};
  for (unsigned r = dos::_dos_findfirst(searchPath.c_str(), 0x27, &found); r == 0;
       r = dos::_dos_findnext(&found)) {
    if (RemoveFile(dir + "\\" + found.name) != 0) return false;
  }
  // Anything but "no more files" is a failure of the search itself.
  return dos::LastError() == dos::DOSERR_NO_MORE_FILES ||
         dos::LastError() == dos::DOSERR_FILE_NOT_FOUND;
}

}  // namespace

int DeleteSubtree(const TreeOpsTarget& screen, int a, int level, int deepest, int recursive) {
  DriveTree& tree = screen.tree;
  // 1.
  if (!recursive) deepest = level;
  int result = 0;
  const std::string home = ParentPath(tree, a, level);
  // 2.
  for (int d = deepest; d >= level && result == 0; --d) {
    for (int i = d == level ? a : a + 1;;) {
      TreeEntry e = tree.EntryAt(i);
      if (e.Level != d) {
        if (e.Level <= level || e.Level == kEndLevel) break;
        ++i;
        continue;
      }
      tree.Select(i);
      screen.SendDirChanged();
      const std::string dir = screen.CurrentPath();
      // A directory on another device or mount (a bind mount of the drive itself, say) holds
      // files outside this subtree: it stays, and so does everything above it.
      if (dir.empty() || dos::CheckSameMount(home.c_str(), dir.c_str()) != 0 ||
          !DeleteFilesOf(dir) || dos::_dos_rmdir(dir.c_str()) != 0) {
        result = -1;
        break;
      }
      tree.RemoveCurrent();
      if (d == level) break;
    }
  }
  // 3.
  tree.Select(result == 0 ? a - 1 : a);
  tree.Layout();
  if (screen.horz) {
    screen.horz->Repaint();
    screen.horz->SetTreeRange(tree.MaxX(), tree.MaxY());
    screen.horz->ScrollToRecord(tree.CurrentIndex());
  }
  screen.PostDirChanged();
  screen.SaveCacheIfKept();
  if (screen.vert) {
    screen.vert->SetRanges();
    screen.vert->Repaint();
  }
  screen.SendDirChanged();
  return result;
}

void DeleteDirectory(const TreeOpsTarget& screen) {
  TWindow* owner = screen.frame.FrameObject();
  DriveTree& tree = screen.tree;
  // 1.
  const std::string path = screen.CurrentPath();
  if (path.size() == 3) {
    ShowError(owner->HWindow, 17);
    return;
  }
  if (path.empty()) return;
  // 2.
  const int a = tree.CurrentIndex();
  const int level = tree.EntryAt(a).Level;
  const int deepest = DeepestLevel(tree, a, level);
  // 3.
  PlaySoundEvent(sound::kDelete);
  // 4.
  int recursive = 0;
  if (deepest != 0) {
    if (TDialog(owner, kDeleteTreeDialog).Execute() != IDOK) return;
    recursive = 1;
  } else {
    // The caption whole: a 10-byte buffer would cut it to its first four characters.
    const std::string caption = LoadText(19);
    if (MessageBox(owner->HWindow, LoadText(18).c_str(), caption.c_str(), MB_YESNO) != IDYES)
      return;
  }
  // 5.
  WaitCursor wait;
  int result = DeleteSubtree(screen, a, level, deepest, recursive);
  wait.Restore();
  // 6.
  if (result != 0) {
    char text[100];
    wsprintf(text, LoadText(20).c_str(), static_cast<int>(dos::LastError()));
    ShowErrorText(owner->HWindow, text);
  }
}
