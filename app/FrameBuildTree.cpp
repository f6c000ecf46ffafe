// WM_BUILDTREE: the current drive's tree is built or loaded, re-selected and shown; and
// ShowEntry, which selects a record and brings it into view in both tree views.
#include <algorithm>

#include "app/TMainFrame.h"
#include "common/ErrorBox.h"
#include "common/FrameMessages.h"
#include "common/Settings.h"
#include "common/StringIds.h"
#include "tree/THorzTreeView.h"
#include "tree/TVertTreeView.h"

void TMainFrame::WMBuildTree(TMessage&) {
  DriveTree& tree = Tree();
  // Build the tree, or load it from the cache file.
  tree.SetProgressWindow(m_scanProgress);
  int r = tree.Build();
  // Say what went wrong: too many directories keeps what was found, no memory ends the run.
  if (r == 1) ShowError(HWindow, kStrTooManyDirectories);
  if (r == -1) {
    ShowError(HWindow, kStrNoMemory);
    PostQuitMessage(0);
    return;
  }
  int start = TakeStartDirectoryRecord();
  // Give both views the new extents.
  m_horzTree->SetTreeRange(tree.MaxX(), tree.MaxY());
  m_vertTree->SetRanges();
  // Find the directory to select again.
  int index = start;
  if (m_remembered.set) {
    // A directory that is gone leaves the root selected.
    index = std::max(0, tree.FindName(m_remembered.hint, m_remembered.name));
    m_remembered.set = false;
  }
  // Select it.
  tree.Select(index);
  // Show it in the tree form set.
  if (settings::Int("Treemode", 1) == 1) {
    m_horzTree->Repaint();
    m_horzTree->ScrollToRecord(index);
  } else {
    m_vertTree->Repaint();
    m_vertTree->ScrollToLine(index);
  }
  // The path bars and the file pane follow.
  PostMessage(HWindow, WM_DIRCHANGED, 0, 0);
}

void TMainFrame::ShowEntry(int index) {
  DriveTree& tree = Tree();
  // End on a tree that holds only its end marker (a "Buffer" of 0) has nothing to show.
  if (index < 0 || index >= tree.Count()) return;
  tree.Select(index);
  m_horzTree->Repaint();
  m_horzTree->ScrollToRecord(index);
  m_vertTree->ScrollToLine(index);
  m_vertTree->Repaint();
  PostMessage(HWindow, WM_DIRCHANGED, 0, 0);
}
