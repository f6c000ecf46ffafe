#include "tree/TreeFollow.h"

#include <algorithm>
#include <vector>

#include "common/FrameServices.h"
#include "common/Settings.h"
#include "tree/DriveTree.h"
#include "tree/THorzTreeView.h"
#include "tree/TVertTreeView.h"
#include "tree/TreeCache.h"
#include "tree/TreeWatch.h"

namespace {

int IndexOf(const std::vector<std::string>& paths, const std::string& path) {
  auto it = std::find(paths.begin(), paths.end(), path);
  return it == paths.end() ? -1 : static_cast<int>(it - paths.begin());
}

// The directory, else the nearest one above it in the tree; the root at the last.
int NearestIndex(const std::vector<std::string>& paths, std::string path) {
  for (;;) {
    const int index = IndexOf(paths, path);
    if (index >= 0) return index;
    const size_t cut = path.find_last_of('\\');
    if (cut == std::string::npos || path.size() <= 3) return 0;
    path.erase(cut <= 2 ? 3 : cut);  // "C:\A" goes up to "C:\"
  }
}

}  // namespace

void FollowBranch(FrameServices& frame, DriveTree& tree, THorzTreeView& horz, TVertTreeView& vert,
                  const std::string& dir) {
  // 1. The branch of the directory, which may have gone since.
  const int branch = IndexOf(FullPathsOf(tree), dir);
  if (branch < 0) return;
  const std::string selected = tree.FullPathOf(tree.CurrentIndex());
  // 2. Read again; the cache follows as after a rescan.
  if (!tree.RescanBranch(branch)) return;
  if (settings::Int("FileGetInfo", 0) == 1) {
    LockedBlock<TreeEntry> records = tree.Records();
    WriteCache(tree, records.get());
  } else {
    DropCache(tree.Drive());
  }
  // 3. The selection back on its directory; the views with their new extents.
  const int index = NearestIndex(FullPathsOf(tree), selected);
  horz.SetTreeRange(tree.MaxX(), tree.MaxY());
  vert.SetRanges();
  tree.Select(index);
  horz.Repaint();
  vert.Repaint();
  // 4. A directory that went takes the selection up: the path bars and the pane follow.
  if (tree.FullPathOf(index) != selected) frame.ShowEntry(index);
}
