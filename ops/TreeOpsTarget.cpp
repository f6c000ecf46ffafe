#include "ops/TreeOpsTarget.h"

#include "common/FrameMessages.h"
#include "common/FrameServices.h"
#include "common/Paths.h"
#include "common/Settings.h"
#include "platform/owl/TWindow.h"
#include "tree/DriveTree.h"
#include "tree/THorzTreeView.h"
#include "tree/TVertTreeView.h"
#include "tree/TreeCache.h"

std::string TreeOpsTarget::CurrentPath() const {
  return FittingPath(tree.FullPathOf(tree.CurrentIndex())).value_or(std::string());
}

void TreeOpsTarget::SendDirChanged() const {
  SendMessage(frame.FrameObject()->HWindow, WM_DIRCHANGED, 0, 0);
}

void TreeOpsTarget::PostDirChanged() const {
  PostMessage(frame.FrameObject()->HWindow, WM_DIRCHANGED, 0, 0);
}

void TreeOpsTarget::SaveCacheIfKept() const {
  if (settings::Int("FileGetInfo", 0) != 1) return;
  if (auto records = tree.Records()) WriteCache(tree, records.get());
}

void TreeOpsTarget::RelayoutViews() const {
  tree.Layout();
  if (horz) {
    horz->SetTreeRange(tree.MaxX(), tree.MaxY());
    horz->Repaint();
  }
  if (vert) {
    vert->SetRanges();
    vert->Repaint();
  }
}
