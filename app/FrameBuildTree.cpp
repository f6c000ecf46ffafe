// WM_BUILDTREE: the current drive's tree is built or loaded, re-selected and shown; and
// ShowEntry, which selects a record and brings it into view in both tree views.
#include <algorithm>

#include "app/TMainFrame.h"
#include "common/ErrorBox.h"
#include "common/FrameMessages.h"
#include "common/Settings.h"
#include "tree/THorzTreeView.h"
#include "tree/TVertTreeView.h"

void TMainFrame::WMBuildTree(TMessage&) {
  // 1.
  m_tree.SetProgressWindow(m_scanProgress);
  int r = m_tree.Build();
  // 2.
  if (r == 1) ShowError(HWindow, 31);
  if (r == -1) {
    ShowError(HWindow, 11);
    PostQuitMessage(0);
    return;
  }
  int start = TakeStartDirectoryRecord();
  // 3.
  m_horzTree->SetTreeRange(m_tree.MaxX(), m_tree.MaxY());
  m_vertTree->SetRanges();
  // 4.
  int index = start;
  if (m_remembered.set) {
    // A directory that is gone leaves the root selected.
    index = std::max(0, m_tree.FindName(m_remembered.hint, m_remembered.name));
    m_remembered.set = false;
  }
  // 5.
  m_tree.Select(index);
  // 6.
  if (settings::Int("Treemode", 1) == 1) {
    m_horzTree->Repaint();
    m_horzTree->ScrollToRecord(index);
  } else {
    m_vertTree->Repaint();
    m_vertTree->ScrollToLine(index);
  }
  // 7.
  PostMessage(HWindow, WM_DIRCHANGED, 0, 0);
}

void TMainFrame::ShowEntry(int index) {
  // End on a tree that holds only its end marker (a "Buffer" of 0) has nothing to show.
  if (index < 0 || index >= m_tree.Count()) return;
  m_tree.Select(index);
  m_horzTree->Repaint();
  m_horzTree->ScrollToRecord(index);
  m_vertTree->ScrollToLine(index);
  m_vertTree->Repaint();
  PostMessage(HWindow, WM_DIRCHANGED, 0, 0);
}
