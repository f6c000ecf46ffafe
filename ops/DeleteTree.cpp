#include "ops/DeleteTree.h"

#include <optional>
#include <string>

#include "common/ErrorBox.h"
#include "common/FrameServices.h"
#include "common/Paths.h"
#include "common/SoundEvents.h"
#include "common/StringIds.h"
#include "common/WaitCursor.h"
#include "ops/DeleteFiles.h"
#include "ops/TrashTree.h"
#include "ops/TrashWording.h"
#include "platform/dos/Dos.h"
#include "platform/owl/TDialog.h"
#include "platform/win/base/Wsprintf.h"
#include "tree/DriveTree.h"
#include "tree/THorzTreeView.h"
#include "tree/TVertTreeView.h"

namespace {

constexpr int kDeleteTreeDialog = 119;  // "ディレクトリ削除", for a directory with subdirectories

// Its texts say "ごみ箱へ移動" when the tree goes to the trash.
class TTreeDeleteDialog : public TDialog {
 public:
  TTreeDeleteDialog(TWindow* parent, bool toTrash)
      : TDialog(parent, kDeleteTreeDialog), m_toTrash(toTrash) {}
  void SetupWindow() override {
    TDialog::SetupWindow();
    if (m_toTrash) WordDialogForTrash(HWindow);
  }

 private:
  bool m_toTrash;
};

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

// Every file of `dir` (read-only, hidden and system ones too); false at the first failure,
// and when a file cannot be named in kMaxPath bytes: its directory then stays.
bool DeleteFilesOf(const std::string& dir, const FileRemover& remove) {
  // For good: the directory is resolved once for all its files, as long as the longest DOS
  // name fits below it; read-only files and those the host refuses go by RemoveFile.
  if (!remove && JoinPath(dir, "12345678.123")) {
    return dos::DeleteDirectoryFiles(dir.c_str(), [&dir](const std::string& name) {
             return RemoveFile(JoinPath(dir, name).value_or(std::string()));
           }) == 0;
  }
  const std::optional<std::string> searchPath = JoinPath(dir, "*.*");
  if (!searchPath) return dos::Fail(dos::DOSERR_PATH_NOT_FOUND), false;
  dos::find_t found{};
  for (unsigned r = dos::_dos_findfirst(searchPath->c_str(), 0x27, &found); r == 0;
       r = dos::_dos_findnext(&found)) {
    const std::optional<std::string> path = JoinPath(dir, found.name);
    if (!path) return dos::Fail(dos::DOSERR_PATH_NOT_FOUND), false;
    if ((remove ? remove(*path) : RemoveFile(*path)) != 0) return false;
  }
  // Anything but "no more files" is a failure of the search itself.
  return dos::LastError() == dos::DOSERR_NO_MORE_FILES ||
         dos::LastError() == dos::DOSERR_FILE_NOT_FOUND;
}

}  // namespace

std::string ParentPath(DriveTree& tree, int a, int level) {
  int parent = a - 1;
  while (parent > 0 && tree.EntryAt(parent).Level >= level) --parent;
  return FittingPath(tree.FullPathOf(parent)).value_or(std::string());
}

int DeleteSubtree(const TreeOpsTarget& screen, int a, int level, int deepest, int recursive,
                  const FileRemover& remove) {
  DriveTree& tree = screen.tree;
  // 1. Only the directory itself unless the whole subtree goes.
  if (!recursive) deepest = level;
  int result = 0;
  const std::string home = ParentPath(tree, a, level);
  // Its mount, taken once: every directory removed is compared with it.
  dos::DirMount homeMount;
  const bool homeKnown = dos::MountOfPath(home.c_str(), &homeMount) == 0;
  // 2. The deepest level first, each directory's files, then the directory.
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
      if (dir.empty() ||
          (homeKnown ? dos::CheckSameMount(homeMount, dir.c_str())
                     : dos::CheckSameMount(home.c_str(), dir.c_str())) != 0 ||
          !DeleteFilesOf(dir, remove) || dos::_dos_rmdir(dir.c_str()) != 0) {
        result = -1;
        break;
      }
      tree.RemoveCurrent();
      if (d == level) break;
    }
  }
  // 3. Select the parent (or the directory that stayed) and show the tree again.
  ShowTreeAfterDelete(screen, result == 0 ? a - 1 : a);
  return result;
}

void ShowTreeAfterDelete(const TreeOpsTarget& screen, int current) {
  DriveTree& tree = screen.tree;
  tree.Select(current);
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
}

void DeleteDirectory(const TreeOpsTarget& screen) {
  TWindow* owner = screen.frame.FrameObject();
  DriveTree& tree = screen.tree;
  // 1. Refuse the root.
  const std::string path = screen.CurrentPath();
  if (path.size() == 3) {
    ShowError(owner->HWindow, kStrCannotDeleteRoot);
    return;
  }
  if (path.empty()) return;
  // 2. How deep the subtree goes.
  const int a = tree.CurrentIndex();
  const int level = tree.EntryAt(a).Level;
  const int deepest = DeepestLevel(tree, a, level);
  // 3. The delete sound.
  PlaySoundEvent(sound::kDelete);
  // 4. Ask: the dialog "ディレクトリ削除" when there are subdirectories, else yes or no; both
  //    say "ごみ箱へ移動" when the tree goes to the trash.
  const bool toTrash = DeletesToTrash();
  int recursive = 0;
  if (deepest != 0) {
    if (TTreeDeleteDialog(owner, toTrash).Execute() != IDOK) return;
    recursive = 1;
  } else {
    // The caption whole: a 10-byte buffer would cut it to its first four characters.
    std::string caption = LoadText(kStrDeleteDirectoryCaption);
    std::string question = LoadText(kStrDeleteQuestion);
    if (toTrash) {
      caption = TrashWording(caption);
      question = TrashWording(question);
    }
    if (MessageBox(owner->HWindow, question.c_str(), caption.c_str(), MB_YESNO) != IDYES) return;
  }
  // 5. Delete under the hourglass.
  WaitCursor wait;
  int result = toTrash ? TrashSubtree(screen, a, level, deepest, recursive)
                       : DeleteSubtree(screen, a, level, deepest, recursive);
  wait.Restore();
  // 6. Say what stopped it; a tree the user chose to keep says nothing.
  if (result == kTreeKept) return;
  if (result != 0) {
    char text[100];
    wsprintf(text, LoadText(kStrCannotDeleteDirectory).c_str(), static_cast<int>(dos::LastError()));
    ShowErrorText(owner->HWindow, text);
  }
}
