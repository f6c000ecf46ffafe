#include "drop/PaneDrops.h"

#include <optional>
#include <string>
#include <vector>

#include "common/CommandIds.h"
#include "common/ErrorBox.h"
#include "common/FrameMessages.h"
#include "common/FrameServices.h"
#include "common/Paths.h"
#include "common/ProgramValues.h"
#include "common/StringIds.h"
#include "drop/DragLoop.h"
#include "drop/DropData.h"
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

// The path of tree record `index` when it fits the system's buffers; otherwise the user is
// told it is too long, and there is none.
std::optional<std::string> EntryPathOrSay(HWND window, DriveTree& tree, int index) {
  std::optional<std::string> path = FittingPath(tree.FullPathOf(index));
  if (!path) ShowError(window, kStrDirNameTooLong);
  return path;
}

}  // namespace

// Files dropped on tree record `index`: into its directory, then the tree-mode file pane
// reads its listing again. A directory whose path does not fit the system's buffers takes
// nothing, and the user is told so once.
void DropOnEntry(HDROP drop, TPane* view, DriveTree& tree, int index) {
  FrameServices* frame = view->Services();
  if (!frame) return;
  std::optional<std::string> path = EntryPathOrSay(view->HWindow, tree, index);
  if (!path) return;
  ProcessDrop(drop, *path, view, *frame);
  SendMessage(view->FrameWindow(), WM_DROPDONE, 0, 0);
}

// The current tree directory dragged out, when its path fits the system's buffers.
void DragOutCurrent(const DragAnswer& answer, HWND view, DriveTree& tree) {
  std::optional<std::string> path = EntryPathOrSay(view, tree, tree.CurrentIndex());
  if (!path) return;
  PostDropData(answer.target, answer.point, answer.nonClient, {*path});
}

// ---- Horizontal tree view

int HorzTreeDrops::EntryAt(POINT client) {
  if (!InClient(m_view->HWindow, client)) return -1;
  POINT o = m_view->Origin();
  return m_view->HitTest(client.x + o.x, client.y + o.y);
}

void HorzTreeDrops::LButtonDown(TMessage& msg) {
  // 1. Select or start: a press on another entry only selects it; a drag starts from the
  //    current one.
  const int hit = EntryAt(PointOf(msg));
  const bool mayDrag = hit >= 0 && hit == m_tree->CurrentIndex();
  if (hit >= 0 && !mayDrag) {
    m_tree->Select(hit);
    m_view->Repaint();
    PostMessage(m_view->FrameWindow(), WM_DIRCHANGED, 0, 0);
  }
  // 2. The default handling.
  m_view->DefWndProc(msg);
  if (!mayDrag) return;
  // 3. Drag; a release on the same entry is a click.
  DragAnswer answer = DragLoop(m_view->HWindow, 1);
  if (!answer.mayDrop) return;
  if (answer.target == m_view->HWindow && !answer.nonClient && EntryAt(answer.point) == hit) return;
  // 4. Post the current directory to the window under the cursor.
  DragOutCurrent(answer, m_view->HWindow, *m_tree);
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
    if (entry >= 0) DropOnEntry(drop, m_view, *m_tree, entry);
  }
  DragFinish(drop);
}

// ---- Vertical tree view

void VertTreeDrops::LButtonDown(TMessage& msg) {
  // 1. Select: a press on any row selects it and may start a drag at once.
  const int row = m_view->RecordAt(PointOf(msg).y);
  if (row >= 0) {
    m_tree->Select(row);
    m_view->Repaint();
    PostMessage(m_view->FrameWindow(), WM_DIRCHANGED, 0, 0);
  }
  // 2. The default handling.
  m_view->DefWndProc(msg);
  // 3. Drag from the row hit.
  if (row < 0) return;
  DragAnswer answer = DragLoop(m_view->HWindow, 1);
  // 4. Released on the same row of the view: a click.
  if (answer.target == m_view->HWindow && m_view->RecordAt(answer.point.y) == row) return;
  // 5. Post the current directory to the window under the cursor.
  if (!answer.mayDrop) return;
  DragOutCurrent(answer, m_view->HWindow, *m_tree);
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
    if (row >= 0) DropOnEntry(drop, m_view, *m_tree, row);
  }
  DragFinish(drop);
}

// ---- File screen

void FileScreenDrops::LButtonDown(TMessage& msg) {
  // 1. Nothing while the frame is busy.
  if (m_frame && m_frame->Busy()) return;
  // 2. The file screen's own click, then the default handling.
  m_window->SelectAt(PointOf(msg).y);
  m_window->DefWndProc(msg);
  // 3. Drag the marked files.
  if (m_window->MarkCount() == 0) return;
  DragAnswer answer = DragLoop(m_window->HWindow, m_window->MarkCount());
  // 4. Post their full paths, never onto the file screen itself. One that does not fit the
  //    system's buffers stops the drag with a word rather than leave a file out.
  if (!answer.mayDrop || answer.target == m_window->HWindow) return;
  std::vector<std::string> paths;
  {
    LockedBlock<FileEntry> records = m_window->Records();
    if (!records) return;
    for (int i = 0; i < m_window->Count(); ++i) {
      if (!records[i].IsMarked()) continue;
      std::optional<std::string> path = JoinPath(m_window->Path(), records[i].FullName());
      if (!path) {
        records.Release();
        ShowError(m_window->HWindow, kStrDirNameTooLong);
        return;
      }
      paths.push_back(*path);
    }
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
  if (m_frame) ProcessDrop(drop, m_window->Path(), m_window, *m_frame);
  m_window->ReadList();
  m_window->ApplySavedSort();
  DragFinish(drop);
}

}  // namespace drop
