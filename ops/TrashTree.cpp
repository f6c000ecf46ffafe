#include "ops/TrashTree.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "common/FrameServices.h"
#include "common/Paths.h"
#include "ops/DeleteFiles.h"
#include "ops/DeleteTree.h"
#include "ops/TrashWording.h"
#include "platform/dos/Dos.h"
#include "platform/owl/TWindow.h"
#include "platform/win/base/Sjis.h"
#include "tree/DriveTree.h"

namespace {

constexpr unsigned kEverything =
    dos::A_RDONLY | dos::A_HIDDEN | dos::A_SYSTEM | dos::A_SUBDIR | dos::A_ARCH;

// The last part of a DOS path.
std::string NameOf(const std::string& path) {
  size_t slash = win::FindLastByte(path, '\\');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Whether `dir` may go with everything below it: nothing in it lies on another device or
// mount (a mount point is never taken along), and without `recursive`, whose question named
// the directory alone, it holds no subdirectory at all.
bool MayGoWhole(const std::string& home, const std::string& dir, bool recursive) {
  if (dos::CheckSameMount(home.c_str(), dir.c_str()) != 0) return false;
  const std::optional<std::string> pattern = JoinPath(dir, "*.*");
  if (!pattern) return false;
  std::vector<std::string> subdirectories;
  dos::find_t found{};
  for (unsigned r = dos::_dos_findfirst(pattern->c_str(), kEverything, &found); r == 0;
       r = dos::_dos_findnext(&found)) {
    if (!(found.attrib & dos::A_SUBDIR) || !std::strcmp(found.name, ".") ||
        !std::strcmp(found.name, ".."))
      continue;
    if (!recursive) return false;
    const std::optional<std::string> sub = JoinPath(dir, found.name);
    if (!sub) return false;
    subdirectories.push_back(*sub);
  }
  for (const std::string& sub : subdirectories)
    if (!MayGoWhole(home, sub, true)) return false;
  return true;
}

// The records of the directory `a` and of its subtree leave the store.
void RemoveRecords(DriveTree& tree, int a, int level) {
  int count = 1;
  for (TreeEntry e = tree.EntryAt(a + count); e.Level > level && e.Level != kEndLevel;
       e = tree.EntryAt(a + count))
    ++count;
  for (int i = 0; i < count; ++i) {
    tree.Select(a);
    tree.RemoveCurrent();
  }
}

}  // namespace

int TrashSubtree(const TreeOpsTarget& screen, int a, int level, int deepest, int recursive) {
  HWND owner = screen.frame.FrameObject()->HWindow;
  DriveTree& tree = screen.tree;
  tree.Select(a);
  const std::string dir = screen.CurrentPath();
  // The whole tree as one item, so that it is restored as one.
  if (!dir.empty() && MayGoWhole(ParentPath(tree, a, level), dir, recursive != 0)) {
    const unsigned err = dos::_dos_trash(dir.c_str());
    if (err == 0) {
      RemoveRecords(tree, a, level);
      ShowTreeAfterDelete(screen, a - 1);
      return 0;
    }
    if (err != dos::DOSERR_NO_TRASH) return -1;
    if (!AskDeleteForGood(owner, NameOf(dir))) return kTreeKept;
    return DeleteSubtree(screen, a, level, deepest, recursive);
  }
  // Else each file to the trash, each directory removed once empty; asked once whether the
  // rest goes for good where there is no trash.
  bool forGood = false;
  bool kept = false;
  auto remove = [&](const std::string& path) -> unsigned {
    if (forGood) return RemoveFile(path);
    const unsigned err = dos::_dos_trash(path.c_str());
    if (err != dos::DOSERR_NO_TRASH) return err;
    if (!AskDeleteForGood(owner, NameOf(path))) {
      kept = true;
      return err;
    }
    forGood = true;
    return RemoveFile(path);
  };
  const int result = DeleteSubtree(screen, a, level, deepest, recursive, remove);
  return kept ? kTreeKept : result;
}
