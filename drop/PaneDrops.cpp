#include "drop/PaneDrops.h"

#include <string>
#include <vector>

#include "common/CommandIds.h"
#include "common/FrameMessages.h"
#include "common/FrameServices.h"
#include "common/ProgramValues.h"
#include "drop/DragLoop.h"
#include "drop/DropData.h"
#include "drop/DropPaths.h"
#include "drop/ProcessDrop.h"
#include "files/TFileWindow.h"
#include "platform/owl/TScroller.h"
#include "platform/win/shell/DragDrop.h"
#include "tree/DriveTree.h"
#include "tree/THorzTreeView.h"
#include "tree/TVertTreeView.h"

namespace drop {

namespace {

POINT PointOf(const TMessage& msg) {
  return {static_cast<SHORT>(msg.LParamLo()), static_cast<SHORT>(msg.LParamHi())};
}

bool InClient(HWND hwnd, POINT pt) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

}  // namespace

std::string TreeEntryPath(DriveTree& tree, int index) {
  const char letter = tree.EntryAt(0).Name[0];
  return std::string(1, letter) + ":\\" + tree.PathOf(index);
}

// ---- Horizontal tree view

int HorzTreeDrops::EntryAt(POINT client) {
  if (!InClient(m_view->HWindow, client)) return -1;
  POINT o = m_view->Origin();
  return m_view->HitTest(client.x + o.x, client.y + o.y);
}

void HorzTreeDrops::LButtonDown(TMessage& msg) {
  // 1. A press on another entry only selects it; a drag starts from the current one.
  const int hit = EntryAt(PointOf(msg));
  const bool mayDrag = hit >= 0 && hit == m_tree->CurrentIndex();
  if (hit >= 0 && !mayDrag) {
    m_tree->Select(hit);
    m_view->Repaint();
    PostMessage(m_view->FrameWindow(), WM_DIRCHANGED, 0, 0);
  }
  // 2.
  m_view->DefWndProc(msg);
  if (!mayDrag) return;
  // 3.
  DragAnswer answer = DragLoop(m_view->HWindow, 1);
  if (!answer.mayDrop) return;
  if (answer.target == m_view->HWindow && !answer.nonClient && EntryAt(answer.point) == hit)
    return;  // released on the same entry: a click
  // 4.
  PostDropData(answer.target, answer.point, answer.nonClient,
               {TreeEntryPath(*m_tree, m_tree->CurrentIndex())});
}

void HorzTreeDrops::LButtonDblClk(TMessage& msg) {
  if (EntryAt(PointOf(msg)) < 0) return;
  SetDragCancel();
  PostMessage(m_view->FrameWindow(), WM_FILEMODE, 0, 0);
}

void HorzTreeDrops::DropFiles(TMessage& msg) {
  HDROP drop = reinterpret_cast<HDROP>(msg.WParam);
  POINT pt{};
  if (DragQueryPoint(drop, &pt)) {
    int entry = EntryAt(pt);
    if (entry >= 0) {
      ProcessDrop(drop, TreeEntryPath(*m_tree, entry), m_view, m_view->FrameWindow());
      SendMessage(m_view->FrameWindow(), WM_DROPDONE, 0, 0);
    }
  }
  DragFinish(drop);
}

// ---- Vertical tree view

void VertTreeDrops::LButtonDown(TMessage& msg) {
  // 1. A press on any row selects it and may start a drag at once.
  const int row = m_view->RecordAt(PointOf(msg).y);
  if (row >= 0) {
    m_tree->Select(row);
    m_view->Repaint();
    PostMessage(m_view->FrameWindow(), WM_DIRCHANGED, 0, 0);
  }
  // 2.
  m_view->DefWndProc(msg);
  // 3.
  if (row < 0) return;
  DragAnswer answer = DragLoop(m_view->HWindow, 1);
  // 4. Released on the same row of the view: a click.
  if (answer.target == m_view->HWindow && m_view->RecordAt(answer.point.y) == row) return;
  // 5.
  if (!answer.mayDrop) return;
  PostDropData(answer.target, answer.point, answer.nonClient,
               {TreeEntryPath(*m_tree, m_tree->CurrentIndex())});
}

void VertTreeDrops::LButtonDblClk(TMessage& msg) {
  if (m_view->RecordAt(PointOf(msg).y) < 0) return;
  SetDragCancel();
  PostMessage(m_view->FrameWindow(), WM_FILEMODE, 0, 0);
}

void VertTreeDrops::DropFiles(TMessage& msg) {
  HDROP drop = reinterpret_cast<HDROP>(msg.WParam);
  POINT pt{};
  if (DragQueryPoint(drop, &pt)) {
    int row = m_view->RecordAt(pt.y);
    if (row >= 0) {
      ProcessDrop(drop, TreeEntryPath(*m_tree, row), m_view, m_view->FrameWindow());
      SendMessage(m_view->FrameWindow(), WM_DROPDONE, 0, 0);
    }
  }
  DragFinish(drop);
}

// ---- File screen

void FileScreenDrops::LButtonDown(TMessage& msg) {
  // 1.
  if (m_frame && m_frame->Busy()) return;
  // 2.
  m_window->SelectAt(PointOf(msg).y);
  m_window->DefWndProc(msg);
  // 3.
  if (m_window->MarkCount() == 0) return;
  DragAnswer answer = DragLoop(m_window->HWindow, m_window->MarkCount());
  // 4. Never onto the file screen itself.
  if (!answer.mayDrop || answer.target == m_window->HWindow) return;
  std::vector<std::string> paths;
  {
    LockedBlock<FileEntry> records = m_window->Records();
    if (!records) return;
    for (int i = 0; i < m_window->Count(); ++i)
      if (records[i].IsMarked())
        paths.push_back(JoinWithBackslash(m_window->Path(), records[i].FullName()));
  }
  PostDropData(answer.target, answer.point, answer.nonClient, paths);
}

void FileScreenDrops::LButtonDblClk(TMessage& msg) {
  if (m_frame && m_frame->Busy()) return;
  const int lineH = Metrics().CharH + 1;
  const long y = m_window->Scroller->YPos * lineH + PointOf(msg).y;
  if (y < 0 || y / lineH >= m_window->Count()) return;
  PostMessage(m_window->FrameWindow(), WM_COMMAND, CM_EXECUTE, 0);
}

void FileScreenDrops::DropFiles(TMessage& msg) {
  HDROP drop = reinterpret_cast<HDROP>(msg.WParam);
  ProcessDrop(drop, m_window->Path(), m_window, m_window->FrameWindow());
  m_window->ReadList();
  m_window->ApplySavedSort();
  DragFinish(drop);
}

}  // namespace drop
