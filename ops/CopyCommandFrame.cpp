#include "ops/CopyCommands.h"
#include "tree/DriveTree.h"
#include "tree/THorzTreeView.h"
#include "tree/TVertTreeView.h"

void CopyCommandFrame::FollowMadeDirectories() const {
  if (horzTree) horzTree->SetTreeRange(tree->MaxX(), tree->MaxY());
  if (vertTree) vertTree->SetRanges();
}
