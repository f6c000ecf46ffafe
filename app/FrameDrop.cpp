// The frame's side of drag-and-drop: the panes' handlers, the transfer of a dropped item and
// the tree-mode file pane read again after a drop on a tree view.
#include "app/TMainFrame.h"
#include "drop/DropCopy.h"
#include "drop/PaneDrops.h"
#include "files/TFilePane.h"
#include "files/TFileWindow.h"
#include "tree/THorzTreeView.h"
#include "tree/TVertTreeView.h"

struct TMainFrame::DropHandlers {
  drop::HorzTreeDrops horz;
  drop::VertTreeDrops vert;
  drop::FileScreenDrops file;
};

void TMainFrame::InstallDropHandlers() {
  m_dropHandlers = new DropHandlers{drop::HorzTreeDrops(m_horzTree, &Tree()),
                                    drop::VertTreeDrops(m_vertTree, &Tree()),
                                    drop::FileScreenDrops(m_fileWindow, this)};
  m_horzTree->SetDropHandler(&m_dropHandlers->horz);
  m_vertTree->SetDropHandler(&m_dropHandlers->vert);
  m_fileWindow->SetDropHandler(&m_dropHandlers->file);
}

void TMainFrame::RemoveDropHandlers() {
  if (!m_dropHandlers) return;
  for (TPane* pane : {static_cast<TPane*>(m_horzTree), static_cast<TPane*>(m_vertTree),
                      static_cast<TPane*>(m_fileWindow)})
    if (pane) pane->SetDropHandler(nullptr);
  delete m_dropHandlers;
  m_dropHandlers = nullptr;
}

void TMainFrame::WMDropCopy(TMessage& msg) {
  msg.Result = drop::PerformDropRequest(m_copyRun);
}

void TMainFrame::WMDropDone(TMessage&) {
  m_filePane->MarkForReread();
  InvalidateRect(m_filePane->HWindow, nullptr, FALSE);
}
